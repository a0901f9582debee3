#include "ui/FocusMove.h"

#include <cmath>

namespace {
Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
// The offset split into the part along the push and the part across it (screen y grows downward).
void Split(Vec2 d, FocusDir dir, float& along, float& across) {
    switch (dir) {
        case FocusDir::Up:
            along = -d.y, across = d.x;
            break;
        case FocusDir::Down:
            along = d.y, across = d.x;
            break;
        case FocusDir::Left:
            along = -d.x, across = d.y;
            break;
        case FocusDir::Right:
            along = d.x, across = d.y;
            break;
    }
    across = std::fabs(across);
}
}  // namespace

std::optional<size_t> FocusMove::Nearest(const Rect& from, const std::vector<Rect>& candidates,
                                         FocusDir dir) {
    const Vec2 c0 = Centre(from);
    std::optional<size_t> best;
    bool bestInCone = false;
    float bestScore = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Vec2 c = Centre(candidates[i]);
        float along = 0, across = 0;
        Split({c.x - c0.x, c.y - c0.y}, dir, along, across);
        // Half a pixel: boxes in the same row are not "below" one another.
        if (along < 0.5f) continue;
        const bool inCone = across <= along;
        const float score = along + 2 * across;
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = i;
            bestInCone = inCone;
            bestScore = score;
        }
    }
    return best;
}
