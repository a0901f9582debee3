// The six equipment slots of the inventory file, each read from its own member of the record and
// written back to it. Every slot holds an item of its own class and title, so a slot paired with
// another slot's member loses its item (the class does not go there) or names the wrong title.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/SaveDirFixture.h"
#include "items/InvDatas.h"
#include "items/Inventory.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
ItemsDatas Item(ItemKind kind, const char* titre) {
    ItemsDatas r;
    r.Type = std::string(ItemKindName(kind));
    r.Titre = titre;
    return r;
}

class InvDatasSlots : public SaveDirFixture {
protected:
    World world;
};
}  // namespace

TEST_F(InvDatasSlots, EachSlotIsReadFromItsOwnMemberAndWrittenBackToIt) {
    InvDatas d;
    d.Head = Item(ItemKind::Helmet, "head");
    d.Chest = Item(ItemKind::Armor, "chest");
    d.Foots = Item(ItemKind::Boots, "feet");
    d.Left = Item(ItemKind::Shield, "left");
    d.Right = Item(ItemKind::Axe, "right");
    d.Neck = Item(ItemKind::Necklace, "neck");
    const Nrbf::Bytes bytes = d.Write();
    ASSERT_TRUE(Files::WriteAtomic("0Inventory.dat", bytes));

    auto* inventory = world.Create("Inventory")->AddComponent<Inventory>();
    inventory->Load();
    const std::pair<const Dropped*, std::string> slots[] = {
        {inventory->GetHead(), "head"}, {inventory->GetChest(), "chest"}, {inventory->GetFoots(), "feet"},
        {inventory->GetLeft(), "left"}, {inventory->GetRight(), "right"}, {inventory->GetNeck(), "neck"},
    };
    for (const auto& [item, titre] : slots) {
        ASSERT_TRUE(item) << titre;
        EXPECT_EQ(item->GetTitre(), titre);
    }

    ASSERT_TRUE(Files::Delete("0Inventory.dat"));
    inventory->Save();
    EXPECT_EQ(Files::Read("0Inventory.dat"), bytes);
}
