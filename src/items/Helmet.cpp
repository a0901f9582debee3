/*
 * Sets a rarity 3 or 4 helmet's values from the level and writes the lines that show them.
 */
#include "items/Helmet.h"

#include <algorithm>

void Helmet::SetFixedValues(int L) {
    if (Rare == 3) {
        Price = 500 * L + 5000;
        DefFire = DefIce = DefLightning = DefPoison = L + 9;
        // Rises by 2 a level up to level 19, then by 1: level 10 gives 21, level 30 gives 50.
        BonusExp = L + std::min(L, 19) + 1;
        BonusDef = L + 9;
        Defense = 33 * L + 9;
    } else if (Rare == 4) {
        Price = 250 * L + 2500;
        BonusSkill[4] = BonusSkill[5] = L;
        BonusExp = L + std::min(L, 19) + 1;
        BonusDef = L + 9;
        Defense = 29 * L + 9;
    }
}

std::string Helmet::FixedLines() const {
    if (Rare == 3) return EvolvesLine() + Line(224, DefFire) + Line(209, BonusExp) + Line(210, BonusDef);
    return EvolvesLine() + SkillLine(4, BonusSkill[4]) + SkillLine(5, BonusSkill[5]) + Line(209, BonusExp) +
           Line(210, BonusDef);
}
