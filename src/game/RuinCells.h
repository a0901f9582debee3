#pragma once
// The eight cells the quest ruins stand on, relative to the entrance cell, which itself stays
// walkable: the hero steps on it to go down.
inline constexpr int kRuinCells[8][2] = {{0, -1}, {1, -1}, {2, -1}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
