#pragma once
// The isometric cell grid every stage is laid on: cell (i, j) has its centre at board-local
// (0.64 (i + j), 0.48 (i - j)); a point belongs to the cell found by rounding, halves to even.
#include "platform/Math.h"

namespace StageGrid {
// Half the width and half the height of a floor tile.
constexpr float kHalfWidth = 0.64f;
constexpr float kHalfHeight = 0.48f;

// Board-local centre of a cell; fractional cells place the town actors and portals.
inline Vec3 CellPoint(float i, float j) {
    return {kHalfWidth * (i + j), kHalfHeight * (i - j), 0};
}
inline Vec3 CellPoint(int i, int j) {
    return CellPoint(static_cast<float>(i), static_cast<float>(j));
}

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0). Values that are not
// finite or lie far outside any stage give a cell no matrix contains.
int Nearest(float v);

struct Cell {
    int i = 0, j = 0;
    bool operator==(const Cell&) const = default;
};
// The cell holding a board-local point.
Cell CellOf(Vec3 local);
}  // namespace StageGrid
