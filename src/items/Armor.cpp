/*
 * Gives body armour its level-based values for rarities 3 and 4, and the description lines that
 * show them.
 */
#include "items/Armor.h"

void Armor::SetFixedValues(int L) {
    const int H = L / 2;
    if (Rare == 3) {
        Price = 500 * L + 5000;
        BonusDef = L + 9;
        BonusEsq = L + 4;
        BonusStr = BonusInt = BonusDex = BonusVit = H + 4;
        Defense = 57 * L + 9;
    } else if (Rare == 4) {
        Price = 250 * L + 2500;
        BonusSkill[2] = BonusSkill[3] = L;
        BonusEsq = L + 4;
        BonusDef = L + 9;
        Defense = 51 * L + 9;
    }
}

std::string Armor::FixedLines() const {
    // One line speaks for all four attributes, since SetFixedValues gives them the same value: 9
    // at level 10.
    if (Rare == 3) return EvolvesLine() + Line(225, BonusVit) + Line(210, BonusDef) + Line(211, BonusEsq);
    return EvolvesLine() + SkillLine(2, BonusSkill[2]) + SkillLine(3, BonusSkill[3]) + Line(210, BonusDef) +
           Line(211, BonusEsq);
}
