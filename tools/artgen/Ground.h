#pragma once
// What a floor cell of each decor level looks like, as a function of the lattice point inside the
// cell (u, v in [-1/2, 1/2]). The base is periodic over one cell, so every floor and road picture of
// a level joins any other; wear (cracks, drifts, moss, lava seams...) stays inside the cell. Floor
// tiles, road tiles and the preview sheets all draw through here.
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Sdf.h"
#include "Style.h"

struct GroundSample {
    Rgba c;
    float h = 0;     // relief in 3-D units, for shading
    float emit = 0;  // self-lit share (lava, runes)
};

namespace Ground {
// The plain floor of the level.
GroundSample Base(const Style& s, float u, float v);
// Floor picture number index (1 plain, 2..24 worn) at a point of its cell.
GroundSample Floor(const Style& s, int index, float u, float v);
// Road surface (the path itself) at a point; periodic like the base.
GroundSample Road(const Style& s, float u, float v);

// Colour of a floor pixel whose ground is f(u, v), lit by the decor's light through its relief.
template <class F>
Rgba Shade(F&& f, float u, float v) {
    const float e = 1.f / 128;
    GroundSample c = f(u, v), a = f(u + e, v), b = f(u, v + e);
    float dx = (a.h - c.h) / (e * Iso::kSide), dy = (b.h - c.h) / (e * Iso::kSide);
    V3 n = V3{-dx, -dy, 1}.Norm();
    V3 l = Sdf::LightDir();
    float k = std::clamp(Dot(n, l) / l.z, 0.3f, 1.7f);
    k = 0.5f + 0.5f * k;
    float lit = k * (1 - c.emit) + c.emit;
    return {std::clamp(c.c.r * lit, 0.f, 1.f), std::clamp(c.c.g * lit, 0.f, 1.f),
            std::clamp(c.c.b * lit, 0.f, 1.f), c.c.a};
}

// A floor-sized picture: the 128 x 96 cell diamond with a three pixel overlap all round (136 x 104,
// pivot at the centre). Neighbouring tiles overlap on the same texture, so no hairline of background
// shows between them even when the board is drawn scaled down.
template <class F>
Canvas Diamond(F&& f) {
    Canvas cv(136, 104);
    for (int y = 0; y < cv.Height(); ++y)
        for (int x = 0; x < cv.Width(); ++x) {
            float X = x + 0.5f - 68, Y = 52 - (y + 0.5f);
            float inside = (1 - std::fabs(X) / 64 - std::fabs(Y) / 48) * 38.4f;  // pixels
            float a = std::clamp(inside + 3.5f, 0.f, 1.f);
            if (a <= 0) continue;
            float u = (X / 64 + Y / 48) / 2, v = (X / 64 - Y / 48) / 2;
            Rgba c = Shade(f, u, v);
            c.a *= a;
            cv.Set(x, y, c);
        }
    return cv;
}
}  // namespace Ground
