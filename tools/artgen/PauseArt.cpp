// The pause screen's own pictures, "Art/Pause/...", in the colours of the shared interface art
// (UiArt.cpp): night-blue stone, bronze, the gold of the titles, the ember light of the braziers.
//   Veil             64 x 64    a dark blue-black veil, stretched over the whole screen
//   LampOn/LampOff   44 x 44    the switches' lamp: a lit ember in a bronze cup / the cold cup
//   FlagFr/En/Ru     120 x 84   the language flags as cloth in a bronze frame, a little worn
//   Flag..Pressed    120 x 84   the same pushed in, in shadow
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Canvas.h"
#include "Output.h"

namespace {
float Clamp(float v) {
    return std::clamp(v, 0.f, 1.f);
}

const Rgba kOutline = Rgba::Hex(0x06060a);
const Rgba kBronzeDark = Rgba::Hex(0x4a3018);
const Rgba kBronze = Rgba::Hex(0x9a6a34);
const Rgba kGold = Rgba::Hex(0xf2cc78);
const Rgba kEmber = Rgba::Hex(0xe09a3a);

float RoundBox(float x, float y, float hx, float hy, float r) {
    const float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

Canvas Veil() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float n = Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 16, 2, 71);
            c.Set(x, y, Rgba::Hex(0x05060c).Scaled(0.8f + 0.4f * n).WithAlpha(0.74f));
        }
    return c;
}

Canvas Lamp(bool on) {
    Canvas c(44, 44);
    const float cx = 22, cy = 22;
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 44; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
            if (d > 21.5f) continue;
            Rgba p;
            if (d > 19.5f) {
                p = kOutline;
            } else if (d > 14) {
                // The bronze cup, lit on its upper left.
                const float lit = Clamp(0.5f + 0.5f * (-dx * 0.6f - dy * 0.8f) / d);
                p = Rgba::Mix(kBronzeDark, Rgba::Mix(kBronze, kGold, lit * lit), 0.4f + 0.6f * lit);
            } else if (d > 12.5f) {
                p = kOutline;
            } else if (on) {
                // An ember, white-hot at its heart.
                const float t = d / 12.5f;
                p = Rgba::Mix(Rgba::Hex(0xfff2c0), kEmber, Clamp(t * 1.3f));
                p = Rgba::Mix(p, Rgba::Hex(0x8a3a10), Clamp((t - 0.7f) * 3));
            } else {
                const float t = d / 12.5f;
                p = Rgba::Mix(Rgba::Hex(0x2a2a36), Rgba::Hex(0x101018), t);
            }
            p.a = Clamp(21.5f - d);
            c.Set(x, y, p);
        }
    return c;
}

using Cloth = std::function<Rgba(float u, float v)>;  // u, v in [0, 1] across the flag's field

Rgba Tricolour(float t, const Rgba& a, const Rgba& b, const Rgba& c) {
    return t < 1 / 3.f ? a : (t < 2 / 3.f ? b : c);
}

const Rgba kBlue = Rgba::Hex(0x23408e), kWhite = Rgba::Hex(0xe8e4da), kRed = Rgba::Hex(0xb8242c);

Rgba France(float u, float) {
    return Tricolour(u, kBlue, kWhite, kRed);
}
Rgba Russia(float, float v) {
    return Tricolour(v, kWhite, Rgba::Hex(0x2a4aa0), kRed);
}
// The crosses of the union flag, simplified to read at a thumb's size.
Rgba Union(float u, float v) {
    const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;  // -1..1
    const float aspect = 104.f / 68.f;
    // Distance to each diagonal in field units.
    const float d1 = std::fabs(x - y) / std::sqrt(2.f), d2 = std::fabs(x + y) / std::sqrt(2.f);
    const float cross = std::min(std::fabs(x) * aspect, std::fabs(y));
    if (cross < 0.18f) return kRed;
    if (cross < 0.32f) return kWhite;
    const float diag = std::min(d1, d2);
    if (diag < 0.08f) return kRed;
    if (diag < 0.17f) return kWhite;
    return Rgba::Hex(0x1f2f6e);
}

// The cloth in a bronze frame: outline, a rounded rim lit from the upper left, a seam, then the
// field with a soft fold across it and a little grain; pushed, the whole flag falls into shadow.
Canvas Flag(const Cloth& cloth, bool pressed, uint32_t seed) {
    const int w = 120, h = 84;
    const float hx = w / 2.f, hy = h / 2.f, rim = 8;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f - hx, py = y + 0.5f - hy;
            const float d = RoundBox(px, py, hx - 1, hy - 1, 8);
            if (d > 0.5f) continue;
            const float depth = -d;
            Rgba p;
            if (depth < 2) {
                p = kOutline;
            } else if (depth < rim) {
                const float across = (depth - 2) / (rim - 2);
                const float round = std::sin(across * 3.14159f);
                const float nx = px / hx, ny = py / hy;
                const float lit =
                    Clamp(0.5f + 0.5f * (-nx * 0.6f - ny * 0.8f) / std::max(0.2f, std::hypot(nx, ny)));
                p = Rgba::Mix(kBronzeDark, kBronze, 0.3f + 0.7f * round);
                p = Rgba::Mix(p, kGold, Clamp((lit - 0.55f) / 0.45f) * round * 0.8f);
            } else if (depth < rim + 1.5f) {
                p = kOutline;
            } else {
                const float u = (x - rim - 1.5f) / (w - 2 * (rim + 1.5f));
                const float v = (y - rim - 1.5f) / (h - 2 * (rim + 1.5f));
                p = cloth(Clamp(u), Clamp(v));
                // A fold: the cloth catches the light along one diagonal band and sinks beside it.
                const float fold = std::sin((u * 1.6f + v * 0.7f) * 3.14159f * 1.5f);
                const float grain = Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 4, 2, seed);
                p = p.Scaled(0.86f + 0.12f * fold + 0.08f * (grain - 0.5f));
                // Worn toward the rim, as old cloth behind a frame is.
                p = p.Scaled(0.8f + 0.2f * Clamp((depth - rim) / 10));
            }
            if (pressed) p = p.Scaled(0.68f);
            p.a = Clamp(0.5f - d);
            c.Set(x, y, p);
        }
    return c;
}
}  // namespace

ART_PAINTER("Art/Pause") {
    out.Png("Art/Pause/Veil", Veil());
    out.Png("Art/Pause/LampOn", Lamp(true));
    out.Png("Art/Pause/LampOff", Lamp(false));
    const struct {
        const char* name;
        Rgba (*cloth)(float, float);
    } flags[] = {{"Fr", France}, {"En", Union}, {"Ru", Russia}};
    uint32_t seed = 81;
    for (const auto& f : flags) {
        out.Png(std::string("Art/Pause/Flag") + f.name, Flag(f.cloth, false, seed));
        out.Png(std::string("Art/Pause/Flag") + f.name + "Pressed", Flag(f.cloth, true, seed));
        ++seed;
    }
}
