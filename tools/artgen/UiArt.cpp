// The shared interface pictures, "Art/UI/...": carved night-blue stone with a bronze rim, in the
// colours of the title screen (the stone of its archway, the gold of its title, the warm light of
// its braziers). Each is drawn so that its corners can be kept and its edges and middle stretched
// (nine pieces); the borders are the numbers the game's ui/UiArt.h uses.
//   Panel          192 x 192, border 28  full-screen and overlay panels
//   ButtonNormal   192 x 96,  border 18  a raised slab, lit from the upper left
//   ButtonPressed  192 x 96,  border 18  the same slab pushed in: darker, its bevel turned round
//   ToggleOn/Off   112 x 64              a groove with a brass stud, right and lit / left and dark
//   BarFrame       160 x 36,  border 10  a dark trough with a bronze rim; the fill lies inside it
//   BarFill        64 x 16               white, shaded top to bottom, tinted by the game per bar
//   BarFillUp      16 x 64               the same for bars that fill upward, shaded across
//   Cell           96 x 96,   border 14  a recessed square for an icon
//   CellHighlight  96 x 96,   border 14  a gold glow round the cell's rim, clear in the middle
//   FocusRing      96 x 96,   border 24  a bright bronze-and-gold band edged in black, a lozenge at
//                                        each corner: stands out on the stone, the sand and the snow
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Output.h"

namespace {
float Clamp(float v) {
    return std::clamp(v, 0.f, 1.f);
}
float Smooth(float e0, float e1, float v) {
    float t = Clamp((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp(t));
}

// Signed distance to a rounded rectangle of half sizes (hx, hy) and corner radius r, centred at 0.
float RoundBox(float x, float y, float hx, float hy, float r) {
    const float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
}

const Rgba kOutline = Rgba::Hex(0x06060a);
const Rgba kBronzeDark = Rgba::Hex(0x4a3018);
const Rgba kBronze = Rgba::Hex(0x9a6a34);
const Rgba kGold = Rgba::Hex(0xf2cc78);
const Rgba kStoneDark = Rgba::Hex(0x101018);
const Rgba kStone = Rgba::Hex(0x262636);
const Rgba kStoneLight = Rgba::Hex(0x3c3a4c);

// The carved stone face: noise grain and faint strata.
Rgba StoneAt(float x, float y, const Rgba& dark, const Rgba& light, uint32_t seed) {
    const float n = Noise::Fractal(x, y, 26, 4, seed);
    const float fine = Noise::Fractal(x, y, 5, 2, seed + 1);
    return Mix(dark, light, 0.25f + 0.5f * n + 0.15f * (fine - 0.5f));
}

// How a bevel of width w at depth d from the edge catches the light from the upper left: the
// outward normal of the nearest edge against the light direction. (nx, ny) is the normal.
float BevelLight(float nx, float ny) {
    return Clamp(0.5f + 0.5f * (-nx * 0.6f - ny * 0.8f));
}

struct Slab {
    int w, h;
    float radius, rim, bevel;  // corner radius, bronze rim width, stone bevel width inside it
    bool pressed = false;
    float alpha = 1;
    uint32_t seed = 1;
    bool raised = false;  // a button's face (lit when up, shaded when pushed) rather than a hollow
};

// A framed slab: outline, a bronze rim with its own bevel, then a stone face whose edge bevel is lit
// from the upper left (or, pressed, shaded there as a hollow).
Canvas DrawSlab(const Slab& s) {
    Canvas c(s.w, s.h);
    const float hx = s.w / 2.f, hy = s.h / 2.f;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const float px = x + 0.5f - hx, py = y + 0.5f - hy;
            const float d = RoundBox(px, py, hx - 1, hy - 1, s.radius);
            if (d > 0.5f) continue;
            const float cover = Clamp(0.5f - d);
            // Normal of the rounded box from its distance field (finite differences).
            const float gx = RoundBox(px + 0.5f, py, hx - 1, hy - 1, s.radius) -
                             RoundBox(px - 0.5f, py, hx - 1, hy - 1, s.radius);
            const float gy = RoundBox(px, py + 0.5f, hx - 1, hy - 1, s.radius) -
                             RoundBox(px, py - 0.5f, hx - 1, hy - 1, s.radius);
            const float gl = std::max(1e-4f, std::hypot(gx, gy));
            const float nx = gx / gl, ny = gy / gl;
            const float depth = -d;  // pixels in from the outer edge
            Rgba p;
            if (depth < 2) {
                p = kOutline;
            } else if (depth < s.rim) {
                // Bronze rim: rounded across its width, lit on the upper-left edges.
                const float across = (depth - 2) / std::max(1.f, s.rim - 2);
                const float round = std::sin(across * 3.14159f);
                const float lit = BevelLight(nx, ny);
                p = Mix(kBronzeDark, kBronze, 0.3f + 0.7f * round);
                p = Mix(p, kGold, Smooth(0.55f, 1.f, lit) * round * 0.8f);
                p = p.Scaled(0.75f + 0.35f * Noise::Fractal(px, py, 3, 2, s.seed + 7));
            } else {
                Rgba stone = StoneAt(x, y, kStoneDark, s.pressed ? kStone : kStoneLight, s.seed);
                const float in = depth - s.rim;
                if (in < 1.2f) {
                    stone = kOutline;  // the seam between rim and stone
                } else if (in < s.bevel) {
                    const float lit = BevelLight(nx, ny);
                    const float k = s.pressed ? 1 - lit : lit;
                    stone = stone.Scaled(0.55f + 0.9f * k);
                } else if (s.pressed) {
                    // The hollow's inner shadow, deepest under the upper edge.
                    const float top = y - (s.rim + s.bevel);
                    stone = stone.Scaled(0.7f + 0.3f * Smooth(0, 14, top));
                } else if (s.raised) {
                    // A raised face catches more light toward its top.
                    const float top = (y - (s.rim + s.bevel)) / std::max(1.f, s.h - 2 * (s.rim + s.bevel));
                    stone = stone.Scaled(1.25f - 0.3f * Clamp(top));
                }
                p = stone;
            }
            if (s.pressed && s.raised) p = p.Scaled(0.72f);  // a pushed button falls into shadow
            p.a = s.alpha * cover;
            c.Set(x, y, p);
        }
    return c;
}

// A brass stud: a lit dome with a dark ring.
void Stud(Canvas& c, float cx, float cy, float r, float lit) {
    for (int y = static_cast<int>(cy - r - 2); y <= static_cast<int>(cy + r + 2); ++y)
        for (int x = static_cast<int>(cx - r - 2); x <= static_cast<int>(cx + r + 2); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
            if (d > r + 0.5f) continue;
            const float z = std::sqrt(std::max(0.f, 1 - (d / r) * (d / r)));
            const float l = Clamp((-dx * 0.5f - dy * 0.6f) / r * 0.7f + z * 0.6f);
            Rgba p = Mix(kBronzeDark, Mix(kBronze, kGold, l), 0.3f + 0.7f * l);
            if (d > r - 1.5f) p = kOutline;
            p = p.Scaled(0.6f + 0.4f * lit + 0.25f * l * lit);
            c.Blend(x, y, p, Clamp(r + 0.5f - d));
        }
}

Canvas DrawToggle(bool on) {
    Canvas c(112, 64);
    const Canvas groove = DrawSlab({112, 64, 30, 6, 5, true, 1, on ? 41u : 43u});
    c.Draw(groove, 0, 0);
    // The lit groove of a switch that is on: ember light along its floor.
    if (on)
        for (int y = 14; y < 50; ++y)
            for (int x = 14; x < 98; ++x) {
                const float d = RoundBox(x + 0.5f - 56, y + 0.5f - 32, 42, 18, 18);
                if (d > 0) continue;
                const float glow = Smooth(0, 10, -d) * (0.55f + 0.45f * (x - 14) / 84.f);
                c.Blend(x, y, Rgba::Hex(0xe09a3a), 0.55f * glow);
            }
    Stud(c, on ? 80.f : 32.f, 32, 20, on ? 1.f : 0.55f);
    return c;
}

// Corner ornaments of the panel: a small gold lozenge in each corner of the rim.
void Lozenges(Canvas& c, float inset) {
    const float pts[4][2] = {{inset, inset},
                             {c.Width() - inset, inset},
                             {inset, c.Height() - inset},
                             {c.Width() - inset, c.Height() - inset}};
    for (auto& p : pts) {
        c.FillPolygon({{p[0], p[1] - 7}, {p[0] + 7, p[1]}, {p[0], p[1] + 7}, {p[0] - 7, p[1]}}, kOutline);
        c.FillPolygon({{p[0], p[1] - 5}, {p[0] + 5, p[1]}, {p[0], p[1] + 5}, {p[0] - 5, p[1]}}, kGold);
        c.FillPolygon({{p[0], p[1] - 5}, {p[0] + 5, p[1]}, {p[0], p[1]}, {p[0] - 5, p[1]}},
                      Rgba::Hex(0xfff0c0, 0.6f));
    }
}
// The focus ring: drawn 10 pixels outside the widget's box, so its band sits just round the widget's
// rim. Black on both sides of the light band keeps it readable on pale ground and dark stone alike;
// it is paler and thicker than the cell's gold glow, which marks a selection, not the focus.
Canvas DrawFocusRing() {
    Canvas c(96, 96);
    const Rgba bright = Rgba::Hex(0xfff4cc);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const float depth = -RoundBox(x + 0.5f - 48, y + 0.5f - 48, 47, 47, 16);
            if (depth < -0.5f) continue;
            Rgba px{0, 0, 0, 0};
            if (depth < 2.5f) {
                px = kGold.WithAlpha(0.35f * Clamp(depth + 0.5f));  // a faint halo outside
            } else if (depth < 4) {
                px = kOutline;
            } else if (depth < 9) {
                // Light on the outer side, the gold deepening inward, as a polished rim catches light.
                px = Mix(bright, kGold, (depth - 4) / 5);
            } else if (depth < 10.5f) {
                px = kOutline.WithAlpha(Clamp(10.5f - depth));
            }
            c.Set(x, y, px);
        }
    const float inset = 11;
    const float pts[4][2] = {
        {inset, inset}, {96 - inset, inset}, {inset, 96 - inset}, {96 - inset, 96 - inset}};
    for (auto& p : pts) {
        c.FillPolygon({{p[0], p[1] - 10}, {p[0] + 10, p[1]}, {p[0], p[1] + 10}, {p[0] - 10, p[1]}}, kOutline);
        c.FillPolygon({{p[0], p[1] - 7}, {p[0] + 7, p[1]}, {p[0], p[1] + 7}, {p[0] - 7, p[1]}}, kGold);
        c.FillPolygon({{p[0], p[1] - 7}, {p[0] + 7, p[1]}, {p[0], p[1]}, {p[0] - 7, p[1]}},
                      bright.WithAlpha(0.7f));
    }
    return c;
}
}  // namespace

ART_PAINTER("Art/UI") {
    // Opaque: a dialog hides what lies under it, and its veil dims the rest.
    Canvas panel = DrawSlab({192, 192, 18, 14, 8, false, 1, 11});
    Lozenges(panel, 9);
    out.Png("Art/UI/Panel", panel);
    out.Png("Art/UI/ButtonNormal", DrawSlab({192, 96, 14, 9, 7, false, 1, 21, true}));
    out.Png("Art/UI/ButtonPressed", DrawSlab({192, 96, 14, 9, 7, true, 1, 21, true}));
    out.Png("Art/UI/ToggleOn", DrawToggle(true));
    out.Png("Art/UI/ToggleOff", DrawToggle(false));
    out.Png("Art/UI/BarFrame", DrawSlab({160, 36, 8, 5, 2, true, 1, 31}));
    out.Png("Art/UI/Cell", DrawSlab({96, 96, 10, 7, 5, true, 1, 51}));

    Canvas fill(64, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
            const float t = (y + 0.5f) / 16;
            float k = 0.62f + 0.38f * std::sin(3.14159f * std::min(1.f, t * 1.6f + 0.05f));
            if (y == 2 || y == 3) k = std::min(1.f, k + 0.25f);  // a glint along the top
            k *= 0.92f + 0.08f * Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 6, 2, 61);
            fill.Set(x, y, {k, k, k, 1});
        }
    out.Png("Art/UI/BarFill", fill);
    // The same shading turned a quarter round, for bars that fill upward (stretched along their
    // length, a horizontal band would show as stripes).
    Canvas fillUp(16, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 16; ++x) fillUp.Set(x, y, fill.Get(y, 15 - x));
    out.Png("Art/UI/BarFillUp", fillUp);

    Canvas glow(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const float d = RoundBox(x + 0.5f - 48, y + 0.5f - 48, 47, 47, 10);
            if (d > 0.5f) continue;
            const float ring = std::exp(-std::pow((-d - 3.5f) / 2.2f, 2.f));
            const float halo = 0.45f * std::exp(-(-d) / 6.f);
            glow.Set(x, y, kGold.WithAlpha(Clamp(ring + halo) * Clamp(0.5f - d)));
        }
    out.Png("Art/UI/CellHighlight", glow);
    out.Png("Art/UI/FocusRing", DrawFocusRing());
}
