#include "actors/ActorLook.h"

namespace ActorLook {

Facing FacingFor(Vec3 p) {
    if (p.y > 0) return {false, p.x > 0};
    return {true, p.x < 0};
}

const char* Suffix(const Facing& f) {
    return f.nw ? "NW" : "SE";
}

int DepthOrder(float y, float h, int previous) {
    if (y >= h) return 1;
    if (y <= -h) return 30;
    const float band = 2 * h / 15;
    for (int i = 1; i <= 29; ++i)
        if (h - static_cast<float>(i) * band < y && y < h - static_cast<float>(i - 1) * band) return i;
    return previous;
}

float FadeAlpha(int t) {
    if (t < FadeStart) return 1;
    return 1 - static_cast<float>(t - FadeStart) * 0.05f;
}

}  // namespace ActorLook
