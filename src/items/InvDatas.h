#pragma once
// The record of the inventory file (slot + "Inventory.dat"): the six equipment slots and the bag.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "items/ItemsDatas.h"
#include "platform/NrbfList.h"
#include "platform/NrbfTypes.h"

struct InvDatas {
    std::optional<ItemsDatas> Head;
    std::optional<ItemsDatas> Chest;
    std::optional<ItemsDatas> Foots;
    std::optional<ItemsDatas> Left;
    std::optional<ItemsDatas> Right;
    std::optional<ItemsDatas> Neck;
    // Null entries keep the empty cells of the bag; a null list is an empty bag.
    std::optional<Nrbf::List<std::optional<ItemsDatas>>> Package = Nrbf::List<std::optional<ItemsDatas>>{};

    static constexpr std::string_view ClassName = "InvDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Head", self.Head);
        visit("Chest", self.Chest);
        visit("Foots", self.Foots);
        visit("Left", self.Left);
        visit("Right", self.Right);
        visit("Neck", self.Neck);
        visit("Package", self.Package);
    }

    static std::optional<InvDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                        const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const InvDatas&) const = default;
};
