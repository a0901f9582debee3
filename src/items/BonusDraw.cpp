/*
 * Draws distinct bonus kinds by repeating any draw that lands on a kind already taken.
 */
#include "items/BonusDraw.h"

#include <algorithm>

#include "platform/Random.h"

namespace BonusDraw {

void CreateBonusList(int nbBonus, const std::vector<int>& ranges, std::vector<bool>& bonus) {
    bonus.resize(ranges.size(), false);
    // Kinds already true on entry count as taken. Empty ranges leave 0 free, so the loop never
    // runs.
    int free = static_cast<int>(std::count(bonus.begin(), bonus.end(), false));
    nbBonus = std::min(nbBonus, free);
    while (nbBonus > 0) {
        int a = Random::Range(0, 100);
        // With thresholds 20, 50, 100 a draw of 35 stops at index 1.
        size_t i = 0;
        while (i + 1 < ranges.size() && a >= ranges[i]) ++i;
        if (!bonus[i]) {
            bonus[i] = true;
            --nbBonus;
        }
    }
}

int SkillFromDraw(int r) {
    if (r < 4) return 0;
    if (r < 8) return 1;
    if (r < 11) return 2;
    if (r < 14) return 3;
    if (r < 18) return 4;
    if (r < 22) return 5;
    if (r < 23) return 6;
    return 7;
}

}  // namespace BonusDraw
