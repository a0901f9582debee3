#include "items/SkillCost.h"

#include <algorithm>
#include <cmath>

namespace {
float AtLeast(float v, float floor) {
    return std::max(v, floor);
}
}  // namespace

float GetSkillCost(HeroClass classe, int num, int level) {
    const float L = static_cast<float>(level);
    const float heavy = 6 * L + 24;
    // The ice ring of the wizard and of the necromancer.
    const float iceRing = AtLeast(6 - 0.5f * L, 3);
    // The ice ball, a magic attack of the wizard and of the necromancer.
    const float iceBall = AtLeast(8 - 0.5f * L, 4);
    switch (classe) {
        case HeroClass::Wizard:
            switch (num) {
                case 1:
                    return AtLeast(6 - 0.5f * L, 3);
                case 2:
                    return iceBall;
                case 4:
                case 5:
                    return heavy;
                case 6:
                    return iceRing;
                case 7:
                    return std::floor(AtLeast(24 - L, 12));
                default:
                    return 0;
            }
        case HeroClass::Warrior:
            switch (num) {
                case 1:
                    return AtLeast(5 - 0.2f * L, 1);  // each fire blow
                case 2:
                    return 9;
                case 3:
                    return AtLeast(6 - 0.5f * L, 3);
                case 5:
                    return 4;
                case 6:
                    return 12;
                default:
                    return 0;
            }
        case HeroClass::Archer:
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
        case HeroClass::Necro:
            switch (num) {
                case 1:
                case 5:
                    return heavy;
                case 2:
                    return iceBall;
                case 6:
                    return iceRing;
                default:
                    return 0;  // 4, the minions' fire, is paid by nobody
            }
    }
    return 0;
}
