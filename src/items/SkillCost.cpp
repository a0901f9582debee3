#include "items/SkillCost.h"

#include <algorithm>
#include <array>

namespace {
// At level L a skill takes max(base + perLevel × L, floor).
struct Row {
    float base = 0, perLevel = 0, floor = 0;
    int shownAt = -1;
};
constexpr Row None{};
constexpr Row Falling(float base, float perLevel, float floor) {
    return {base, -perLevel, floor, 1};
}
constexpr Row Rising(float base, float perLevel) {
    return {base, perLevel, 0, 1};
}
constexpr Row Fixed(float cost, int shownAt = 1) {
    return {cost, 0, 0, shownAt};
}

using Table = std::array<Row, 8>;
// The ice ring and the ice ball of the wizard and of the necromancer, the late spells' heavy cost.
constexpr Row IceRing = Falling(6, 0.5f, 3), IceBall = Falling(8, 0.5f, 4), Heavy = Rising(24, 6);

constexpr Table Wizard{
    Falling(6, 0.5f, 3),  // 1 the fire attack
    IceBall,              // 2
    None,                 // 3 an aura
    Heavy,                // 4 the heavy fire attack
    Heavy,                // 5 the lightning
    IceRing,              // 6
    Falling(24, 1, 12),   // 7 the healing
    None,                 // 8 an aura
};
constexpr Table Warrior{
    Falling(5, 0.2f, 1),  // 1 each fire blow
    Fixed(9),             // 2 the charge
    Falling(6, 0.5f, 3),  // 3 the mana ball
    None,                 // 4 an aura
    Fixed(4, 2),          // 5 the frenzy
    Fixed(12),            // 6 the jump
    None,                 // 7 an aura
    None,                 // 8 an aura
};
constexpr Table Archer{
    Falling(3, 0.5f, 1),  // 1 the fire arrow
    Falling(3, 0.5f, 1),  // 2 the ice arrow, and the holy arrow
    Fixed(4, 2),          // 3 the three arrows
    Rising(12, 3),        // 4 the heavy arrow
    Rising(12, 1),        // 5 the ring of arrows
    None,                 // 6 an aura
    None,                 // 7 an aura
    None,                 // 8 an aura
};
constexpr Table Necro{
    Heavy,     // 1 a skeleton
    IceBall,   // 2
    None,      // 3 the number of skeletons
    Fixed(0),  // 4 the minions' fire, paid by nobody, written as 0
    Heavy,     // 5 the golem
    IceRing,   // 6
    None,      // 7 an aura
    None,      // 8 an aura
};

const Row& RowOf(HeroClass classe, int num) {
    if (num < 1 || num > 8) return None;
    const auto at = static_cast<size_t>(num - 1);
    switch (classe) {
        case HeroClass::Wizard:
            return Wizard[at];
        case HeroClass::Warrior:
            return Warrior[at];
        case HeroClass::Archer:
            return Archer[at];
        case HeroClass::Necro:
            return Necro[at];
    }
    return None;
}
}  // namespace

float GetSkillCost(HeroClass classe, int num, int level) {
    const Row& r = RowOf(classe, num);
    return std::max(r.base + r.perLevel * static_cast<float>(level), r.floor);
}

int SkillCostShownAt(HeroClass classe, int num) {
    return RowOf(classe, num).shownAt;
}
