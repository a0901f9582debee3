// Each item class read from and written to its record with every number of the record different
// from every other: a field read into or written from its neighbour's place shows, which a record
// of zeros and a few equal values hides.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "core/SaveDirFixture.h"
#include "items/Arme.h"
#include "items/ArmourPiece.h"
#include "items/InvDatas.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/ItemKind.h"
#include "items/ItemsDatas.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
using Numbers = std::map<std::string, int>;

// Every number of a record by its member name, the skill bonuses as BonusSkill0 to BonusSkill7.
Numbers RecordNumbers(const ItemsDatas& r) {
    Numbers n;
    ItemsDatas::Members(r, [&](const char* name, const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int32_t>) n[name] = v;
        if constexpr (std::is_same_v<V, bool>) n[name] = v ? 1 : 0;
        if constexpr (std::is_same_v<V, std::optional<std::vector<int32_t>>>)
            for (size_t k = 0; v && k < v->size(); ++k) n[name + std::to_string(k)] = (*v)[k];
    });
    return n;
}

// A record of `kind` whose numbers are all different (the rarity, look and magic kept valid).
ItemsDatas DistinctRecord(ItemKind kind) {
    ItemsDatas r;
    int next = 10;
    ItemsDatas::Members(r, [&](const char*, auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int32_t>) v = next++;
        if constexpr (std::is_same_v<V, std::optional<std::vector<int32_t>>>)
            for (auto& s : *v) s = next++;
    });
    r.Type = std::string(ItemKindName(kind));
    r.Rare = 2;
    r.Aspect = 3;
    r.MagicType = 1;
    r.Favorite = true;
    return r;
}

template <class T>
void Skills(Numbers& n, const T& item) {
    for (size_t k = 0; k < 8; ++k) n["BonusSkill" + std::to_string(k)] = item.BonusSkill[k];
}

// The numbers an item keeps, read from its own members.
Numbers ItemNumbers(const Dropped& d) {
    Numbers n{{"Price", d.Price},       {"Rare", d.Rare},
              {"Aspect", d.Aspect},     {"Favorite", d.GetFavorite() ? 1 : 0},
              {"BonusStr", d.BonusStr}, {"BonusInt", d.BonusInt},
              {"BonusDex", d.BonusDex}, {"BonusVit", d.BonusVit},
              {"BonusExp", d.BonusExp}};
    if (const auto* w = dynamic_cast<const Arme*>(&d)) {
        n.insert({{"DegatMax", w->DegatMax},
                  {"DegatMin", w->DegatMin},
                  {"Cadence", w->Cadence},
                  {"BonusMagic", w->BonusMagic},
                  {"MagicType", w->MagicType},
                  {"BonusSpeed", w->BonusSpeed},
                  {"BonusAtt", w->BonusAtt},
                  {"VolMana", w->VolMana},
                  {"VolLife", w->VolLife}});
        Skills(n, *w);
    } else if (const auto* a = dynamic_cast<const ArmourPiece*>(&d)) {
        n.insert({{"Defense", a->Defense},
                  {"BonusDef", a->BonusDef},
                  {"DefFire", a->DefFire},
                  {"DefIce", a->DefIce},
                  {"DefLightning", a->DefLightning},
                  {"DefPoison", a->DefPoison},
                  {"BonusEsq", a->BonusEsq}});
        Skills(n, *a);
    } else if (const auto* s = dynamic_cast<const Shield*>(&d)) {
        n.insert({{"Defense", s->Defense},
                  {"BonusDef", s->BonusDef},
                  {"DefFire", s->DefFire},
                  {"DefIce", s->DefIce},
                  {"DefLightning", s->DefLightning},
                  {"DefPoison", s->DefPoison},
                  {"BonusEsq", s->BonusEsq},
                  {"BonusSpeed", s->BonusSpeed},
                  {"BonusMagic", s->BonusMagic},
                  {"MagicType", s->MagicType}});
    } else if (const auto* k = dynamic_cast<const Necklace*>(&d)) {
        n.insert({{"BonusAtt", k->BonusAtt},
                  {"BonusDef", k->BonusDef},
                  {"DefFire", k->DefFire},
                  {"DefIce", k->DefIce},
                  {"DefLightning", k->DefLightning},
                  {"DefPoison", k->DefPoison},
                  {"BonusSpeed", k->BonusSpeed},
                  {"BonusEsq", k->BonusEsq},
                  {"VolMana", k->VolMana},
                  {"VolLife", k->VolLife}});
        Skills(n, *k);
    }
    return n;
}

class ItemRecords : public SaveDirFixture {
protected:
    World world;
};
}  // namespace

TEST_F(ItemRecords, EveryClassReadsAndWritesEachNumberInItsOwnPlace) {
    for (ItemKind kind : {ItemKind::Sword, ItemKind::Staff, ItemKind::Armor, ItemKind::Boots,
                          ItemKind::Helmet, ItemKind::Shield, ItemKind::Necklace}) {
        SCOPED_TRACE(std::string(ItemKindName(kind)));
        const ItemsDatas rec = DistinctRecord(kind);
        const Numbers want = RecordNumbers(rec);
        Dropped* item = AddItem(world.Create("Item"), ClassOf(kind));
        item->Load(rec);
        const Numbers kept = ItemNumbers(*item);
        for (const auto& [name, value] : kept) EXPECT_EQ(value, want.at(name)) << "the item's " << name;

        ItemsDatas back;
        item->Save(back);
        for (const auto& [name, value] : RecordNumbers(back)) {
            const bool keeps = kept.count(name) > 0;
            EXPECT_EQ(value, keeps ? want.at(name) : 0) << "the record's " << name;
        }
        EXPECT_EQ(back.Type, rec.Type);
    }
}

// The six slots and the bag each hold an item of a price of its own: one slot written or read in
// another's place shows.
TEST_F(ItemRecords, TheInventoryFileKeepsEachSlotInItsPlace) {
    InvDatas d;
    auto rec = [](ItemKind kind, int price) {
        ItemsDatas r = DistinctRecord(kind);
        r.Price = price;
        return r;
    };
    d.Head = rec(ItemKind::Helmet, 101);
    d.Chest = rec(ItemKind::Armor, 102);
    d.Foots = rec(ItemKind::Boots, 103);
    d.Left = rec(ItemKind::Shield, 104);
    d.Right = rec(ItemKind::Sword, 105);
    d.Neck = rec(ItemKind::Necklace, 106);
    d.Package->push_back(rec(ItemKind::Axe, 107));
    d.Package->push_back(std::nullopt);
    d.Package->push_back(rec(ItemKind::Boots, 108));
    ASSERT_TRUE(Files::WriteAtomic("0Inventory.dat", d.Write()));

    auto* inventory = world.Create("Inventory")->AddComponent<Inventory>();
    inventory->Load();
    const struct {
        const char* slot;
        const Dropped* item;
        int price;
    } slots[] = {{"head", inventory->Head.get(), 101},   {"chest", inventory->Chest.get(), 102},
                 {"feet", inventory->Foots.get(), 103},  {"left", inventory->Left.get(), 104},
                 {"right", inventory->Right.get(), 105}, {"neck", inventory->Neck.get(), 106}};
    for (const auto& s : slots) {
        ASSERT_NE(s.item, nullptr) << s.slot;
        EXPECT_EQ(s.item->Price, s.price) << s.slot;
    }
    ASSERT_EQ(inventory->Package.size(), 3u);
    EXPECT_EQ(inventory->Package[0]->Price, 107);
    EXPECT_EQ(inventory->Package[1].get(), nullptr);
    EXPECT_EQ(inventory->Package[2]->Price, 108);

    inventory->Save();
    auto bytes = Files::Read("0Inventory.dat");
    ASSERT_TRUE(bytes);
    std::string error;
    const auto back = InvDatas::Read(*bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Head->Price, 101);
    EXPECT_EQ(back->Chest->Price, 102);
    EXPECT_EQ(back->Foots->Price, 103);
    EXPECT_EQ(back->Left->Price, 104);
    EXPECT_EQ(back->Right->Price, 105);
    EXPECT_EQ(back->Neck->Price, 106);
    ASSERT_EQ(back->Package->size(), 3u);
    EXPECT_EQ((*back->Package)[0]->Price, 107);
    EXPECT_FALSE((*back->Package)[1]);
    EXPECT_EQ((*back->Package)[2]->Price, 108);
}
