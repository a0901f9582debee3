// Rebuilding the bag and the slots from the inventory file: each record becomes an item of the class
// its type names, and a record whose type is no item type is left out with a log line instead of
// coming back as something else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/SaveDirFixture.h"
#include "items/InvDatas.h"
#include "items/Inventory.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
// A record with values in the fields its class keeps, so that one read as another class loses some.
ItemsDatas Record(ItemKind kind) {
    ItemsDatas r;
    r.Type = std::string(ItemKindName(kind));
    r.Titre = "Item " + *r.Type;
    r.Price = 40 + static_cast<int>(kind);
    r.Rare = 1;
    r.Aspect = 3;
    r.BonusStr = 2;
    switch (ClassOf(kind)) {
        case ItemClass::Arme:
            r.DegatMin = 2, r.DegatMax = 5, r.Cadence = 15, r.VolLife = 7, (*r.BonusSkill)[1] = 2;
            break;
        case ItemClass::Armor:
        case ItemClass::Boots:
        case ItemClass::Helmet:
            r.Defense = 9, r.DefIce = 4, r.BonusEsq = 1, (*r.BonusSkill)[3] = 1;
            break;
        case ItemClass::Necklace:
            r.BonusAtt = 4, r.DefFire = 3, r.VolMana = 6, (*r.BonusSkill)[0] = 1;
            break;
        case ItemClass::Shield:
            r.Defense = 12, r.BonusSpeed = 2, r.BonusMagic = 3, r.MagicType = 1;
            break;
        case ItemClass::Dropped:
            break;
    }
    return r;
}

// The class an item really is, found without asking the item.
ItemClass ActualClass(const Dropped* d) {
    if (dynamic_cast<const Arme*>(d)) return ItemClass::Arme;
    if (dynamic_cast<const Armor*>(d)) return ItemClass::Armor;
    if (dynamic_cast<const Boots*>(d)) return ItemClass::Boots;
    if (dynamic_cast<const Helmet*>(d)) return ItemClass::Helmet;
    if (dynamic_cast<const Necklace*>(d)) return ItemClass::Necklace;
    if (dynamic_cast<const Shield*>(d)) return ItemClass::Shield;
    return ItemClass::Dropped;
}

class InventoryFile : public SaveDirFixture {
protected:
    World world;
    Inventory* inventory = nullptr;

    void SetUp() override {
        SaveDirFixture::SetUp();
        inventory = world.Create("Inventory")->AddComponent<Inventory>();
    }
    static Files::Bytes Write(const InvDatas& d) {
        const Files::Bytes bytes = d.Write();
        EXPECT_TRUE(Files::WriteAtomic("0Inventory.dat", bytes));
        return bytes;
    }
    static InvDatas ReadBack() {
        auto bytes = Files::Read("0Inventory.dat");
        EXPECT_TRUE(bytes);
        std::string error;
        auto d = InvDatas::Read(*bytes, &error);
        EXPECT_TRUE(d) << error;
        return d ? *d : InvDatas{};
    }
};
// The nulls a .NET writer can leave: a null bag is an empty one, a null bonus array no bonus, null
// texts empty texts. None makes the file damaged.
TEST_F(InventoryFile, NullsLoadAsTheirDefaults) {
    InvDatas d;
    ItemsDatas sword = Record(ItemKind::Sword);
    sword.BonusSkill.reset();
    sword.Titre.reset();
    sword.Special.reset();
    sword.Main.reset();
    d.Right = sword;
    d.Package.reset();
    Write(d);

    inventory->Load();
    EXPECT_TRUE(inventory->Package.empty());
    ASSERT_TRUE(inventory->equipped.Right);
    EXPECT_EQ(inventory->equipped.Right->BonusSkill, (std::array<int, 8>{}));
    EXPECT_EQ(inventory->equipped.Right->GetItemKind(), ItemKind::Sword);
    EXPECT_TRUE(Files::Exists("0Inventory.dat"));
    // Saved again, every array and list is there.
    inventory->Save();
    const InvDatas back = ReadBack();
    ASSERT_TRUE(back.Package);
    EXPECT_TRUE(back.Package->empty());
    EXPECT_EQ(back.Right->BonusSkill, std::vector<int32_t>(8, 0));
}

}  // namespace

TEST_F(InventoryFile, ABagOfEveryKindComesBackAsItsOwnClassAndSavesToTheSameBytes) {
    InvDatas d;
    for (ItemKind k : kItemKinds) {
        d.Package->push_back(Record(k));
        if (k == ItemKind::Shield) d.Package->push_back(std::nullopt);  // a hole keeps its cell
    }
    d.Left = Record(ItemKind::Shield);
    d.Right = Record(ItemKind::Axe);
    const Files::Bytes written = Write(d);

    inventory->Load();
    ASSERT_EQ(inventory->Package.size(), d.Package->size());
    for (size_t i = 0; i < d.Package->size(); ++i) {
        const Dropped* item = inventory->Package[i].get();
        if (!(*d.Package)[i]) {
            EXPECT_EQ(item, nullptr) << i;
            continue;
        }
        ASSERT_NE(item, nullptr) << *(*d.Package)[i]->Type;
        const ItemKind kind = *ParseItemKind(*(*d.Package)[i]->Type);
        EXPECT_EQ(item->GetItemKind(), kind) << item->Type();
        EXPECT_EQ(ActualClass(item), ClassOf(kind)) << item->Type();
        EXPECT_EQ(item->Type(), *(*d.Package)[i]->Type);
    }
    ASSERT_TRUE(inventory->equipped.Left);
    EXPECT_EQ(inventory->equipped.Left->Defense, 12);
    EXPECT_EQ(inventory->GetArmeType(), ItemKind::Axe);

    inventory->Save();
    EXPECT_EQ(Files::Read("0Inventory.dat"), written);
}

TEST_F(InventoryFile, ARecordOfNoItemTypeOrInTheWrongSlotIsLeftOutAndLogged) {
    InvDatas d;
    d.Package->push_back(Record(ItemKind::Sword));
    ItemsDatas misspelt = Record(ItemKind::Shield);
    misspelt.Type = "Shild";
    d.Package->push_back(misspelt);
    d.Package->push_back(Record(ItemKind::Helmet));
    d.Left = Record(ItemKind::Sword);  // a weapon where the shield goes
    ItemsDatas untyped = Record(ItemKind::Helmet);
    untyped.Type = "";
    d.Head = untyped;
    d.Neck = Record(ItemKind::Necklace);
    Write(d);

    inventory->Load();
    ASSERT_EQ(inventory->Package.size(), 3u);
    EXPECT_EQ(inventory->Package[1].get(), nullptr);
    ASSERT_TRUE(inventory->Package[0]);
    EXPECT_EQ(inventory->Package[0]->GetItemKind(), ItemKind::Sword);
    ASSERT_TRUE(inventory->Package[2]);
    EXPECT_EQ(ActualClass(inventory->Package[2].get()), ItemClass::Helmet);
    EXPECT_FALSE(inventory->equipped.Left);
    EXPECT_FALSE(inventory->equipped.Head);
    EXPECT_TRUE(inventory->equipped.Neck);
    const std::string log = ReadLog();
    EXPECT_NE(log.find("the bag holds \"Shild\", no item type; left out"), std::string::npos) << log;
    EXPECT_NE(log.find("the left hand holds a Sword"), std::string::npos) << log;
    EXPECT_NE(log.find("the head slot holds \"\", no item type"), std::string::npos) << log;

    // What was left out is gone from the next save; the cell stays empty.
    inventory->Save();
    const InvDatas back = ReadBack();
    ASSERT_EQ(back.Package->size(), 3u);
    EXPECT_FALSE((*back.Package)[1]);
    EXPECT_FALSE(back.Left);
    EXPECT_FALSE(back.Head);
    EXPECT_EQ(back.Neck, d.Neck);
}

TEST_F(InventoryFile, BagItemsComeBackInTheirCellsOnTheInventoryPage) {
    InvDatas d;
    d.Package->push_back(Record(ItemKind::Sword));
    d.Package->push_back(std::nullopt);
    ItemsDatas axe = Record(ItemKind::Axe);
    axe.Aspect = 9;  // an axe of the old numbering
    d.Package->push_back(axe);
    Write(d);
    inventory->Load();
    ASSERT_EQ(inventory->Package.size(), 3u);
    EXPECT_EQ(inventory->BagItem(1), nullptr);
    for (int cell : {0, 2}) {
        const Dropped* item = inventory->BagItem(cell);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gameObject->Parent(), inventory->BagPage()) << "cell " << cell;
        EXPECT_EQ(item->gameObject->Parent()->name, "Inventory");
        const Vec3 at = item->gameObject->localPosition, want = Inventory::CellPos(cell);
        EXPECT_FLOAT_EQ(at.x, want.x) << "cell " << cell;
        EXPECT_FLOAT_EQ(at.y, want.y) << "cell " << cell;
    }
    EXPECT_EQ(inventory->BagItem(2)->Aspect, 3);
}

TEST_F(InventoryFile, AnUnreadableFileIsKeptAsideAndTheHeroKeepsAWeapon) {
    const Files::Bytes garbage = {'n', 'o', 't', ' ', 'a', ' ', 'b', 'a', 'g'};
    ASSERT_TRUE(Files::WriteAtomic("0Inventory.dat", garbage));
    inventory->Load();
    EXPECT_EQ(Files::Read("0Inventory.dat.corrupt"), garbage);
    ASSERT_NE(inventory->equipped.Right.get(), nullptr);
    EXPECT_EQ(inventory->equipped.Right->Rare, 0);
    EXPECT_TRUE(inventory->Package.empty());
}
