#pragma once
// What the skill painters share: an animated effect sheet "Art/Effect/<name>" with its controller
// "Animation/Effect/<name>" (state "Play"; a one-shot effect removes itself on its last frame), and
// the isometric drawing helpers of rings and motes on the ground.
#include <functional>
#include <string>

#include "ArtKit.h"

namespace SpellArt {
constexpr float kPi = ArtKit::kPi;

struct Fx {
    std::string name;
    int w, h, frames;
    float fps;
    bool loop;
    float pivotY;  // fraction of the height from the bottom
    // t runs over [0, 1) for a loop, [0, 1] for a one-shot.
    std::function<void(Canvas&, float t)> paint;
};
void Write(Output& out, const Fx& fx);

// A ring lying on the ground (an ellipse of strokes), optionally only its front or back half.
enum class Half { Both, Front, Back };
void GroundRing(Canvas& c, float cx, float cy, float rx, float ry, float width, const Rgba& col,
                Half half = Half::Both);
// A soft glowing dot: a wide faint halo under a bright core.
void Glow(Canvas& c, float x, float y, float r, const Rgba& col);
// A jagged electric stroke from (x0, y0) to (x1, y1), `seed` choosing its kinks.
void Bolt(Canvas& c, float x0, float y0, float x1, float y1, float width, const Rgba& col, uint32_t seed);
}  // namespace SpellArt
