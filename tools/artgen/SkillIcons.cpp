// The skill icons of the skills page and the HUD: "Art/Skills/<class>/Skills_<n>" (96 x 96) and the
// templates "Skills/<class>/Skills_<n>" that show them. Each is a round bronze-rimmed medallion
// whose ground is the skill's element (fire orange, ice blue, arcane violet, blood red, holy gold,
// earth brown, death green) with one plain symbol on it, so two icons side by side never look alike.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Parallel.h"
#include "SpellArt.h"

namespace {
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Light;
using SpellArt::kPi;
// Side of the square canvas in pixels. Changing it alone does not rescale the icons, because C and
// many glyph coordinates are absolute pixels laid out for 96.
constexpr int kSize = 96;
// Centre of the canvas on both axes, kSize / 2. Here y grows downwards, so C - 6 lies above the
// centre.
constexpr float C = 48;

using Glyph = std::function<void(Canvas&)>;
// Recipe for one icon: a packed 0xRRGGBB ground colour and a function that paints the symbol over
// the finished medallion. The glyph runs after its factory has returned, so it may capture values
// but not references to the factory's parameters.
struct Icon {
    uint32_t ground;
    Glyph glyph;
};

// The rim comes from overpainting: radii 46, 44 and 40 leave a 2 pixel dark edge, a 4 pixel bronze
// band and a darker inner step around the ground.
void Medallion(Canvas& c, Rgba ground) {
    c.FillEllipse(C, C, 46, 46, Hex(0x5a3a18));
    c.FillEllipse(C, C, 44, 44, Hex(0xc89a48));
    c.FillEllipse(C, C, 40, 40, Hex(0x6a4a20));
    // Ten nested discs fake a domed gradient lit from the upper left. By k = 9 (f = 0.9) the
    // radius has shrunk from 38 to about 17.5 and the centre has moved by (-3.6, -5.4). Each disc
    // shrinks faster than it shifts, so it stays inside the one before.
    for (int k = 0; k < 10; ++k) {
        const float f = static_cast<float>(k) / 10;
        c.FillEllipse(C - 4 * f, C - 6 * f, 38 * (1 - f * 0.6f), 38 * (1 - f * 0.6f),
                      Rgba::Mix(Dark(ground, 0.5f), Light(ground, 0.15f), f));
    }
}

// (x, y) is the middle of the flame's base, and the tallest tongue reaches 26 * s above it. Only
// the outer shape takes col; the core is a fixed pale yellow.
void Flame(Canvas& c, float x, float y, float s, Rgba col) {
    c.FillPolygon({{x - 10 * s, y},
                   {x - 6 * s, y - 16 * s},
                   {x - 2 * s, y - 10 * s},
                   {x + 2 * s, y - 26 * s},
                   {x + 6 * s, y - 12 * s},
                   {x + 10 * s, y - 18 * s},
                   {x + 11 * s, y}},
                  col);
    c.FillPolygon({{x - 5 * s, y}, {x, y - 14 * s}, {x + 6 * s, y}}, Hex(0xfff0a0));
}
// The tail goes down first so the ball covers its near end. Its five discs step to the lower right
// from C + 6 to C + 26, while the radius falls from 9 to 3 and the alpha from 0.6 to 0.2.
void Ball(Canvas& c, Rgba col, bool tail) {
    if (tail)
        for (int k = 0; k < 5; ++k)
            c.FillEllipse(C + 6 + 5 * static_cast<float>(k), C + 6 + 5 * static_cast<float>(k),
                          9 - 1.5f * static_cast<float>(k), 9 - 1.5f * static_cast<float>(k),
                          col.WithAlpha(0.6f - 0.1f * static_cast<float>(k)));
    // Dark edge, body, then a highlight moved to the upper left, matching the light on the
    // medallion.
    c.FillEllipse(C - 4, C - 4, 17, 17, Dark(col, 0.8f));
    c.FillEllipse(C - 4, C - 4, 14, 14, col);
    c.FillEllipse(C - 8, C - 8, 6, 6, Light(col, 0.7f));
}
void Snowflake(Canvas& c, float x, float y, float r, Rgba col) {
    for (int k = 0; k < 3; ++k) {
        // Each line is a full diameter, so three angles over half a turn (0, 60 and 120 degrees)
        // give six arms.
        const float a = kPi * static_cast<float>(k) / 3;
        c.Line(x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 3, col);
    }
}
// Drawn at fixed coordinates. The 7 pixel dark line under the 4.5 pixel blade leaves an outline of
// 1.25 on each side, and the guard comes after the blade so that it crosses on top.
void Sword(Canvas& c, Rgba blade) {
    c.Line(30, 70, 66, 26, 7, Hex(0x303038));
    c.Line(30, 70, 66, 26, 4.5f, blade);
    c.Line(26, 58, 42, 74, 5, Hex(0xc8a048));
    c.Line(22, 78, 30, 70, 5, Hex(0x6a4020));
}
// The two ends must differ, since the direction is divided by its length. The head's tip lies 10
// pixels beyond (x1, y1), so callers need to leave room for it: from (24, 72) to (66, 30) the tip
// lands near (73, 23).
void Arrow(Canvas& c, float x0, float y0, float x1, float y1, Rgba head) {
    c.Line(x0, y0, x1, y1, 3, Hex(0x8a6a40));
    const float dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / l, uy = dy / l;
    // (-uy, ux) is the direction turned a quarter, which puts the head's back corners 6 pixels to
    // either side of the shaft.
    c.FillPolygon({{x1 + ux * 10, y1 + uy * 10}, {x1 - uy * 6, y1 + ux * 6}, {x1 + uy * 6, y1 - ux * 6}},
                  head);
    // Two feathers sweep back 4 pixels and out 6 from the tail, one on each side.
    c.Line(x0, y0, x0 - ux * 4 - uy * 6, y0 - uy * 4 + ux * 6, 2.5f, Hex(0xf0f0f0));
    c.Line(x0, y0, x0 - ux * 4 + uy * 6, y0 - uy * 4 - ux * 6, 2.5f, Hex(0xf0f0f0));
}
// The triangle's lower corners are about 16.5 from the circle's centre, just inside its radius of
// 17, so the two shapes join without a visible corner.
void Drop(Canvas& c, Rgba col) {
    c.FillPolygon({{C, 18}, {C + 16, 50}, {C - 16, 50}}, col);
    c.FillEllipse(C, 54, 17, 17, col);
    c.FillEllipse(C - 6, 50, 4, 6, Light(col, 0.6f));
}
// (x, y) is the centre of the cranium; the jaw reaches 16 * s below it. The tooth lines keep a
// width of 1.5 at every scale.
void Skull(Canvas& c, float x, float y, float s) {
    c.FillEllipse(x, y, 14 * s, 13 * s, Hex(0xeae4cc));
    c.FillRect(x - 8 * s, y + 6 * s, 16 * s, 10 * s, Hex(0xeae4cc));
    c.FillEllipse(x - 5 * s, y, 4 * s, 4 * s, Hex(0x102010));
    c.FillEllipse(x + 5 * s, y, 4 * s, 4 * s, Hex(0x102010));
    c.FillEllipse(x - 5 * s, y, 1.6f * s, 1.6f * s, Hex(0x60ff80));
    c.FillEllipse(x + 5 * s, y, 1.6f * s, 1.6f * s, Hex(0x60ff80));
    for (int k = -1; k <= 1; ++k)
        c.Line(x + 4 * s * static_cast<float>(k), y + 10 * s, x + 4 * s * static_cast<float>(k), y + 16 * s,
               1.5f, Hex(0x303030));
}
void UpArrow(Canvas& c, Rgba col) {
    c.FillPolygon({{C, 16}, {C + 22, 44}, {C + 9, 44}, {C + 9, 78}, {C - 9, 78}, {C - 9, 44}, {C - 22, 44}},
                  col);
    c.FillPolygon({{C, 24}, {C + 12, 40}, {C - 12, 40}}, Light(col, 0.5f));
}
void Star(Canvas& c, Rgba col) {
    std::vector<Pt> p;
    for (int k = 0; k < 10; ++k) {
        // Ten points 36 degrees apart alternate between radius 30 and 12, giving five spikes.
        // Starting at -kPi / 2 turns the first spike upwards.
        const float a = 2 * kPi * static_cast<float>(k) / 10 - kPi / 2, r = k % 2 ? 12.f : 30.f;
        p.push_back({C + r * std::cos(a), C + r * std::sin(a)});
    }
    c.FillPolygon(p, col);
    c.FillEllipse(C, C, 7, 7, Hex(0xffffff));
}
void Shield(Canvas& c, Rgba col) {
    // The darker outline shows as a border because the inner shape is inset by 5 pixels at the top
    // and sides and 7 at the bottom point.
    c.FillPolygon({{C - 24, 22}, {C + 24, 22}, {C + 22, 52}, {C, 78}, {C - 22, 52}}, Dark(col, 0.6f));
    c.FillPolygon({{C - 19, 27}, {C + 19, 27}, {C + 17, 50}, {C, 71}, {C - 17, 50}}, col);
    c.FillEllipse(C, 46, 8, 8, Hex(0xe0f0ff));
}

Icon FireBall() {
    return {0xb04010, [](Canvas& c) { Ball(c, Hex(0xff7a18), true); }};
}
Icon IceBall() {
    return {0x2a70b8, [](Canvas& c) {
                Ball(c, Hex(0x9ae0ff), true);
                Snowflake(c, C - 4, C - 4, 9, Hex(0xffffff));
            }};
}
Icon MagicUp() {
    return {0x5a2a90, [](Canvas& c) { Star(c, Hex(0xff5a6a)); }};
}
// The flames climb 4 pixels for every 20 to the right. The line beneath has the same slope and
// runs 2.4 pixels below each base, so the two must be changed together.
Icon FireWave() {
    return {0xc04a10, [](Canvas& c) {
                for (int k = 0; k < 3; ++k) {
                    const float x = 26 + 20 * static_cast<float>(k);
                    Flame(c, x, 72 - 4 * static_cast<float>(k), 0.9f, Hex(0xff7a20));
                }
                c.Line(18, 76, 78, 64, 4, Hex(0xffd060));
            }};
}
Icon LightningIcon() {
    return {0x203a78, [](Canvas& c) {
                c.FillPolygon({{C + 6, 14},
                               {C - 14, 52},
                               {C - 1, 52},
                               {C - 8, 82},
                               {C + 16, 40},
                               {C + 3, 40},
                               {C + 12, 14}},
                              Hex(0xfff6a0));
            }};
}
Icon IceRing() {
    return {0x2a80c0, [](Canvas& c) {
                SpellArt::GroundRing(c, C, C + 6, 30, 16, 6, Hex(0xc8f0ff));
                // The flakes sit on the ring because they repeat the centre and the radii 30 and
                // 16 passed to GroundRing.
                for (int k = 0; k < 6; ++k) {
                    const float a = 2 * kPi * static_cast<float>(k) / 6;
                    Snowflake(c, C + 30 * std::cos(a), C + 6 + 16 * std::sin(a), 5, Hex(0xffffff));
                }
            }};
}
Icon Healing() {
    return {0x2a8a3a, [](Canvas& c) {
                // Both pale bars come before both green ones, so the 3 pixel border follows the
                // outline of the cross and does not cut through its middle.
                c.FillRect(C - 9, 20, 18, 56, Hex(0xe8ffe8));
                c.FillRect(C - 28, 39, 56, 18, Hex(0xe8ffe8));
                c.FillRect(C - 6, 23, 12, 50, Hex(0x50e060));
                c.FillRect(C - 25, 42, 50, 12, Hex(0x50e060));
            }};
}
Icon ManaLeech() {
    return {0x1a3a80, [](Canvas& c) { Drop(c, Hex(0x4a8aff)); }};
}
Icon LifeLeech() {
    return {0x701018, [](Canvas& c) { Drop(c, Hex(0xe01828)); }};
}
Icon FireSword() {
    return {0xb84a10, [](Canvas& c) {
                // Flame first, so the sword stays readable in front of it.
                Flame(c, 52, 58, 1.1f, Hex(0xff7a20));
                Sword(c, Hex(0xffd8a0));
            }};
}
Icon Charge() {
    return {0x7a5a30, [](Canvas& c) {
                for (int k = 0; k < 3; ++k) {
                    const float x = 26 + 16 * static_cast<float>(k);
                    // A notched chevron. With a step of 16 each tip ends level with the next one's
                    // back corners, and the notch leaves a 6 pixel gap on the centre line.
                    c.FillPolygon({{x, 28}, {x + 16, C}, {x, 68}, {x + 6, C}}, Hex(0xffe0a0));
                }
            }};
}
Icon ManaBall() {
    return {0x202a90, [](Canvas& c) { Ball(c, Hex(0x6a70ff), true); }};
}
Icon PowerUp() {
    return {0xa07a10, [](Canvas& c) { UpArrow(c, Hex(0xffd030)); }};
}
Icon Zeal() {
    return {0x802020, [](Canvas& c) {
                for (int k = 0; k < 3; ++k) {
                    // Offsets of -14, 0 and 14 keep the three slashes parallel and centred.
                    const float o = 14 * static_cast<float>(k - 1);
                    c.Line(26 + o, 26, 60 + o, 72, 5, Hex(0xffffff));
                    c.Line(26 + o, 26, 60 + o, 72, 2, Hex(0xffb0a0));
                }
            }};
}
Icon Jump() {
    return {0x6a4a28, [](Canvas& c) {
                for (int k = 0; k < 12; ++k) {
                    // Dividing by 11 puts the twelve dots on both ends of the arc. The sine is
                    // zero or negative over this half turn, so the arc bulges upwards from y = 62
                    // to about 36.
                    const float a = kPi + kPi * static_cast<float>(k) / 11;
                    c.FillEllipse(C + 30 * std::cos(a) * -1, 62 + 26 * std::sin(a), 3, 3, Hex(0xffe0a0));
                }
                c.FillPolygon(
                    {{C - 26, 78}, {C - 16, 66}, {C - 4, 76}, {C + 8, 64}, {C + 20, 74}, {C + 28, 78}},
                    Hex(0x3a2410));
                UpArrow(c, Hex(0xe8c080).WithAlpha(0.9f));
            }};
}
Icon ManaShield() {
    return {0x204a80, [](Canvas& c) { Shield(c, Hex(0x70b0ff)); }};
}
// kind picks the layout: 0 one arrow, 1 three, 2 one across a disc, 3 eight pointing outwards. Any
// other value leaves the medallion bare.
Icon ArrowKind(uint32_t ground, uint32_t head, int kind) {
    return {ground, [head, kind](Canvas& c) {
                const Rgba h = Hex(head);
                if (kind == 0) Arrow(c, 24, 72, 66, 30, h);
                if (kind == 1) {  // three
                    Arrow(c, 22, 70, 64, 28, h);
                    Arrow(c, 20, 54, 70, 46, h);
                    Arrow(c, 36, 78, 48, 26, h);
                }
                if (kind == 2) {  // through a target
                    c.FillEllipse(C, C, 14, 14, Hex(0x5a2a18));
                    Arrow(c, 16, 78, 72, 22, h);
                }
                if (kind == 3)  // ring
                    for (int k = 0; k < 8; ++k) {
                        const float a = 2 * kPi * static_cast<float>(k) / 8;
                        // The shafts run from radius 10 to 26 and the tips add 10, ending at 36,
                        // just inside the ground's radius of 38.
                        Arrow(c, C + 10 * std::cos(a), C + 10 * std::sin(a), C + 26 * std::cos(a),
                              C + 26 * std::sin(a), h);
                    }
            }};
}
Icon RaiseSkeleton() {
    return {0x1a4a2a, [](Canvas& c) { Skull(c, C, 42, 1.5f); }};
}
Icon SummonMastery() {
    return {0x1a3a2a, [](Canvas& c) {
                Skull(c, 30, 50, 0.85f);
                Skull(c, 66, 50, 0.85f);
                // The larger middle skull comes last so that it overlaps the two behind it.
                Skull(c, C, 36, 1.0f);
            }};
}
Icon RaiseGolem() {
    return {0x4a4238, [](Canvas& c) {
                c.FillPolygon(
                    {{C - 22, 24}, {C + 20, 20}, {C + 26, 56}, {C + 10, 78}, {C - 14, 76}, {C - 26, 52}},
                    Hex(0x9a9488));
                c.Line(C - 10, 30, C + 4, 50, 2, Hex(0x60ff90));
                c.Line(C + 4, 50, C - 4, 70, 2, Hex(0x60ff90));
                c.FillEllipse(C - 8, 42, 4, 3, Hex(0x80ffa0));
                c.FillEllipse(C + 10, 42, 4, 3, Hex(0x80ffa0));
            }};
}

// Position matters: an icon's index in its list becomes the n of Skills_n, and the class name
// becomes the folder, so FireBall is Wizard/Skills_0. Reordering or inserting entries moves
// pictures to other skills.
std::vector<std::pair<std::string, std::vector<Icon>>> Classes() {
    return {
        {"Wizard",
         {FireBall(), IceBall(), MagicUp(), FireWave(), LightningIcon(), IceRing(), Healing(), ManaLeech()}},
        {"Warrior",
         {FireSword(), Charge(), ManaBall(), PowerUp(), Zeal(), Jump(), ManaShield(), LifeLeech()}},
        {"Archer",
         {ArrowKind(0xb84a10, 0xff7a20, 0), ArrowKind(0x2a70b8, 0xc0f0ff, 0),
          ArrowKind(0x5a5a30, 0xe0e0e0, 1), ArrowKind(0x6a3a20, 0xffe0a0, 2),
          ArrowKind(0x3a5a6a, 0xf0f0ff, 3), PowerUp(), ManaLeech(), LifeLeech()}},
        {"Necro",
         {RaiseSkeleton(), IceBall(), SummonMastery(), FireSword(), RaiseGolem(), IceRing(), ManaShield(),
          LifeLeech()}},
    };
}
}  // namespace

ART_PAINTER("ui/skill-icons") {
    const auto classes = Classes();
    for (const auto& entry : classes) {
        // Plain references: clang before 16 will not capture structured bindings in a lambda.
        const auto& classe = entry.first;
        const auto& icons = entry.second;
        ParallelFor(static_cast<int>(icons.size()), [&](int n) {
            const Icon& icon = icons[static_cast<size_t>(n)];
            Canvas c(kSize, kSize);
            // The canvas starts transparent, and the medallion's radius of 46 leaves the corners
            // and a 2 pixel margin clear. The glyph must follow the medallion, which would
            // otherwise paint over it.
            c.Fill({0, 0, 0, 0});
            Medallion(c, Hex(icon.ground));
            icon.glyph(c);
            // One stem serves the picture, the template and the sprite path inside the template,
            // which keeps the three in step.
            const std::string name = classe + "/Skills_" + std::to_string(n);
            out.Png("Art/Skills/" + name, c);
            // The JSON is joined by hand without escaping, so class names must not contain quotes
            // or backslashes.
            out.Text("Skills/" + name + ".prefab.json",
                     "{\"name\": \"Skills_" + std::to_string(n) +
                         "\", \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"Art/Skills/" +
                         name + "\", \"layer\": \"Menus\", \"order\": 15}]}\n");
        });
    }
}
