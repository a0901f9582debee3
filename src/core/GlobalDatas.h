#pragma once
// The record of "Stats.dat": the statistics and achievements shared by the three slots.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

struct GlobalDatas {
    bool Achiev1 = false;
    bool Achiev2 = false;
    bool Achiev3 = false;
    bool Achiev4 = false;
    bool Achiev5 = false;
    bool Achiev6 = false;
    bool Achiev7 = false;
    bool Achiev8 = false;
    int32_t TotalKilled = 0;
    int32_t TotalBoss = 0;
    int32_t TotalDead = 0;
    int32_t TotalObjects = 0;
    int32_t TotalChests = 0;
    int32_t TotalGold = 0;
    int32_t ExpMax = 0;
    int32_t SpriteLvlMax = 0;

    static constexpr std::string_view ClassName = "GlobalDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Achiev1", self.Achiev1);
        visit("Achiev2", self.Achiev2);
        visit("Achiev3", self.Achiev3);
        visit("Achiev4", self.Achiev4);
        visit("Achiev5", self.Achiev5);
        visit("Achiev6", self.Achiev6);
        visit("Achiev7", self.Achiev7);
        visit("Achiev8", self.Achiev8);
        visit("TotalKilled", self.TotalKilled);
        visit("TotalBoss", self.TotalBoss);
        visit("TotalDead", self.TotalDead);
        visit("TotalObjects", self.TotalObjects);
        visit("TotalChests", self.TotalChests);
        visit("TotalGold", self.TotalGold);
        visit("ExpMax", self.ExpMax);
        visit("SpriteLvlMax", self.SpriteLvlMax);
    }

    static std::optional<GlobalDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const GlobalDatas&) const = default;
};
