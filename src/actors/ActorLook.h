#pragma once
// What fighting actors share in how they are drawn: the facing rule, the depth order from the
// height on screen and the alpha of a fading corpse.
#include "platform/Math.h"

namespace ActorLook {
struct Facing {
    bool nw = false;        // the away-from-viewer state ("...NW") is used
    bool mirrored = false;  // drawn with a negative x scale
};
// p is the actor's position relative to what it faces.
Facing FacingFor(Vec3 p);
// "SE" or "NW" after an action name.
const char* Suffix(const Facing& f);

// Sorting order for an actor at world height y, with h the camera's half-height: 1 at the top of the
// view down to 30 at the bottom, in 29 bands; a y exactly on a band border keeps `previous`.
int DepthOrder(float y, float h, int previous);

// Corpse fade: frames 0 to 89 opaque, 90 to 109 fading by 0.05 a frame.
constexpr int FadeStart = 90;
constexpr int FadeEnd = 110;
float FadeAlpha(int timer);
}  // namespace ActorLook
