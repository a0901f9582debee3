/*
 * Turns a paint callback into a sprite sheet with a one-clip controller, and supplies the strokes
 * and dots such callbacks draw with. Write runs the painter once per frame on a fresh, cleared
 * canvas, so no pixels carry over and motion has to come from t. The sheet and its controller
 * share one path string, which keeps the clip pointing at the right image.
 */
#include "SpellArt.h"

#include <cmath>

#include <algorithm>

namespace SpellArt {

void Write(Output& out, const Fx& fx) {
    ArtKit::Sheet sheet(fx.w, fx.h, 0.5f, fx.pivotY);
    ArtKit::Clip play{"Play", {}, fx.fps, fx.loop, {}};
    for (int f = 0; f < fx.frames; ++f) {
        Canvas c(fx.w, fx.h);
        c.Fill({0, 0, 0, 0});
        // A one-shot divides by frames - 1 so its last frame gets t = 1; a loop divides by frames,
        // since t = 1 would repeat frame 0. The max keeps a single-frame clip from dividing by
        // zero.
        const float span = static_cast<float>(fx.loop ? fx.frames : std::max(1, fx.frames - 1));
        fx.paint(c, static_cast<float>(f) / span);
        play.frames.push_back(sheet.Add(std::move(c)));
    }
    if (!fx.loop) play.events = {{fx.frames - 1, "Destroy"}};
    const std::string path = "Art/Effect/" + fx.name;
    sheet.Write(out, path);
    out.Text("Animation/Effect/" + fx.name + ".anim.json", ArtKit::Controller(path, "Play", {play}));
}

void GroundRing(Canvas& c, float cx, float cy, float rx, float ry, float width, const Rgba& col, Half half) {
    constexpr int kSteps = 56;
    for (int k = 0; k < kSteps; ++k) {
        const float a0 = 2 * kPi * static_cast<float>(k) / kSteps,
                    a1 = 2 * kPi * static_cast<float>(k + 1) / kSteps;
        const float mid = std::sin((a0 + a1) / 2);  // > 0: the front half (lower on screen)
        if ((half == Half::Front && mid < 0) || (half == Half::Back && mid > 0)) continue;
        c.Line(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1),
               width, col);
    }
}

void Glow(Canvas& c, float x, float y, float r, const Rgba& col) {
    c.FillEllipse(x, y, r * 2.2f, r * 2.2f, col.WithAlpha(col.a * 0.18f));
    c.FillEllipse(x, y, r * 1.4f, r * 1.4f, col.WithAlpha(col.a * 0.35f));
    c.FillEllipse(x, y, r, r, Rgba::Mix(col, {1, 1, 1, col.a}, 0.6f));
}

void Bolt(Canvas& c, float x0, float y0, float x1, float y1, float width, const Rgba& col, uint32_t seed) {
    constexpr int kKinks = 6;
    // The small term keeps the normal finite when both ends coincide.
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy) + 1e-3f;
    const float nx = -dy / len, ny = dx / len;
    float px = x0, py = y0;
    for (int k = 1; k <= kKinks; ++k) {
        const float t = static_cast<float>(k) / kKinks;
        // The last point gets no offset, so the stroke ends on (x1, y1).
        const float off =
            k == kKinks ? 0 : (Noise::Hash01(seed, static_cast<uint32_t>(k)) - 0.5f) * len * 0.35f;
        const float qx = x0 + dx * t + nx * off, qy = y0 + dy * t + ny * off;
        c.Line(px, py, qx, qy, width * 2.6f, col.WithAlpha(col.a * 0.3f));
        c.Line(px, py, qx, qy, width, Rgba::Mix(col, {1, 1, 1, col.a}, 0.5f));
        px = qx, py = qy;
    }
}
}  // namespace SpellArt
