// The front-end screens' pictures, in the title screen's night-blue stone, bronze and gold:
//   Art/Menus/Flag_fr, Flag_en, Flag_ru   120 x 80   cloth flags in a bronze rim (language buttons)
//   Art/Menus/IconSound, IconMusic        64 x 64    gold glyphs beside the two switches
//   Art/Menus/SlotCard                    256 x 400, border 32  a save slot's card
//   Art/Menus/PortraitNiche               240 x 300  the lit arch a hero stands in (slot and class cards)
//   Game/Achievements/Badge0 .. Badge8    160 x 160  Badge0 the lock; 1 "Hero's Item", 2 "Insecticide",
//                                                    3 "Daemon Lord", 4 "Butcher", 5 "Experienced",
//                                                    6 "Veteran", 7 "Collector", 8 "Millionaire"
//   Art/Menus/Lock                        160 x 160  the same lock for the achievements screen
// The badges sit in file-name order, which is the order the game takes them in.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Output.h"

namespace {
constexpr float kPi = 3.14159265f;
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
float RoundBox(float x, float y, float hx, float hy, float r) {
    const float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

const Rgba kOutline = Rgba::Hex(0x06060a);
const Rgba kBronzeDark = Rgba::Hex(0x4a3018), kBronze = Rgba::Hex(0xa0703a), kGold = Rgba::Hex(0xf2cf7a);
const Rgba kStoneDark = Rgba::Hex(0x141624), kStone = Rgba::Hex(0x2a2d44);

// Fills every pixel of a canvas from a shader of its centre point (x, y).
void Shade(Canvas& c, const std::function<Rgba(float, float)>& f) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Rgba p = f(x + 0.5f, y + 0.5f);
            if (p.a > 0) c.Blend(x, y, p, 1);
        }
}

// A bronze rim of width w just inside a rounded box's edge, lit from the upper left; d is the
// distance to the box (negative inside).
Rgba Rim(float d, float w, float lightT) {
    float t = Clamp(-d / w);
    Rgba c = Mix(kBronzeDark, kBronze, std::sin(t * kPi) * 0.8f + lightT * 0.4f);
    if (t < 0.18f) c = Mix(kOutline, c, t / 0.18f);
    return c;
}

// --- Flags ---
using Field = std::function<Rgba(float, float)>;  // u, v in [0, 1] over the cloth

void Flag(Output& out, const std::string& code, const Field& field) {
    constexpr int W = 120, H = 80;
    Canvas c(W, H);
    Shade(c, [&](float x, float y) {
        float d = RoundBox(x - W / 2.f, y - H / 2.f, W / 2.f - 1, H / 2.f - 1, 10);
        if (d > 0) return Rgba{0, 0, 0, 0};
        float a = Clamp(-d);
        if (d > -6) return Rim(d, 6, 1 - y / H).WithAlpha(a);
        float u = (x - 6) / (W - 12), v = (y - 6) / (H - 12);
        // The cloth waves: light and shadow in slanted bands.
        float wave = std::sin((u * 2.2f + v * 0.6f) * 2 * kPi) * 0.12f;
        Rgba p = field(u, v + wave * 0.08f);
        return p.Scaled(0.9f + wave).WithAlpha(1);
    });
    out.Png("Art/Menus/Flag_" + code, c);
}

float Band(float v, float half) {
    return std::fabs(v) < half ? 1.f : 0.f;
}

// --- Glyphs ---
void Icon(Output& out, const std::string& name, const std::function<void(Canvas&)>& draw) {
    Canvas c(64, 64);
    draw(c);
    out.Png("Art/Menus/" + name, c);
}

// --- Badges: a medallion with a bronze rim, an enamel field and a glyph. ---
void Medallion(Canvas& c, const Rgba& enamel) {
    const float cx = 80, cy = 80;
    Shade(c, [&](float x, float y) {
        float r = std::hypot(x - cx, y - cy);
        if (r > 74) return Rgba{0, 0, 0, 0};
        float a = Clamp(74 - r);
        float light = Clamp(0.5f - ((x - cx) + (y - cy)) / 150);
        if (r > 60) {
            Rgba rim = Mix(kBronzeDark, kGold, std::sin((74 - r) / 14 * kPi) * 0.6f + light * 0.5f);
            if (r > 71) rim = Mix(rim, kOutline, (r - 71) / 3);
            // Studs round the rim.
            float ang = std::atan2(y - cy, x - cx);
            float stud = std::cos(ang * 12) > 0.93f && r > 64 && r < 70 ? 1.f : 0.f;
            return Mix(rim, kGold, stud * 0.7f).WithAlpha(a);
        }
        float shade = 0.65f + 0.5f * light - 0.25f * Smooth(40, 60, r);
        if (r > 58) return kOutline.WithAlpha(1);
        return enamel.Scaled(shade).WithAlpha(1);
    });
}

void Star(Canvas& c, float cx, float cy, float R, const Rgba& col) {
    std::vector<Pt> pts;
    for (int k = 0; k < 10; ++k) {
        float r = k % 2 ? R * 0.42f : R;
        float a = -kPi / 2 + k * kPi / 5;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    c.FillPolygon(pts, col);
}

void Coin(Canvas& c, float cx, float cy) {
    c.FillEllipse(cx, cy + 3, 17, 8, Rgba::Hex(0x5a3a10));
    c.FillEllipse(cx, cy, 17, 8, kGold);
    c.FillEllipse(cx, cy, 11, 4.5f, Rgba::Hex(0xc9962e));
}

void Padlock(Canvas& c, float cx, float cy, float s) {
    // Shackle, then the body with a keyhole.
    for (float t = 0; t <= kPi; t += 0.05f) {
        float x = cx + std::cos(t) * 18 * s, y = cy - 8 * s - std::sin(t) * 20 * s;
        c.FillEllipse(x, y, 5 * s, 5 * s, Rgba::Hex(0x8a8f9e));
    }
    c.FillRect(cx - 23 * s, cy - 9 * s, 46 * s, 4 * s, Rgba::Hex(0x8a8f9e));
    c.FillPolygon({{cx - 28 * s, cy - 8 * s},
                   {cx + 28 * s, cy - 8 * s},
                   {cx + 28 * s, cy + 30 * s},
                   {cx - 28 * s, cy + 30 * s}},
                  kOutline);
    c.FillPolygon({{cx - 25 * s, cy - 5 * s},
                   {cx + 25 * s, cy - 5 * s},
                   {cx + 25 * s, cy + 27 * s},
                   {cx - 25 * s, cy + 27 * s}},
                  Rgba::Hex(0x7a5a2a));
    c.FillRect(cx - 25 * s, cy - 5 * s, 50 * s, 6 * s, Rgba::Hex(0xb08a48));
    c.FillEllipse(cx, cy + 8 * s, 5 * s, 5 * s, kOutline);
    c.FillPolygon({{cx - 3 * s, cy + 9 * s},
                   {cx + 3 * s, cy + 9 * s},
                   {cx + 4 * s, cy + 20 * s},
                   {cx - 4 * s, cy + 20 * s}},
                  kOutline);
}

void Badge(Output& out, int n) {
    Canvas c(160, 160);
    static const uint32_t enamels[9] = {0x2a2d44, 0x8a6a1a, 0x2f6a2a, 0x6a1a1a, 0x5a1010,
                                        0x1f3f7a, 0x3a2a6a, 0x1f5a5a, 0x6a5a10};
    Medallion(c, Rgba::Hex(enamels[n]));
    const Rgba ivory = Rgba::Hex(0xf0e6cc), gold = kGold, dark = kOutline;
    switch (n) {
        case 0:  // the lock
            Padlock(c, 80, 78, 1.1f);
            break;
        case 1:  // Hero's Item: a golden sword upright
            c.FillPolygon({{80, 28}, {88, 44}, {88, 100}, {72, 100}, {72, 44}}, gold);
            c.Line(80, 34, 80, 98, 2, Rgba::Hex(0xfff3c0));
            c.FillRect(58, 100, 44, 9, Rgba::Hex(0xc9962e));
            c.FillRect(76, 109, 8, 18, Rgba::Hex(0x6a4020));
            c.FillEllipse(80, 130, 7, 7, gold);
            break;
        case 2:  // Insecticide: a beetle
            for (int k = -1; k <= 1; ++k) {
                c.Line(80, 84 + k * 14, 44, 74 + k * 22, 4, dark);
                c.Line(80, 84 + k * 14, 116, 74 + k * 22, 4, dark);
            }
            c.FillEllipse(80, 92, 24, 30, Rgba::Hex(0x1a3a1a));
            c.FillEllipse(80, 92, 21, 27, Rgba::Hex(0x4a9a3a));
            c.Line(80, 66, 80, 118, 2, dark);
            c.FillEllipse(80, 58, 13, 11, Rgba::Hex(0x1a3a1a));
            c.Line(74, 50, 64, 36, 3, dark);
            c.Line(86, 50, 96, 36, 3, dark);
            break;
        case 3:  // Daemon Lord: a horned skull
            c.FillPolygon({{56, 70}, {38, 34}, {66, 60}}, ivory);
            c.FillPolygon({{104, 70}, {122, 34}, {94, 60}}, ivory);
            c.FillEllipse(80, 78, 28, 26, ivory);
            c.FillRect(66, 96, 28, 20, ivory);
            c.FillEllipse(69, 80, 8, 9, Rgba::Hex(0xff5020));
            c.FillEllipse(91, 80, 8, 9, Rgba::Hex(0xff5020));
            for (int k = 0; k < 4; ++k) c.Line(70 + k * 7, 104, 70 + k * 7, 116, 2, dark);
            break;
        case 4:  // Butcher: two crossed cleavers
            for (int side : {-1, 1}) {
                c.Line(80 - side * 34, 118, 80 + side * 22, 58, 7, Rgba::Hex(0x6a4020));
                c.FillPolygon({{80.f + side * 10, 58},
                               {80.f + side * 40, 40},
                               {80.f + side * 48, 62},
                               {80.f + side * 24, 78}},
                              Rgba::Hex(0xc8ccd8));
            }
            break;
        case 5:  // Experienced: one star
            Star(c, 80, 82, 38, gold);
            break;
        case 6:  // Veteran: three stars
            Star(c, 80, 62, 24, gold);
            Star(c, 54, 100, 19, gold);
            Star(c, 106, 100, 19, gold);
            break;
        case 7:  // Collector: a cut gem
            c.FillPolygon({{56, 66}, {70, 50}, {90, 50}, {104, 66}, {80, 114}}, Rgba::Hex(0x40d0e0));
            c.FillPolygon({{56, 66}, {104, 66}, {80, 114}}, Rgba::Hex(0x2090b0));
            c.FillPolygon({{70, 50}, {80, 66}, {90, 50}}, Rgba::Hex(0xb0f4ff));
            break;
        case 8:  // Millionaire: a pile of coins
            for (int k = 0; k < 5; ++k) Coin(c, 66, 112 - k * 9);
            for (int k = 0; k < 3; ++k) Coin(c, 96, 112 - k * 9);
            Coin(c, 81, 70);
            break;
        default:
            break;
    }
    out.Png("Game/Achievements/Badge" + std::to_string(n), c);
    if (n == 0) out.Png("Art/Menus/Lock", c);
}
}  // namespace

ART_PAINTER("Menus/Flags") {
    const Rgba blue = Rgba::Hex(0x1f3f8f), white = Rgba::Hex(0xf2f0ea), red = Rgba::Hex(0xc8202a);
    Flag(out, "fr", [&](float u, float) { return u < 1 / 3.f ? blue : u < 2 / 3.f ? white : red; });
    Flag(out, "ru", [&](float, float v) {
        return v < 1 / 3.f ? white : v < 2 / 3.f ? Rgba::Hex(0x1f4fa8) : red;
    });
    // Crosses over a blue field, the diagonals under the upright one.
    Flag(out, "en", [&](float u, float v) {
        float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
        float diag = std::min(std::fabs(x - y * 1.5f), std::fabs(x + y * 1.5f));
        Rgba p = blue;
        if (diag < 0.11f) p = white;
        if (diag < 0.04f) p = red;
        if (Band(x, 0.15f) > 0 || Band(y, 0.17f) > 0) p = white;
        if (Band(x, 0.08f) > 0 || Band(y, 0.09f) > 0) p = red;
        return p;
    });
}

ART_PAINTER("Menus/Icons") {
    Icon(out, "IconSound", [](Canvas& c) {
        c.FillPolygon({{10, 24}, {22, 24}, {36, 10}, {36, 54}, {22, 40}, {10, 40}}, kGold);
        for (int k = 0; k < 2; ++k) {
            float r = 10.f + k * 9;
            for (float a = -0.8f; a < 0.8f; a += 0.05f)
                c.FillEllipse(38 + r * std::cos(a), 32 + r * std::sin(a), 2.4f, 2.4f, kGold);
        }
    });
    Icon(out, "IconMusic", [](Canvas& c) {
        c.FillEllipse(20, 48, 9, 7, kGold);
        c.FillEllipse(46, 42, 9, 7, kGold);
        c.FillRect(26, 12, 4, 36, kGold);
        c.FillRect(52, 8, 4, 34, kGold);
        c.FillPolygon({{26, 12}, {56, 6}, {56, 16}, {26, 22}}, kGold);
    });
}

ART_PAINTER("Menus/Cards") {
    {
        constexpr int W = 256, H = 400;
        Canvas c(W, H);
        Shade(c, [&](float x, float y) {
            float d = RoundBox(x - W / 2.f, y - H / 2.f, W / 2.f - 1, H / 2.f - 1, 18);
            if (d > 0) return Rgba{0, 0, 0, 0};
            if (d > -14) return Rim(d, 14, 1 - (x + y) / (W + H)).WithAlpha(Clamp(-d));
            float n = Noise::Fractal(x, y, 24, 3, 501);
            Rgba p = Mix(kStoneDark, kStone, 0.35f + 0.5f * n - 0.3f * (y / H));
            // A thin gold line a little inside the rim.
            if (d < -18 && d > -20.5f) p = Mix(p, kGold, 0.55f);
            return p.WithAlpha(1);
        });
        out.Png("Art/Menus/SlotCard", c);
    }
    {
        constexpr int W = 240, H = 300;
        Canvas c(W, H);
        Shade(c, [&](float x, float y) {
            // An arch: a half circle over a rectangle, with a glow from the floor.
            float cx = W / 2.f, top = 110;
            float dx = std::fabs(x - cx);
            bool inside = (y >= top && dx < 108 && y < H - 6) || std::hypot(x - cx, y - top) < 108;
            if (!inside) return Rgba{0, 0, 0, 0};
            float edge = y >= top ? 108 - dx : 108 - std::hypot(x - cx, y - top);
            edge = std::min(edge, H - 6 - y);
            if (edge < 8) return Mix(kOutline, kBronze, edge / 8 * 0.8f).WithAlpha(1);
            float glow = std::exp(-std::pow((y - (H - 40)) / 120, 2.f)) * std::exp(-std::pow(dx / 90, 2.f));
            Rgba p = Mix(Rgba::Hex(0x0a0c16), Rgba::Hex(0x3a2a3a), glow);
            p = Mix(p, Rgba::Hex(0xb87a3a), glow * 0.45f);
            return p.WithAlpha(1);
        });
        out.Png("Art/Menus/PortraitNiche", c);
    }
}

ART_PAINTER("Game/Achievements") {
    for (int n = 0; n <= 8; ++n) Badge(out, n);
}
