#pragma once
// The bonus draw of the item generators: nbBonus distinct bonus kinds, kind i drawn with the chance
// its cumulative percentage threshold gives it (ranges[i] minus the previous threshold).
#include <vector>

class BonusList {
public:
    BonusList() = delete;

    // Sets nbBonus more entries of `bonus` to true, one per draw in [0, 100) that falls on a kind not
    // chosen yet. A draw at or past the last threshold ends the list early (thresholds that stop short
    // of 100 give fewer bonuses). The count is capped by the kinds a draw can still reach, so the draw
    // always ends, even when asked for more kinds than exist or when a kind has no chance at all.
    // `bonus` is lengthened to one entry per threshold when it is shorter.
    static void Create(int nbBonus, const std::vector<int>& ranges, std::vector<bool>& bonus);

    // The kind a draw `a` in [0, 100) falls on: the first i with a < ranges[i]; -1 for none.
    static int KindOf(int a, const std::vector<int>& ranges);
};
