// How many bonuses a rolled weapon carries: none for a basic one, two and four (plus one per ten
// item levels, at most four more) for magical and exceptional ones, and the four fixed values of
// hero's and dark weapons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GlobalVars.h"
#include "items/Arme.h"
#include "items/ItemKind.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace {
// Bonus kinds with a value: every kind's roll is at least 1, so a kind that was picked shows.
int BonusKinds(const Arme& w) {
    int n = 0;
    for (int v : {w.BonusExp, w.BonusSpeed, w.BonusStr, w.BonusInt, w.BonusDex, w.BonusVit, w.BonusAtt,
                  w.BonusMagic, w.VolMana, w.VolLife})
        n += v > 0;
    n += std::any_of(w.BonusSkill.begin(), w.BonusSkill.end(), [](int v) { return v > 0; });
    return n;
}
}  // namespace

TEST(WeaponBonuses, EachRarityGetsItsNumberOfBonusesAtEveryLevel) {
    struct Case {
        int level, rare, bonuses;
    };
    const Case cases[] = {
        {1, 0, 0}, {60, 0, 0},                                                  // basic: none
        {1, 1, 2}, {9, 1, 2},  {10, 1, 3}, {25, 1, 4}, {40, 1, 6}, {90, 1, 6},  // magical
        {1, 2, 4}, {10, 2, 5}, {39, 2, 7}, {45, 2, 8}, {90, 2, 8},              // exceptional
        {3, 3, 4}, {30, 3, 4},  // hero's: life and mana leech, attack, fire
        {3, 4, 4}, {30, 4, 4},  // dark: life leech, attack, speed, ice
    };
    GlobalVars::Reset();
    World world;
    Random::Seed(21);
    for (const Case& c : cases)
        for (ItemKind type : {ItemKind::Sword, ItemKind::Axe, ItemKind::Bow, ItemKind::Staff})
            for (int draw = 0; draw < 25; ++draw) {
                auto* w = world.Create(std::string(ItemKindName(type)))->AddComponent<Arme>();
                w->Init(c.level, c.rare, 1 + draw % 5, type);
                EXPECT_EQ(BonusKinds(*w), c.bonuses)
                    << ItemKindName(type) << " level " << c.level << " rarity " << c.rare;
                world.DestroyImmediate(w->gameObject);
            }
    GlobalVars::Reset();
}
