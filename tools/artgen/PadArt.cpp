// The gamepad's pictures on the HUD, "Art/HUD/...", in the interface's style (night-blue stone,
// bronze and gold, a dark outline that holds on any floor):
//   PadTarget                 128 x 80   what A acts on: a flattened ring at its feet with four
//                                        arrowheads pointing in; drawn pale, tinted by the HUD
//   PadA, PadB, PadX, PadY    64 x 64    a face button: stone disc in a rim of the button's colour
//                                        (the HUD writes the letter over it)
#include <algorithm>
#include <cmath>

#include "ArtKit.h"
#include "Canvas.h"
#include "Output.h"

namespace {
using ArtKit::Hex;
constexpr float kPi = ArtKit::kPi;
const Rgba kOutline = Hex(0x06060a);

Canvas TargetRing() {
    const int w = 128, h = 80;
    Canvas c(w, h);
    const float cx = w / 2.f, cy = h / 2.f, rx = 50, ry = 26;
    // The ring: a dark band with a pale core, as thick at the sides as in front.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = (std::sqrt(dx * dx + dy * dy) - 1) * ry;  // about pixels off the ring
            const float outline = std::clamp(4.5f - std::fabs(d), 0.f, 1.f);
            const float core = std::clamp(2.5f - std::fabs(d), 0.f, 1.f);
            if (outline <= 0) continue;
            Rgba p = Rgba::Mix(kOutline, Hex(0xfff4d8), core);
            p.a = outline;
            c.Blend(x, y, p, 1);
        }
    // Four arrowheads across the ring, pointing at the centre: the ends of the ring's axes.
    for (int k = 0; k < 4; ++k) {
        const float a = k * kPi / 2;
        const float ux = std::round(std::cos(a)), uy = std::round(std::sin(a));
        const float nx = -uy, ny = ux;
        const float reach = ux != 0 ? rx : ry;
        const float px = cx + ux * (reach + 8), py = cy + uy * (reach + 8);  // the base, outside
        const float tx = cx + ux * (reach - 8), ty = cy + uy * (reach - 8);  // the tip, inside
        const auto head = [&](float grow, const Rgba& col) {
            const float half = 9 + grow;
            c.FillPolygon({{tx - ux * grow, ty - uy * grow},
                           {px + ux * grow + nx * half, py + uy * grow + ny * half},
                           {px + ux * grow - nx * half, py + uy * grow - ny * half}},
                          col);
        };
        head(2.5f, kOutline);
        head(0, Hex(0xfff4d8));
    }
    return c;
}

Canvas FaceButton(uint32_t rim) {
    const int s = 64;
    Canvas c(s, s);
    const float cx = s / 2.f, cy = s / 2.f, R = s / 2.f - 2;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
            if (d > R + 0.5f) continue;
            const float cover = std::clamp(R + 0.5f - d, 0.f, 1.f);
            const float lit = std::clamp(0.5f - 0.5f * (dx * 0.6f + dy * 0.8f) / std::max(d, 1.f), 0.f, 1.f);
            Rgba p;
            if (d > R - 2)
                p = kOutline;
            else if (d > R - 7)
                p = Rgba::Mix(Hex(rim).Scaled(0.55f), Hex(rim), 0.4f + 0.6f * lit);
            else
                p = Rgba::Mix(Hex(0x101018), Hex(0x3c3a4c), 0.25f + 0.5f * (1 - d / R) * (0.5f + lit));
            c.Blend(x, y, p, cover);
        }
    return c;
}
}  // namespace

ART_PAINTER("Pad") {
    out.Png("Art/HUD/PadTarget", TargetRing());
    out.Png("Art/HUD/PadA", FaceButton(0x48c060));
    out.Png("Art/HUD/PadB", FaceButton(0xd84838));
    out.Png("Art/HUD/PadX", FaceButton(0x4a86e8));
    out.Png("Art/HUD/PadY", FaceButton(0xe8c040));
}
