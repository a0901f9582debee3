#include "actors/IsoGrid.h"

#include <cmath>

namespace IsoGrid {

int Nearest(float v) {
    // nearbyint follows the default rounding mode, round-half-to-even.
    return static_cast<int>(std::nearbyint(v));
}

Cell CellOf(Vec3 p) {
    return {Nearest(p.x / 1.28f + p.y / 0.96f), Nearest(p.x / 1.28f - p.y / 0.96f)};
}

Cell HeroCell(Vec3 b) {
    return {Nearest(-b.x / 1.28f - b.y / 0.96f), Nearest(-b.x / 1.28f + b.y / 0.96f)};
}

Vec3 CellCenter(float i, float j) {
    return {HalfW * (i + j), HalfH * (i - j), 0};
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
