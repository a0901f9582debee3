#pragma once
// The bonus draw shared by every equipment roll: picks nbBonus distinct bonus kinds, each with the
// chance that its cumulative threshold (percent, the last one 100) gives it.
#include <vector>

namespace BonusDraw {
// bonus has one entry per threshold; the chosen kinds are set to true. nbBonus is limited to the
// number of kinds still free, so the draw always ends.
void CreateBonusList(int nbBonus, const std::vector<int>& ranges, std::vector<bool>& bonus);
// A skill number 0 to 7 for a skill bonus, from one draw in [0, 24).
int SkillFromDraw(int r);
}  // namespace BonusDraw
