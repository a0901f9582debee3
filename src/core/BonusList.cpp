#include "core/BonusList.h"

#include <algorithm>

#include "platform/Random.h"

int BonusList::KindOf(int a, const std::vector<int>& ranges) {
    for (size_t i = 0; i < ranges.size(); ++i)
        if (a < ranges[i]) return static_cast<int>(i);
    return -1;
}

void BonusList::Create(int nbBonus, const std::vector<int>& ranges, std::vector<bool>& bonus) {
    if (bonus.size() < ranges.size()) bonus.resize(ranges.size(), false);

    // Kind i is reached by the draws from the highest earlier threshold up to its own, within [0, 100).
    int reachableFree = 0;
    int below = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const int top = std::min(ranges[i], 100);
        if (top > below && !bonus[i]) ++reachableFree;
        below = std::max(below, top);
    }
    nbBonus = std::min(nbBonus, reachableFree);

    while (nbBonus > 0) {
        const int i = KindOf(Random::Range(0, 100), ranges);
        if (i < 0) return;
        if (!bonus[static_cast<size_t>(i)]) {
            bonus[static_cast<size_t>(i)] = true;
            --nbBonus;
        }
    }
}
