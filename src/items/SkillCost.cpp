/*
 * Gives the cost of a skill from its class, its number counted from 1, and its level, by a direct
 * formula per case. SkillTree::GetSkillCost holds the same formulas in tables, so a change of cost
 * has to be made in both.
 */
#include "items/SkillCost.h"

#include <algorithm>
#include <cmath>

namespace {
// Taking floats lets callers pass whole-number floors, which std::max would not accept beside a
// float.
float AtLeast(float v, float floor) {
    return std::max(v, floor);
}
}  // namespace

float GetSkillCost(HeroClass classe, int num, int level) {
    const float L = static_cast<float>(level);
    // 30 at level 1, and 6 more with each level, without a cap.
    const float heavy = 6 * L + 24;
    if (classe == HeroClass::Wizard) {
        switch (num) {
            case 1:
                // Falls by half a point per level: 5.5 at level 1, then 3 from level 6 on.
                return AtLeast(6 - 0.5f * L, 3);
            case 2:
                return AtLeast(8 - 0.5f * L, 4);
            case 4:
            case 5:
            case 6:
                return heavy;
            case 7:
                return AtLeast(24 - L, 12);
            default:
                return 0;
        }
    }
    if (classe == HeroClass::Warrior) {
        switch (num) {
            case 1:
                return AtLeast(5 - 0.2f * L, 3);
            case 2:
                return 9;
            case 3:
                // Cut to a whole number after the floor is applied: level 3 gives 4.5, so 4.
                return std::trunc(AtLeast(6 - 0.5f * L, 3));
            case 5:
                return 4;
            case 6:
                return 12;
            default:
                return 0;
        }
    }
    if (classe == HeroClass::Archer) {
        switch (num) {
            case 1:
            case 2:
                return AtLeast(3 - 0.5f * L, 1);
            case 3:
                return 4;
            case 4:
                return 3 * L + 12;
            case 5:
                return L + 12;
            default:
                return 0;
        }
    }
    if (classe == HeroClass::Necro) {
        switch (num) {
            case 1:
            case 5:
                return heavy;
            case 2:
                return std::trunc(AtLeast(6 - 0.5f * L, 3));
            case 4:
                return AtLeast(5 - 0.2f * L, 3);
            case 6:
                return AtLeast(8 - 0.5f * L, 4);
            default:
                return 0;
        }
    }
    return 0;
}
