#include "world/StageGrid.h"

#include <cmath>

namespace StageGrid {
namespace {
// Far beyond any matrix, small enough that the sums of callers cannot overflow.
constexpr float kFar = 1e6f;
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
    return {Nearest(local.x / 1.28f + local.y / 0.96f), Nearest(local.x / 1.28f - local.y / 0.96f)};
}
}  // namespace StageGrid
