#include "actors/IsoGrid.h"

#include <cmath>

#include "world/StageGrid.h"

namespace IsoGrid {

// One rounding rule for the whole game: the stage's (which also keeps a non-finite point, as a
// NaN position from a damaged file would give, off every matrix instead of converting it to int).
int Nearest(float v) {
    return StageGrid::Nearest(v);
}

Cell CellOf(Vec3 p) {
    StageGrid::Cell c = StageGrid::CellOf(p);
    return {c.i, c.j};
}

Cell HeroCell(Vec3 b) {
    return {Nearest(-b.x / 1.28f - b.y / 0.96f), Nearest(-b.x / 1.28f + b.y / 0.96f)};
}

Vec3 CellCenter(float i, float j) {
    return StageGrid::CellPoint(i, j);
}

Vec3 Projection(Vec3 Vector, Vec3 Normal, Vec3 Direction) {
    const float kn = Normal.y / Normal.x;
    const float kd = Direction.y / Direction.x;
    const float x = (Vector.y - Vector.x * kd) / (kn - kd);
    return {x, kn * x, 0};
}

Vec3 RawStep(Vec3 v, float length, float speed) {
    return v * speed / (length * 100);
}

Vec3 ClampStep(Vec3 step, Vec3 remaining) {
    if (std::fabs(remaining.x) < std::fabs(step.x)) step.x = remaining.x;
    if (std::fabs(remaining.y) < std::fabs(step.y)) step.y = remaining.y;
    step.z = 0;
    return step;
}

}  // namespace IsoGrid
