#include "actors/ActorLook.h"

#include "world/Depth.h"

namespace ActorLook {

Facing FacingFor(Vec3 p) {
    if (p.y > 0) return {false, p.x > 0};
    return {true, p.x < 0};
}

const char* Suffix(const Facing& f) {
    return f.nw ? "NW" : "SE";
}

int DepthOrder(float y, float h, int previous) {
    return Depth::Order(y, h, previous);
}

float FadeAlpha(int t) {
    if (t < FadeStart) return 1;
    return 1 - static_cast<float>(t - FadeStart) * 0.05f;
}

}  // namespace ActorLook
