#pragma once
// The isometric cell grid of a stage and the small pieces of geometry every mover shares: which cell
// holds a point, where a cell's centre lies, the one-frame movement step and the projection used to
// slide along walls. The hero stands at the world origin and the board moves under him, so a world
// position is also an offset from the hero.
#include "platform/Math.h"

namespace IsoGrid {
// Half the width and half the height of a tile: cell (i, j) is centred at (0.64 (i + j), 0.48 (i - j)).
constexpr float HalfW = 0.64f;
constexpr float HalfH = 0.48f;
// The two diagonals of the grid; a mover blocked head-on slides along one of them.
constexpr Vec3 AxisA{0.64f, -0.48f, 0};
constexpr Vec3 AxisB{0.64f, 0.48f, 0};

struct Cell {
    int i = 0, j = 0;
    constexpr bool operator==(const Cell&) const = default;
};

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0).
int Nearest(float v);
// The cell that contains a board-local point.
Cell CellOf(Vec3 boardLocal);
// The cell under the hero, from the board's position.
Cell HeroCell(Vec3 boardPosition);
// Board-local centre of a (possibly fractional) cell.
Vec3 CellCenter(float i, float j);

// The point where the line through the origin along Normal meets the line through Vector along
// Direction. Only ever called with the two grid axes, so no division can be by zero.
Vec3 Projection(Vec3 Vector, Vec3 Normal, Vec3 Direction);

// The raw step of a mover at `speed` (hundredths of a unit per frame) along the remaining vector v,
// before clamping; v must not be zero.
Vec3 RawStep(Vec3 v, float length, float speed);
// Clamps each axis of a step to the remaining vector, so a mover never overshoots on either axis.
Vec3 ClampStep(Vec3 step, Vec3 remaining);
}  // namespace IsoGrid
