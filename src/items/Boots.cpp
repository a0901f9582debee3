/*
 * Works out the values of rarity 3 and 4 boots from the level, with their description lines.
 */
#include "items/Boots.h"

void Boots::SetFixedValues(int L) {
    // At L = 10: price 10000, defence 339.
    if (Rare == 3) {
        Price = 500 * L + 5000;
        BonusDef = DefFire = DefIce = DefLightning = DefPoison = L + 9;
        BonusEsq = L + 4;
        Defense = 33 * L + 9;
    } else if (Rare == 4) {
        Price = 250 * L + 2500;
        DefFire = DefIce = DefLightning = DefPoison = L + 9;
        BonusSkill[0] = BonusSkill[1] = L;
        // Dark boots roll no defence bonus, so this is 28 per level.
        Defense = BonusDef + 28 * L;
    }
}

std::string Boots::FixedLines() const {
    // One resistance line is enough, since SetFixedValues gives all four the same value.
    if (Rare == 3) return EvolvesLine() + Line(224, DefFire) + Line(210, BonusDef) + Line(211, BonusEsq);
    return EvolvesLine() + Line(224, DefFire) + SkillLine(0, BonusSkill[0]) + SkillLine(1, BonusSkill[1]);
}
