#pragma once
// What the six item classes share when they roll their values: the hero's level (hero's and dark
// items follow it), the number of bonuses a rarity gets, the skill a skill bonus goes to, and the
// bonus kinds of the armour table, which body armour, boots, helmets and shields all draw from
// (their fields have the same names, so one roll serves the four classes).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Random.h"

namespace ItemRolls {

// The level hero's and dark items are brought to: hero level / 4 + 1.
inline int HeroItemLevel(int heroLevel) {
    return heroLevel / 4 + 1;
}
// Bonuses of an ordinary item: none for a basic one, `magical` or `exceptional` plus one per
// `levelsPerStep` item levels (at most four more). Hero's and dark items draw none.
inline int BonusCount(int rare, int level, int levelsPerStep, int magical, int exceptional) {
    const int T = std::min(level / levelsPerStep, 4);
    return rare == 1 ? T + magical : rare == 2 ? T + exceptional : 0;
}
// Picks `count` distinct bonus kinds against the cumulative thresholds.
std::vector<bool> Pick(int count, const std::vector<int>& thresholds);
// The skill a skill bonus goes to, from one draw in [0, 24): the first skills come up more often.
int SkillFromDraw(int r);
// The share of the damage a leech bonus turns into life or mana.
inline int Steal(int level) {
    return std::min(5 * level, 40) + 5;
}

// The eleven kinds of the armour table: four resistances, experience, defence, dodge and the four
// attributes.
inline const std::vector<int> kArmourThresholds = {15, 30, 45, 60, 71, 82, 92, 94, 96, 98, 100};

// Rolls kind `index` of the armour table into `item` and returns what it adds to the price.
template <class T>
int RollArmourKind(T& item, size_t index, int level) {
    const int H = level / 2;
    auto attribute = [&](int& field) {
        field = Random::Range(0, 4) + H + 1;
        return 60 * field;
    };
    auto resistance = [&](int& field) {
        field = level + Random::Range(0, 8) + 2;
        return 5 * field;
    };
    switch (index) {
        case 0:
            return resistance(item.DefFire);
        case 1:
            return resistance(item.DefIce);
        case 2:
            return resistance(item.DefLightning);
        case 3:
            return resistance(item.DefPoison);
        case 4:
            item.BonusExp = std::min(level, 19) + Random::Range(0, level + 1) + 1;
            return 30 * item.BonusExp;
        case 5:
            item.BonusDef = level + Random::Range(0, 6) + 1;
            return 5 * item.BonusDef;
        case 6:
            item.BonusEsq = level + Random::Range(0, 5) + 1;
            return 30 * item.BonusEsq;
        case 7:
            return attribute(item.BonusStr);
        case 8:
            return attribute(item.BonusInt);
        case 9:
            return attribute(item.BonusDex);
        case 10:
            return attribute(item.BonusVit);
        default:
            return 0;
    }
}

// Defence of an ordinary piece: its rolled defence bonus, a random part and a part per level that
// grows with the look and the rarity. Body armour (`body`) is worth about twice the other pieces.
int OrdinaryDefense(bool body, int aspect, int rare, int level, int bonusDef);

}  // namespace ItemRolls
