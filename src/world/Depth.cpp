#include "world/Depth.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "world/StageGrid.h"

namespace Depth {
int Order(float y, float h, int previous) {
    if (y >= h) return 1;
    if (y <= -h) return 30;
    const float band = 2 * h / 15;
    for (int i = 1; i <= 29; ++i)
        if (h - static_cast<float>(i) * band < y && y < h - static_cast<float>(i - 1) * band) return i;
    return previous;
}

void Place(SpriteRenderer& r, float y, float h) {
    r.sortingOrder = Order(y, h, r.sortingOrder);
    r.byDepth = true;
    r.depth = y;
}

void Place(GameObject* obj, float h, float lift) {
    if (!obj) return;
    if (auto* r = obj->GetComponent<SpriteRenderer>()) Place(*r, obj->Position().y + lift, h);
}

void Mark(GameObject* obj, float y) {
    if (!obj) return;
    for (SpriteRenderer* r : obj->GetComponentsInChildren<SpriteRenderer>()) {
        r->byDepth = true;
        r->depth = y;
    }
}

namespace {
// The front of a footprint on i a..b, j c..d round its pivot (0, 0): cell (i, j) lies
// kHalfHeight * (i - j) above it. The cells before the front faces (i = a - 1, j = d + 1) reach up
// to a - 1 - c and b - d - 1 rows, those behind the back faces (i = b + 1, j = c - 1) start at
// b + 1 - d and a - c + 1: halfway between the two.
float Front(int a, int b, int c, int d) {
    const int before = std::max(a - 1 - c, b - d - 1), behind = std::min(b + 1 - d, a - c + 1);
    return StageGrid::kHalfHeight * 0.5f * static_cast<float>(before + behind);
}
}  // namespace

float ExitLift(int camp) {
    switch (camp) {
        case 0:  // the pyramid on i 0..2, j -1..1
        case 2:  // the cave on the same footprint
            return Front(0, 2, -1, 1);
        case 1:  // the tomb on i 1..2, j -1..1 (its hedges and cypresses along the approach are low)
            return Front(1, 2, -1, 1);
        default:  // the cone on i 1..2, j -2..1 (and a spur at (2, -3))
            return Front(1, 2, -2, 1);
    }
}

float RuinLift() {
    return Front(0, 2, -1, 1);  // i 0..2, j -1..1 round the entrance
}
}  // namespace Depth
