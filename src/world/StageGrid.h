#pragma once
// The isometric cell grid every stage is laid on, and the only place that knows its proportions:
// cell (i, j) has its centre at board-local (0.64 (i + j), 0.48 (i - j)); a point belongs to the cell
// found by rounding, halves to even. The hero stands at the world origin and the board moves under
// him, so a world position is also an offset from the hero. Also the small pieces of geometry every
// mover shares: the one-frame step and the projection used to slide along walls.
#include "platform/Math.h"

namespace StageGrid {
// Half the width and half the height of a floor tile.
constexpr float kHalfWidth = 0.64f;
constexpr float kHalfHeight = 0.48f;
// The two diagonals of the grid; a mover blocked head-on slides along one of them.
constexpr Vec3 AxisA{kHalfWidth, -kHalfHeight, 0};
constexpr Vec3 AxisB{kHalfWidth, kHalfHeight, 0};

// Board-local centre of a cell; fractional cells place the town actors and portals.
inline Vec3 CellPoint(float i, float j) {
    return {kHalfWidth * (i + j), kHalfHeight * (i - j), 0};
}
inline Vec3 CellPoint(int i, int j) {
    return CellPoint(static_cast<float>(i), static_cast<float>(j));
}
// Where the board stands when the hero is on cell `cell` (each axis rounded as the stage file's
// positions always were, term by term).
inline Vec3 BoardOffset(Vec2 cell) {
    return {-(kHalfWidth * cell.x + kHalfWidth * cell.y), -(kHalfHeight * cell.x - kHalfHeight * cell.y), 0};
}

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0). Values that are not
// finite or lie far outside any stage give a cell no matrix contains.
int Nearest(float v);

struct Cell {
    int i = 0, j = 0;
    constexpr bool operator==(const Cell&) const = default;
};
// The cell holding a board-local point.
Cell CellOf(Vec3 local);
// The cell under the hero, from the board's position.
inline Cell HeroCell(Vec3 boardPosition) {
    return CellOf(-boardPosition);
}

// The point where the line through the origin along Normal meets the line through Vector along
// Direction. Only ever called with the two grid axes, so no division can be by zero.
Vec3 Projection(Vec3 Vector, Vec3 Normal, Vec3 Direction);
// The raw step of a mover at `speed` (hundredths of a unit per frame) along the remaining vector v,
// before clamping; v must not be zero.
Vec3 RawStep(Vec3 v, float length, float speed);
// Clamps each axis of a step to the remaining vector, so a mover never overshoots on either axis.
Vec3 ClampStep(Vec3 step, Vec3 remaining);
}  // namespace StageGrid
