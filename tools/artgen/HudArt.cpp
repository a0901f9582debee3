// The in-game HUD's pictures, "Art/HUD/...", in the interface's style (night-blue stone in a bronze
// rim, gold for what matters), and the three effects its buttons create.
//   PauseBtn, LifeBtn, ManaBtn,        96 x 96   round stone buttons with their sign; each has a
//   InventoryBtn, SkillsBtn, TownBtn,             pushed twin "...Pressed", darker and sunk
//   CloseBtn
//   Bubble                             128 x 128  tutorial bubble, border 22: dark glass, gold rim
//   BubbleTailDown, BubbleTailUp       36 x 22    its tail
//   MapFrame                           200 x 200  the mini-map's frame, border 30
//   HeroDot                            16 x 16    the hero on the mini-map
//   MapExit, MapPortal, MapRedPortal   24 x 24    the mini-map's marks: the exit, a portal, the red portal
//   MarkAttack, MarkAura               96 x 96    the selected attack (ember corners) and aura (blue ring)
//   Plus, Full                         40 x 40    points to spend (gold +), bag full (red !)
//   Minion                             32 x 32    a skull beside the minion count
//   Biome0 .. Biome3                   56 x 56    dune and sun, tree, snowflake, volcano
//   Effect/Mana, TownPortal   sheets with controllers, gone at their last frame
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Canvas.h"
#include "Output.h"

namespace {
using ArtKit::Hex;
constexpr float kPi = ArtKit::kPi;

float Clamp(float v) {
    return std::clamp(v, 0.f, 1.f);
}

const Rgba kOutline = Hex(0x06060a);
const Rgba kBronzeDark = Hex(0x4a3018);
const Rgba kBronze = Hex(0x9a6a34);
const Rgba kGold = Hex(0xf2cc78);
const Rgba kStoneDark = Hex(0x101018);
const Rgba kStoneLight = Hex(0x3c3a4c);

// A round stone button: outline, a bronze ring lit from the upper left, a domed stone face (pushed:
// darker, lit from below, as a hollow).
Canvas RoundButton(int size, bool pressed, uint32_t seed) {
    Canvas c(size, size);
    const float cx = size / 2.f, cy = size / 2.f, R = size / 2.f - 3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
            if (d > R + 0.5f) continue;
            const float cover = Clamp(R + 0.5f - d);
            const float nx = d > 0 ? dx / d : 0, ny = d > 0 ? dy / d : 0;
            const float lit = Clamp(0.5f + 0.5f * (-nx * 0.6f - ny * 0.8f));
            Rgba p;
            if (d > R - 2) {
                p = kOutline;
            } else if (d > R - 10) {
                const float across = (R - 2 - d) / 8;
                const float round = std::sin(across * kPi);
                p = Rgba::Mix(kBronzeDark, kBronze, 0.3f + 0.7f * round);
                p = Rgba::Mix(p, kGold, Clamp((lit - 0.5f) * 2) * round * 0.8f);
            } else if (d > R - 11.5f) {
                p = kOutline;
            } else {
                const float n = Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 18, 3, seed);
                p = Rgba::Mix(kStoneDark, kStoneLight, 0.3f + 0.5f * n);
                // The dome: light toward the upper left, or the hollow's shadow there when pushed.
                const float dome = Clamp(1 - (dx + dy * 1.2f + R) / (2.4f * R));
                p = p.Scaled(pressed ? 0.55f + 0.35f * (1 - dome) : 0.75f + 0.6f * dome);
            }
            p.a = cover;
            c.Set(x, y, p);
        }
    return c;
}

// The signs, drawn over the button face at its centre (cx, cy), s = the face's half size.
void Flask(Canvas& c, float cx, float cy, float s, const Rgba& liquid) {
    c.FillRect(cx - s * 0.16f, cy - s * 0.62f, s * 0.32f, s * 0.34f, Hex(0xcfd8e0, 0.9f));
    c.FillRect(cx - s * 0.2f, cy - s * 0.74f, s * 0.4f, s * 0.14f, Hex(0x8a5a2a));
    c.FillEllipse(cx, cy + s * 0.16f, s * 0.5f, s * 0.5f, kOutline);
    c.FillEllipse(cx, cy + s * 0.16f, s * 0.44f, s * 0.44f, Hex(0xcfd8e0, 0.55f));
    c.FillEllipse(cx, cy + s * 0.24f, s * 0.38f, s * 0.34f, liquid);
    c.FillEllipse(cx - s * 0.14f, cy + s * 0.06f, s * 0.1f, s * 0.13f, Hex(0xffffff, 0.7f));
}

void PauseSign(Canvas& c, float cx, float cy, float s) {
    for (float x : {cx - s * 0.3f, cx + s * 0.1f}) {
        c.FillRect(x - 2, cy - s * 0.5f - 2, s * 0.22f + 4, s + 4, kOutline);
        c.FillRect(x, cy - s * 0.5f, s * 0.22f, s, kGold);
    }
}

void BagSign(Canvas& c, float cx, float cy, float s) {
    c.FillEllipse(cx, cy + s * 0.18f, s * 0.56f, s * 0.48f, kOutline);
    c.FillEllipse(cx, cy + s * 0.18f, s * 0.5f, s * 0.42f, Hex(0x8a5a30));
    c.FillPolygon({{cx - s * 0.26f, cy - s * 0.22f},
                   {cx + s * 0.26f, cy - s * 0.22f},
                   {cx + s * 0.14f, cy - s * 0.5f},
                   {cx - s * 0.14f, cy - s * 0.5f}},
                  Hex(0x8a5a30));
    c.Line(cx - s * 0.3f, cy - s * 0.2f, cx + s * 0.3f, cy - s * 0.2f, s * 0.12f, kGold);
    c.FillEllipse(cx - s * 0.18f, cy + s * 0.05f, s * 0.12f, s * 0.1f, Hex(0xc08a50, 0.8f));
}

void BookSign(Canvas& c, float cx, float cy, float s) {
    c.FillPolygon({{cx - s * 0.62f, cy - s * 0.36f},
                   {cx, cy - s * 0.24f},
                   {cx + s * 0.62f, cy - s * 0.36f},
                   {cx + s * 0.62f, cy + s * 0.44f},
                   {cx, cy + s * 0.56f},
                   {cx - s * 0.62f, cy + s * 0.44f}},
                  kOutline);
    c.FillPolygon({{cx - s * 0.54f, cy - s * 0.28f},
                   {cx - s * 0.03f, cy - s * 0.17f},
                   {cx - s * 0.03f, cy + s * 0.46f},
                   {cx - s * 0.54f, cy + s * 0.36f}},
                  Hex(0xeadcb8));
    c.FillPolygon({{cx + s * 0.03f, cy - s * 0.17f},
                   {cx + s * 0.54f, cy - s * 0.28f},
                   {cx + s * 0.54f, cy + s * 0.36f},
                   {cx + s * 0.03f, cy + s * 0.46f}},
                  Hex(0xdccca4));
    for (int k = 0; k < 3; ++k) {
        const float y = cy - s * 0.05f + static_cast<float>(k) * s * 0.16f;
        c.Line(cx - s * 0.44f, y, cx - s * 0.12f, y + s * 0.05f, 2, Hex(0x6a5a40));
        c.Line(cx + s * 0.12f, y + s * 0.05f, cx + s * 0.44f, y, 2, Hex(0x6a5a40));
    }
    // A gold star above the pages: the hero's skills.
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const float a = -kPi / 2 + kPi * static_cast<float>(k) / 5, r = (k % 2 ? 0.12f : 0.28f) * s;
        star.push_back({cx + r * std::cos(a), cy - s * 0.52f + r * std::sin(a)});
    }
    c.FillPolygon(star, kGold);
}

void PortalSign(Canvas& c, float cx, float cy, float s) {
    c.FillEllipse(cx, cy, s * 0.42f, s * 0.62f, kOutline);
    c.FillEllipse(cx, cy, s * 0.38f, s * 0.58f, Hex(0x1c3c8c));
    for (int k = 0; k < 4; ++k) {
        const float f = 1 - static_cast<float>(k) * 0.22f;
        c.FillEllipse(cx, cy + s * 0.04f * static_cast<float>(k), s * 0.34f * f, s * 0.52f * f,
                      Hex(k % 2 ? 0x3a7ae0 : 0x7ac0ff, 0.55f));
    }
    c.FillEllipse(cx, cy + s * 0.1f, s * 0.1f, s * 0.16f, Hex(0xe8f6ff));
}

void CloseSign(Canvas& c, float cx, float cy, float s) {
    for (float k : {1.f, -1.f}) {
        c.Line(cx - s * 0.4f, cy - s * 0.4f * k, cx + s * 0.4f, cy + s * 0.4f * k, s * 0.26f, kOutline);
        c.Line(cx - s * 0.38f, cy - s * 0.38f * k, cx + s * 0.38f, cy + s * 0.38f * k, s * 0.16f, kGold);
    }
}

// A nine-piece frame: a rounded box with a rim of `rim` pixels around a face of colour `face`.
Canvas Frame(int w, int h, float radius, float rim, const Rgba& face, const Rgba& rimColour) {
    Canvas c(w, h);
    const float hx = w / 2.f, hy = h / 2.f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float qx = std::fabs(x + 0.5f - hx) - hx + 1 + radius,
                        qy = std::fabs(y + 0.5f - hy) - hy + 1 + radius;
            const float d =
                std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
            if (d > 0.5f) continue;
            const float depth = -d;
            Rgba p = depth < 1.5f ? kOutline : depth < rim ? rimColour : face;
            if (depth >= 1.5f && depth < rim) {
                const float round = std::sin((depth - 1.5f) / std::max(1.f, rim - 1.5f) * kPi);
                p = Rgba::Mix(rimColour.Scaled(0.55f), rimColour, round);
            } else if (depth >= rim && depth < rim + 1.2f) {
                p = kOutline.WithAlpha(face.a);
            }
            p.a *= Clamp(0.5f - d);
            c.Set(x, y, p);
        }
    return c;
}

Canvas Badge(const Rgba& disc, bool plus) {
    Canvas c(40, 40);
    c.FillEllipse(20, 20, 18, 18, kOutline);
    c.FillEllipse(20, 20, 16, 16, disc);
    c.FillEllipse(16, 15, 7, 5, Hex(0xffffff, 0.35f));
    const Rgba mark = plus ? Hex(0x3a2410) : Hex(0xffffff);
    if (plus) {
        c.FillRect(17, 9, 6, 22, mark);
        c.FillRect(9, 17, 22, 6, mark);
    } else {
        c.FillRect(17, 8, 6, 16, mark);
        c.FillRect(17, 27, 6, 6, mark);
    }
    return c;
}

Canvas Skull(int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    c.FillEllipse(s / 2, s * 0.42f, s * 0.4f, s * 0.36f, kOutline);
    c.FillEllipse(s / 2, s * 0.42f, s * 0.34f, s * 0.3f, Hex(0xe8e2d0));
    c.FillRect(s * 0.32f, s * 0.6f, s * 0.36f, s * 0.24f, Hex(0xe8e2d0));
    c.FillEllipse(s * 0.37f, s * 0.44f, s * 0.09f, s * 0.1f, kOutline);
    c.FillEllipse(s * 0.63f, s * 0.44f, s * 0.09f, s * 0.1f, kOutline);
    for (int k = 0; k < 3; ++k)
        c.FillRect(s * (0.38f + 0.1f * static_cast<float>(k)), s * 0.7f, 1.5f, s * 0.14f, kOutline);
    return c;
}

Canvas BiomeEmblem(int biome) {
    Canvas c(56, 56);
    c.FillEllipse(28, 28, 26, 26, kOutline);
    const Rgba sky[4] = {Hex(0xe0a050), Hex(0x70b0e0), Hex(0xb0c8e0), Hex(0x602018)};
    c.FillEllipse(28, 28, 24, 24, sky[biome]);
    switch (biome) {
        case 0:  // a sun over the dunes
            c.FillEllipse(36, 20, 7, 7, Hex(0xfff0a0));
            c.FillEllipse(18, 48, 22, 14, Hex(0xd8a850));
            c.FillEllipse(40, 50, 20, 12, Hex(0xc89038));
            break;
        case 1:  // a tree on the grass
            c.FillEllipse(28, 48, 24, 12, Hex(0x4a9a3a));
            c.FillRect(26, 28, 5, 16, Hex(0x6a4424));
            c.FillEllipse(28, 24, 12, 11, Hex(0x3a8a2a));
            c.FillEllipse(24, 20, 6, 5, Hex(0x6ac04a));
            break;
        case 2:  // a snowflake
            for (int k = 0; k < 3; ++k) {
                const float a = kPi * static_cast<float>(k) / 3;
                c.Line(28 - 16 * std::cos(a), 28 - 16 * std::sin(a), 28 + 16 * std::cos(a),
                       28 + 16 * std::sin(a), 3.5f, Hex(0xffffff));
            }
            c.FillEllipse(28, 28, 4, 4, Hex(0xe0f0ff));
            break;
        default:  // a volcano with its fire
            c.FillPolygon({{6, 50}, {22, 22}, {34, 22}, {50, 50}}, Hex(0x3a2420));
            c.FillPolygon({{22, 22}, {28, 8}, {34, 22}}, Hex(0xff7a20, 0.9f));
            c.FillPolygon({{25, 22}, {28, 13}, {31, 22}}, Hex(0xffe060));
            c.Line(26, 24, 20, 40, 2.5f, Hex(0xff5a10));
            break;
    }
    return c;
}

// A gold-rimmed dark glass bubble, see-through enough to leave the game visible around its text.
Canvas BubbleFrame() {
    return Frame(128, 128, 16, 5, Hex(0x0c1428, 0.97f), kGold);
}

Canvas Tail(bool down) {
    Canvas c(36, 22);
    const float tip = down ? 21.f : 1.f, base = down ? 0.f : 22.f;
    c.FillPolygon({{0, base}, {36, base}, {18, tip}}, kGold);
    c.FillPolygon({{6, base}, {30, base}, {18, down ? tip - 5 : tip + 5}}, Hex(0x0c1428, 0.95f));
    return c;
}

Canvas Corners(const Rgba& col) {
    Canvas c(96, 96);
    for (int k = 0; k < 4; ++k) {
        const float x = k % 2 ? 90.f : 6.f, y = k / 2 ? 90.f : 6.f;
        const float sx = k % 2 ? -1.f : 1.f, sy = k / 2 ? -1.f : 1.f;
        c.Line(x, y, x + 26 * sx, y, 7, kOutline);
        c.Line(x, y, x, y + 26 * sy, 7, kOutline);
        c.Line(x, y, x + 24 * sx, y, 4, col);
        c.Line(x, y, x, y + 24 * sy, 4, col);
    }
    return c;
}

Canvas AuraRing() {
    Canvas c(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const float d = std::hypot(x + 0.5f - 48, y + 0.5f - 48);
            const float ring =
                std::exp(-std::pow((d - 42) / 2.6f, 2.f)) + 0.35f * std::exp(-std::pow((d - 42) / 6.f, 2.f));
            if (ring > 0.01f) c.Set(x, y, Hex(0x7ad0ff, Clamp(ring)));
        }
    return c;
}

// --- Skill icons: a rounded tile in the skill's element colour with its sign ---
enum class Sign {
    Ball,
    Sword,
    Charge,
    Star,
    Slashes,
    Jump,
    Shield,
    Leech,
    Arrow,
    MultiArrow,
    Pierce,
    RingArrow,
    Skull,
    Golem,
    Mastery,
    Wave,
    Bolt,
    Ring,
    Heal
};
struct Skill {
    Sign sign;
    uint32_t colour;
};

void ArrowShape(Canvas& c, float x0, float y0, float x1, float y1, const Rgba& col) {
    c.Line(x0, y0, x1, y1, 5, kOutline);
    c.Line(x0, y0, x1, y1, 3, Hex(0xe8dcc0));
    const float a = std::atan2(y1 - y0, x1 - x0);
    const Pt tip{x1 + 6 * std::cos(a), y1 + 6 * std::sin(a)};
    const Pt l{x1 - 6 * std::cos(a - 0.6f), y1 - 6 * std::sin(a - 0.6f)};
    const Pt r{x1 - 6 * std::cos(a + 0.6f), y1 - 6 * std::sin(a + 0.6f)};
    c.FillPolygon({tip, l, r}, col);
    c.Line(x0, y0, x0 - 6 * std::cos(a - 0.5f), y0 - 6 * std::sin(a - 0.5f), 3, col);
    c.Line(x0, y0, x0 - 6 * std::cos(a + 0.5f), y0 - 6 * std::sin(a + 0.5f), 3, col);
}

void SkillSign(Canvas& c, Sign sign, const Rgba& col) {
    const Rgba light = ArtKit::Light(col, 0.5f), white = Hex(0xffffff);
    switch (sign) {
        case Sign::Ball:
            c.FillEllipse(40, 40, 20, 20, kOutline);
            c.FillEllipse(40, 40, 18, 18, col);
            c.FillEllipse(40, 40, 11, 11, light);
            c.FillEllipse(35, 35, 5, 5, white.WithAlpha(0.8f));
            break;
        case Sign::Sword:
            c.Line(24, 56, 56, 22, 8, kOutline);
            c.Line(24, 56, 56, 22, 5, Hex(0xdfe6ee));
            c.Line(20, 46, 34, 60, 6, Hex(0x8a5a20));
            c.Line(56, 22, 60, 16, 5, light);
            c.FillEllipse(58, 20, 8, 8, col.WithAlpha(0.6f));
            break;
        case Sign::Charge:
            for (int k = 0; k < 3; ++k)
                c.Line(14, 28 + 12.f * static_cast<float>(k), 40, 28 + 12.f * static_cast<float>(k), 4,
                       light);
            c.FillPolygon({{40, 18}, {66, 40}, {40, 62}}, kOutline);
            c.FillPolygon({{43, 24}, {61, 40}, {43, 56}}, col);
            break;
        case Sign::Star:
        case Sign::Mastery: {
            std::vector<Pt> star;
            for (int k = 0; k < 10; ++k) {
                const float a = -kPi / 2 + kPi * static_cast<float>(k) / 5, r = k % 2 ? 10.f : 24.f;
                star.push_back({40 + r * std::cos(a), 42 + r * std::sin(a)});
            }
            c.FillPolygon(star, kOutline);
            for (auto& p : star) p = {40 + (p.x - 40) * 0.85f, 42 + (p.y - 42) * 0.85f};
            c.FillPolygon(star, light);
            if (sign == Sign::Mastery) {
                c.FillRect(54, 12, 6, 18, white);
                c.FillRect(48, 18, 18, 6, white);
            } else {
                c.FillPolygon({{40, 12}, {48, 22}, {32, 22}}, white);
            }
            break;
        }
        case Sign::Slashes:
            for (int k = 0; k < 3; ++k) {
                const float o = 12.f * static_cast<float>(k - 1);
                c.Line(22 + o, 60, 50 + o, 18, 6, kOutline);
                c.Line(22 + o, 60, 50 + o, 18, 3, light);
            }
            break;
        case Sign::Jump:
            for (int k = 0; k < 2; ++k) {
                const float y = 34 + 16.f * static_cast<float>(k);
                c.Line(22, y + 10, 40, y - 8, 7, kOutline);
                c.Line(40, y - 8, 58, y + 10, 7, kOutline);
                c.Line(22, y + 10, 40, y - 8, 4, light);
                c.Line(40, y - 8, 58, y + 10, 4, light);
            }
            break;
        case Sign::Shield:
            c.FillPolygon({{40, 14}, {62, 22}, {58, 46}, {40, 64}, {22, 46}, {18, 22}}, kOutline);
            c.FillPolygon({{40, 18}, {58, 25}, {55, 45}, {40, 60}, {25, 45}, {22, 25}}, col);
            c.FillPolygon({{40, 18}, {58, 25}, {55, 45}, {40, 60}}, light.WithAlpha(0.6f));
            break;
        case Sign::Leech:
            c.FillPolygon({{40, 12}, {56, 42}, {24, 42}}, kOutline);
            c.FillEllipse(40, 46, 17, 17, kOutline);
            c.FillPolygon({{40, 16}, {53, 42}, {27, 42}}, col);
            c.FillEllipse(40, 46, 14, 14, col);
            c.FillEllipse(35, 42, 4, 6, white.WithAlpha(0.6f));
            break;
        case Sign::Arrow:
            ArrowShape(c, 18, 60, 58, 20, col);
            c.FillEllipse(60, 18, 8, 8, col.WithAlpha(0.55f));
            break;
        case Sign::MultiArrow:
            ArrowShape(c, 20, 62, 40, 18, col);
            ArrowShape(c, 18, 58, 60, 28, col);
            ArrowShape(c, 22, 64, 62, 46, col);
            break;
        case Sign::Pierce:
            c.FillRect(36, 14, 8, 52, Hex(0x6a5040));
            ArrowShape(c, 12, 40, 66, 40, col);
            break;
        case Sign::RingArrow:
            for (int k = 0; k < 8; ++k) {
                const float a = 2 * kPi * static_cast<float>(k) / 8;
                ArrowShape(c, 40 + 8 * std::cos(a), 40 + 8 * std::sin(a), 40 + 22 * std::cos(a),
                           40 + 22 * std::sin(a), col);
            }
            break;
        case Sign::Skull: {
            Canvas s = Skull(48);
            c.Draw(s, 16, 14);
            c.FillEllipse(40, 66, 18, 5, col);
            break;
        }
        case Sign::Golem:
            c.FillRect(24, 26, 32, 32, kOutline);
            c.FillRect(27, 29, 26, 26, Hex(0x8a7050));
            c.FillRect(31, 14, 18, 16, kOutline);
            c.FillRect(33, 16, 14, 12, Hex(0x9a8060));
            c.FillRect(35, 20, 3, 3, Hex(0xff5020));
            c.FillRect(42, 20, 3, 3, Hex(0xff5020));
            c.FillRect(14, 30, 10, 22, Hex(0x7a6040));
            c.FillRect(56, 30, 10, 22, Hex(0x7a6040));
            break;
        case Sign::Wave:
            for (int k = 0; k < 3; ++k) {
                const float r = 12 + 9.f * static_cast<float>(k);
                for (int a = 0; a < 12; ++a) {
                    const float a0 = kPi * (1.1f + 0.8f * static_cast<float>(a) / 12),
                                a1 = kPi * (1.1f + 0.8f * static_cast<float>(a + 1) / 12);
                    c.Line(40 + r * std::cos(a0), 60 + r * std::sin(a0), 40 + r * std::cos(a1),
                           60 + r * std::sin(a1), 5, k == 1 ? light : col);
                }
            }
            break;
        case Sign::Bolt:
            c.FillPolygon({{46, 10}, {24, 44}, {38, 44}, {30, 70}, {58, 32}, {43, 32}, {52, 10}}, kOutline);
            c.FillPolygon({{45, 14}, {28, 41}, {41, 41}, {35, 62}, {53, 35}, {39, 35}, {48, 14}}, light);
            break;
        case Sign::Ring:
            for (int a = 0; a < 24; ++a) {
                const float a0 = 2 * kPi * static_cast<float>(a) / 24,
                            a1 = 2 * kPi * static_cast<float>(a + 1) / 24;
                c.Line(40 + 22 * std::cos(a0), 42 + 12 * std::sin(a0), 40 + 22 * std::cos(a1),
                       42 + 12 * std::sin(a1), 6, col);
            }
            for (int k = 0; k < 6; ++k) {
                const float a = 2 * kPi * static_cast<float>(k) / 6;
                const float x = 40 + 22 * std::cos(a), y = 42 + 12 * std::sin(a);
                c.FillPolygon({{x, y - 9}, {x + 3, y}, {x, y + 3}, {x - 3, y}}, light);
            }
            break;
        case Sign::Heal:
            c.FillRect(32, 16, 16, 48, kOutline);
            c.FillRect(16, 32, 48, 16, kOutline);
            c.FillRect(35, 19, 10, 42, light);
            c.FillRect(19, 35, 42, 10, light);
            break;
    }
}

Canvas SkillIcon(const Skill& s) {
    const Rgba col = Hex(s.colour);
    Canvas c = Frame(80, 80, 12, 4, ArtKit::Dark(col, 0.35f), kBronze);
    // A glow of the skill's colour behind its sign.
    for (int y = 6; y < 74; ++y)
        for (int x = 6; x < 74; ++x) {
            const float d = std::hypot(x - 40.f, y - 40.f) / 36;
            c.Blend(x, y, col, 0.45f * Clamp(1 - d));
        }
    SkillSign(c, s.sign, col);
    return c;
}

// --- The button effects ---
void WriteEffect(Output& out, const char* name, int frames, float fps,
                 const std::function<void(Canvas&, float)>& paint) {
    ArtKit::Sheet sheet(96, 128, 0.5f, 0.25f);
    ArtKit::Clip play{"Play", {}, fps, false, {}};
    for (int f = 0; f < frames; ++f) {
        Canvas c(96, 128);
        paint(c, static_cast<float>(f) / static_cast<float>(frames - 1));
        play.frames.push_back(sheet.Add(std::move(c)));
    }
    play.events = {{frames - 1, "Destroy"}};
    const std::string path = std::string("Art/Effect/") + name;
    sheet.Write(out, path);
    out.Text(std::string("Animation/Effect/") + name + ".anim.json",
             ArtKit::Controller(path, "Play", {play}));
}

// Sparkles rising around the hero in a colour: a potion drunk.
void Rising(Canvas& c, float t, const Rgba& col) {
    const float a = 1 - t;
    for (int k = 0; k < 14; ++k) {
        const float ph = std::fmod(t * 1.4f + static_cast<float>(k) * 0.13f, 1.f);
        const float x = 48 + 30 * std::sin(static_cast<float>(k) * 2.4f + t * 3);
        const float y = 110 - ph * 90;
        const float r = 2.5f + 2 * (1 - ph);
        c.FillEllipse(x, y, r * 2, r * 2, col.WithAlpha(0.3f * a));
        c.FillEllipse(x, y, r, r, ArtKit::Light(col, 0.6f).WithAlpha(a));
    }
    c.FillEllipse(48, 104, 36 * (0.6f + 0.4f * t), 10 * (0.6f + 0.4f * t), col.WithAlpha(0.35f * a));
}
}  // namespace

ART_PAINTER("Art/HUD") {
    struct ButtonSign {
        const char* name;
        void (*draw)(Canvas&, float, float, float);
    };
    const ButtonSign signs[] = {
        {"PauseBtn", PauseSign},
        {"LifeBtn", [](Canvas& c, float x, float y, float s) { Flask(c, x, y, s, Hex(0xd02020)); }},
        {"ManaBtn", [](Canvas& c, float x, float y, float s) { Flask(c, x, y, s, Hex(0x2a5ae8)); }},
        {"InventoryBtn", BagSign},
        {"SkillsBtn", BookSign},
        {"TownBtn", PortalSign},
        {"CloseBtn", CloseSign},
    };
    uint32_t seed = 300;
    for (const ButtonSign& s : signs) {
        for (bool pressed : {false, true}) {
            Canvas c = RoundButton(96, pressed, seed);
            Canvas sign(96, 96);
            s.draw(sign, 48, 48 + (pressed ? 2.f : 0.f), 30);
            if (pressed)
                for (int y = 0; y < 96; ++y)
                    for (int x = 0; x < 96; ++x) {
                        Rgba p = sign.Get(x, y);
                        sign.Set(x, y, {p.r * 0.75f, p.g * 0.75f, p.b * 0.75f, p.a});
                    }
            c.Draw(sign, 0, 0);
            out.Png(std::string("Art/HUD/") + s.name + (pressed ? "Pressed" : ""), c);
        }
        ++seed;
    }
    out.Png("Art/HUD/Bubble", BubbleFrame());
    out.Png("Art/HUD/BubbleTailDown", Tail(true));
    out.Png("Art/HUD/BubbleTailUp", Tail(false));
    out.Png("Art/HUD/MapFrame", Frame(200, 200, 26, 14, Hex(0x07080e), kBronze));
    // The mini-map's marks, 24 x 24, each readable at a glance on the dark map: the exit a green
    // lozenge with a white downward chevron (the way on), a portal a glowing ring in its colour.
    {
        Canvas exit(24, 24);
        exit.FillPolygon({{12, 0.5f}, {23.5f, 12}, {12, 23.5f}, {0.5f, 12}}, kOutline);
        exit.FillPolygon({{12, 2.5f}, {21.5f, 12}, {12, 21.5f}, {2.5f, 12}}, Hex(0x38d060));
        exit.FillPolygon({{12, 5}, {19, 12}, {12, 19}, {5, 12}}, Hex(0x1f8a3a));
        exit.Line(7.5f, 9.5f, 12, 14.5f, 2.4f, Hex(0xffffff));
        exit.Line(12, 14.5f, 16.5f, 9.5f, 2.4f, Hex(0xffffff));
        out.Png("Art/HUD/MapExit", exit);
        const auto ring = [](uint32_t glow, uint32_t core) {
            Canvas c(24, 24);
            c.FillEllipse(12, 12, 11.5f, 11.5f, Hex(glow, 0.45f));
            c.FillEllipse(12, 12, 9.5f, 9.5f, kOutline);
            c.FillEllipse(12, 12, 8, 8, Hex(glow));
            c.FillEllipse(12, 12, 5, 5, Hex(core));
            c.FillEllipse(10.5f, 10.5f, 2, 2, Hex(0xffffff, 0.9f));
            return c;
        };
        out.Png("Art/HUD/MapPortal", ring(0x3a8aff, 0x0a1a50));
        out.Png("Art/HUD/MapRedPortal", ring(0xff3a30, 0x500a0a));
    }
    Canvas dot(16, 16);
    // Pale gold, so the hero is never taken for the red portal's mark beside him.
    dot.FillEllipse(8, 8, 7.5f, 7.5f, Hex(0xfff0a0, 0.55f));
    dot.FillEllipse(8, 8, 5, 5, kOutline);
    dot.FillEllipse(8, 8, 3.8f, 3.8f, Hex(0xffd040));
    dot.FillEllipse(7, 7, 1.6f, 1.6f, Hex(0xffffff));
    out.Png("Art/HUD/HeroDot", dot);
    out.Png("Art/HUD/MarkAttack", Corners(Hex(0xff7a28)));
    out.Png("Art/HUD/MarkAura", AuraRing());
    out.Png("Art/HUD/Plus", Badge(kGold, true));
    out.Png("Art/HUD/Full", Badge(Hex(0xd02828), false));
    out.Png("Art/HUD/Minion", Skull(32));
    for (int b = 0; b < 4; ++b) out.Png("Art/HUD/Biome" + std::to_string(b), BiomeEmblem(b));
}

ART_PAINTER("Skills") {
    using S = ::Sign;
    const uint32_t fire = 0xff6a20, ice = 0x6ac0ff, arcane = 0xb070ff, bolt = 0xffe040, life = 0xe02838,
                   mana = 0x3a6aff, steel = 0xa8b0c0, holy = 0xffd060, necro = 0x70e070, earth = 0xa08050;
    const std::pair<const char*, std::vector<Skill>> classes[] = {
        {"Wizard",
         {{S::Ball, fire},
          {S::Ball, ice},
          {S::Star, arcane},
          {S::Wave, fire},
          {S::Bolt, bolt},
          {S::Ring, ice},
          {S::Heal, necro},
          {S::Leech, mana}}},
        {"Warrior",
         {{S::Sword, fire},
          {S::Charge, steel},
          {S::Ball, mana},
          {S::Star, holy},
          {S::Slashes, life},
          {S::Jump, steel},
          {S::Shield, mana},
          {S::Leech, life}}},
        {"Archer",
         {{S::Arrow, fire},
          {S::Arrow, ice},
          {S::MultiArrow, steel},
          {S::Pierce, arcane},
          {S::RingArrow, bolt},
          {S::Star, holy},
          {S::Leech, mana},
          {S::Leech, life}}},
        {"Necro",
         {{S::Skull, necro},
          {S::Ball, ice},
          {S::Mastery, arcane},
          {S::Sword, fire},
          {S::Golem, earth},
          {S::Ring, ice},
          {S::Shield, mana},
          {S::Leech, life}}},
    };
    for (const auto& [classe, skills] : classes)
        for (size_t i = 0; i < skills.size(); ++i)
            out.Png(std::string("Skills/") + classe + "/Skills_" + std::to_string(i), SkillIcon(skills[i]));
}

ART_PAINTER("actors/hud-effects") {
    // "Effect/Healing" is the healing spell's (SpellEffects.cpp): a life potion shows the same.
    WriteEffect(out, "Mana", 14, 18, [](Canvas& c, float t) { Rising(c, t, Hex(0x4a8aff)); });
    WriteEffect(out, "TownPortal", 18, 18, [](Canvas& c, float t) {
        // A portal opening round the hero: a blue oval that grows, turns and fades.
        const float a = t < 0.7f ? 1 : (1 - t) / 0.3f;
        const float g = std::min(1.f, t * 2.5f);
        for (int k = 0; k < 5; ++k) {
            const float f = 1 - static_cast<float>(k) * 0.16f;
            c.FillEllipse(48, 64, 40 * g * f, 58 * g * f, Hex(k % 2 ? 0x2a5ad0 : 0x8ac8ff, 0.35f * a));
        }
        for (int k = 0; k < 10; ++k) {
            const float ang = 2 * kPi * (static_cast<float>(k) / 10 + t * 1.5f);
            c.FillEllipse(48 + 36 * g * std::cos(ang), 64 + 52 * g * std::sin(ang), 3, 3, Hex(0xe8f6ff, a));
        }
    });
}
