#pragma once
// The record of a slot's own file (slot + "Slot.dat"), written with every save of the slot beside its
// hero, inventory, quest and stage files. It repeats what the settings store keeps of the slot (the
// class, the highest stage, the counters, the two tutorial flags) so that a store that is lost or
// erased can be rebuilt from the save files, and its presence says that the slot's files are of this
// version, never of the older one whose stages the start converts.
// Class name, member names, their order and their types are the file format.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

struct SlotDatas {
    std::optional<std::string> Version;
    std::optional<std::string> Classe;
    int32_t MaxStage = 0;
    int32_t Killed = 0;
    int32_t Boss = 0;
    int32_t Dead = 0;
    int32_t Objects = 0;
    int32_t Chests = 0;
    int32_t Experience = 0;
    bool TutoShop = false;
    bool TutoPickUp = false;

    static constexpr std::string_view ClassName = "SlotDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Version", self.Version);
        visit("Classe", self.Classe);
        visit("MaxStage", self.MaxStage);
        visit("Killed", self.Killed);
        visit("Boss", self.Boss);
        visit("Dead", self.Dead);
        visit("Objects", self.Objects);
        visit("Chests", self.Chests);
        visit("Experience", self.Experience);
        visit("TutoShop", self.TutoShop);
        visit("TutoPickUp", self.TutoPickUp);
    }

    static std::optional<SlotDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                         const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const SlotDatas&) const = default;
};
