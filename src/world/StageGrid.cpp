#include "world/StageGrid.h"

#include <cmath>

namespace StageGrid {
namespace {
// Far beyond any matrix, small enough that the sums of callers cannot overflow.
constexpr float kFar = 1e6f;
// A cell's full width and height, the divisors of the inverse projection.
constexpr float kWidth = 2 * kHalfWidth;
constexpr float kHeight = 2 * kHalfHeight;
}  // namespace

int Nearest(float v) {
    if (!std::isfinite(v) || v > kFar || v < -kFar) return -static_cast<int>(kFar);
    float below = std::floor(v);
    float diff = v - below;
    int n = static_cast<int>(below);
    if (diff > 0.5f) return n + 1;
    if (diff < 0.5f) return n;
    return n % 2 == 0 ? n : n + 1;
}

Cell CellOf(Vec3 local) {
    return {Nearest(local.x / kWidth + local.y / kHeight), Nearest(local.x / kWidth - local.y / kHeight)};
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
}  // namespace StageGrid
