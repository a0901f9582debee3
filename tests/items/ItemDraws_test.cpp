// How many bonuses the armour pieces, shields and necklaces draw by rarity and level (the weapons'
// are in WeaponBonuses_test): every drawn kind rolls at least 1, so the kinds with a value count them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GlobalVars.h"
#include "items/ArmourPiece.h"
#include "items/ItemFactory.h"
#include "items/ItemKind.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace {
// Counts all the skill bonuses as one kind: 1 when at least one entry of BonusSkill is over zero,
// else 0, so two raised skills still add 1.
template <class T>
int Skill(const T& item) {
    return std::any_of(item.BonusSkill.begin(), item.BonusSkill.end(), [](int v) { return v > 0; });
}

// Adds 1 for each listed bonus over zero: first the ones in Dropped, then those of the class the
// casts find, as a failed cast gives null and skips its block. Defense is not counted. A necklace
// with BonusStr 3, DefIce 2 and two raised skills gives 1 + 1 + 1 = 3.
int Drawn(const Dropped& d) {
    int n = 0;
    for (int v : {d.BonusStr, d.BonusInt, d.BonusDex, d.BonusVit, d.BonusExp}) n += v > 0;
    if (const auto* a = dynamic_cast<const ArmourPiece*>(&d))
        for (int v : {a->BonusDef, a->DefFire, a->DefIce, a->DefLightning, a->DefPoison, a->BonusEsq})
            n += v > 0;
    if (const auto* s = dynamic_cast<const Shield*>(&d))
        for (int v : {s->BonusDef, s->DefFire, s->DefIce, s->DefLightning, s->DefPoison, s->BonusEsq})
            n += v > 0;
    if (const auto* k = dynamic_cast<const Necklace*>(&d)) {
        for (int v : {k->BonusDef, k->DefFire, k->DefIce, k->DefLightning, k->DefPoison, k->BonusEsq,
                      k->BonusSpeed, k->BonusAtt, k->VolMana, k->VolLife})
            n += v > 0;
        n += Skill(*k);
    }
    return n;
}
}  // namespace

TEST(ItemDraws, EachClassDrawsItsNumberOfBonusesByRarityAndLevel) {
    struct Case {
        ItemKind kind;
        ItemClass cls;
        int level, rare, bonuses;
    };
    // The counts are exact, not upper limits: armour of rarity 1 must draw 2 at level 9 and 4 at
    // level 25 on every one of its 30 tries.
    const Case cases[] = {
        {ItemKind::Armor, ItemClass::Armor, 5, 0, 0},
        {ItemKind::Armor, ItemClass::Armor, 9, 1, 2},
        {ItemKind::Armor, ItemClass::Armor, 25, 1, 4},
        {ItemKind::Boots, ItemClass::Boots, 10, 2, 5},
        {ItemKind::Boots, ItemClass::Boots, 60, 2, 8},
        {ItemKind::Shield, ItemClass::Shield, 1, 1, 2},
        {ItemKind::Shield, ItemClass::Shield, 39, 2, 7},
        {ItemKind::Helmet, ItemClass::Helmet, 3, 2, 2},
        {ItemKind::Helmet, ItemClass::Helmet, 45, 1, 5},
        {ItemKind::Helmet, ItemClass::Helmet, 19, 1, 2},
        {ItemKind::Necklace, ItemClass::Necklace, 11, 1, 2},  // twelve levels a step
        {ItemKind::Necklace, ItemClass::Necklace, 12, 1, 3},
        {ItemKind::Necklace, ItemClass::Necklace, 30, 2, 6},
        {ItemKind::Necklace, ItemClass::Necklace, 24, 0, 4},  // no basic necklace: a magical one
    };
    GlobalVars::Reset();
    World world;
    // The fixed seed makes a failing draw come back on the next run. It is set once for the whole
    // table, so a case added in the middle can change the rolls of the cases after it.
    Random::Seed(13);
    for (const Case& c : cases)
        for (int draw = 0; draw < 30; ++draw) {
            GameObject* o = world.Create(std::string(ItemKindName(c.kind)));
            Dropped* d = AddItem(o, c.cls);
            // 1 + draw % 5 goes through 1 to 5, six times each in 30 draws; the expected count is
            // the same for all five.
            d->Init(c.level, c.rare, 1 + draw % 5, c.kind);
            EXPECT_EQ(Drawn(*d), c.bonuses)
                << ItemKindName(c.kind) << " level " << c.level << " rarity " << c.rare;
            world.DestroyImmediate(o);
        }
    GlobalVars::Reset();
}
