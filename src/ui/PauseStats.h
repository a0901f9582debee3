#pragma once
// The statistics lines of the pause screen: the current slot's counters and the totals over all
// slots, each a fixed English label and the value. The labels are not translated (the players'
// saves and screenshots have always shown them so), and three of the totals keep their doubled
// colon.
#include <array>
#include <string>

namespace PauseStats {
// "Enemies killed: 3", "Boss killed: 0", "Dead: 1", "Items picked up: 4", "Chests opened: 2",
// "Experience: 120", from GlobalVars.
std::array<std::string, 6> GameLines();
// Killed, bosses, deaths, items, chests, gold, highest level, highest experience over all slots.
std::array<std::string, 8> TotalLines();
}  // namespace PauseStats
