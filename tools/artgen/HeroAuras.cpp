// The hero's six auras and the minions' dark circle, each with a shape of its own so that a glance
// tells them apart (colour alone would not, on a busy red floor): spell power a crimson ring of
// turning runes, mana leech blue motes drawn in toward the hero, mana shield a pale blue dome over
// him, damage a golden ring of outward blades, life leech blood bubbles rising, holy a column of
// white-gold light; the minions' circle dark violet smoke with green sparks. Loops on the ground
// under the actor, 100 pixels per unit.
#include <cmath>
#include <vector>

#include "Parallel.h"
#include "SpellArt.h"

namespace {
using ArtKit::Hex;
using SpellArt::GroundRing;
using SpellArt::kPi;

float Cos(float a) {
    return std::cos(a);
}
float Sin(float a) {
    return std::sin(a);
}

// Builds the table of loops. Each entry's lambda captures nothing and draws a whole frame from the
// canvas and t alone, so frames do not depend on one another. Positions are plain pixels tied to
// the size given in the same entry (56, 32 is the middle of 112 x 64), so changing a size means
// moving the drawing too.
std::vector<SpellArt::Fx> Auras() {
    std::vector<SpellArt::Fx> v;
    v.push_back({"RedCircle", 112, 64, 12, 10, true, 0.5f, [](Canvas& c, float t) {
                     const Rgba red = Hex(0xff2a3a);
                     c.FillEllipse(56, 32, 46, 24, red.WithAlpha(0.14f));
                     GroundRing(c, 56, 32, 48, 25, 3, red.WithAlpha(0.9f));
                     GroundRing(c, 56, 32, 36, 19, 1.6f, Hex(0xff8080, 0.8f));
                     // Eight runes turning between the two rings.
                     for (int k = 0; k < 8; ++k) {
                         // As t runs from 0 to 1 the ring turns by only an eighth of a circle,
                         // which puts each rune where the next one began. The runes are identical
                         // and stay upright, so the loop closes without a jump.
                         const float a = 2 * kPi * (static_cast<float>(k) / 8 + t / 8);
                         const float x = 56 + 42 * Cos(a), y = 32 + 22 * Sin(a);
                         c.Line(x - 3, y - 3, x + 3, y + 3, 2, Hex(0xffd0d0));
                         c.Line(x + 3, y - 3, x, y + 4, 2, Hex(0xffd0d0));
                     }
                 }});
    v.push_back({"BlueCircle", 112, 64, 12, 10, true, 0.5f, [](Canvas& c, float t) {
                     const Rgba blue = Hex(0x3a90ff);
                     GroundRing(c, 56, 32, 48, 25, 2.5f, blue.WithAlpha(0.8f));
                     // Motes spiralling in from the ring to the hero's feet.
                     for (int k = 0; k < 10; ++k) {
                         // Each mote runs the same path a tenth of a loop apart; fmod wraps it
                         // back to the start, so k = 3 at t = 0.8 gives 0.1.
                         const float ph = std::fmod(t + static_cast<float>(k) / 10, 1.f);
                         // Steps of 0.37 turn scatter the starting points round the ring, and ph
                         // adds half a turn on the way in, which bends the path into a spiral.
                         const float a = 2 * kPi * (static_cast<float>(k) * 0.37f + ph * 0.5f);
                         const float r = 1 - ph;
                         SpellArt::Glow(c, 56 + 46 * r * Cos(a), 32 + 24 * r * Sin(a), 2.2f,
                                        Hex(0x9ad4ff, 0.4f + 0.6f * ph));
                     }
                 }});
    v.push_back({"Shield", 112, 140, 12, 10, true, 0.29f, [](Canvas& c, float t) {
                     // A dome round the hero's body, its rim sheen turning.
                     const float cx = 56, cy = 70;
                     c.FillEllipse(cx, cy, 46, 62, Hex(0x80c8ff, 0.16f));
                     // Three nested outlines, each 6% of full size smaller and fainter than the
                     // last (alpha 0.55, 0.40, 0.25), give the dome a soft inner edge.
                     for (int k = 0; k < 3; ++k) {
                         const float s = 1 - 0.06f * static_cast<float>(k);
                         GroundRing(c, cx, cy, 46 * s, 62 * s, 1.6f,
                                    Hex(0xb8e4ff, 0.55f - 0.15f * static_cast<float>(k)));
                     }
                     for (int k = 0; k < 5; ++k) {
                         // Five upright bars circle the dome once per loop. The cosine gives the
                         // sideways position and the sine stands in for depth, so a bar is
                         // brightest (0.6) at one crossing of the middle and dimmest (0.25) at the
                         // opposite one.
                         const float a = 2 * kPi * (t + static_cast<float>(k) / 5);
                         const float x = cx + 40 * Cos(a);
                         const float alpha = 0.25f + 0.35f * (0.5f + 0.5f * Sin(a));
                         c.Line(x, cy - 50, x, cy + 50, 2, Hex(0xe0f4ff, alpha));
                     }
                     GroundRing(c, cx, cy + 52, 40, 10, 2.5f, Hex(0x80c8ff, 0.8f));
                 }});
    v.push_back(
        {"YellowCircle", 112, 72, 12, 10, true, 0.5f, [](Canvas& c, float t) {
             const Rgba gold = Hex(0xffc820);
             const float cx = 56, cy = 36;
             c.FillEllipse(cx, cy, 42, 22, gold.WithAlpha(0.15f));
             GroundRing(c, cx, cy, 40, 21, 3, gold.WithAlpha(0.95f));
             // Blades pointing out, pulsing outward.
             const float out = 4 + 4 * Sin(2 * kPi * t);
             // The blades keep their angles and only change length: out swings between 0 and 8, so
             // tips reach 50 to 58 across but 27 to 31 down, the halved share keeping the ring's
             // flattened look.
             for (int k = 0; k < 12; ++k) {
                 const float a = 2 * kPi * static_cast<float>(k) / 12;
                 const float x0 = cx + 40 * Cos(a), y0 = cy + 21 * Sin(a);
                 const float x1 = cx + (50 + out) * Cos(a), y1 = cy + (27 + out / 2) * Sin(a);
                 // Half the blade's base, laid along the ring's tangent and squashed in y like the
                 // ring. At a = 0 it is (0, 1.6), so the base stands upright and the tip points
                 // right.
                 const float px = -Sin(a) * 3, py = Cos(a) * 1.6f;
                 c.FillPolygon({{x0 + px, y0 + py}, {x1, y1}, {x0 - px, y0 - py}}, Hex(0xfff080, 0.9f));
             }
         }});
    v.push_back({"RedBubbles", 112, 96, 12, 10, true, 0.3f, [](Canvas& c, float t) {
                     const float cx = 56, cy = 68;
                     GroundRing(c, cx, cy, 40, 20, 2, Hex(0x9a0a1a, 0.7f));
                     for (int k = 0; k < 12; ++k) {
                         const float ph = std::fmod(t + static_cast<float>(k) / 12, 1.f);
                         // Sines of k scatter the bubbles in fixed places without a random source,
                         // so each frame finds the same bubble on the same track; the ph term adds
                         // a small sideways wobble.
                         const float x = cx + 36 * Sin(static_cast<float>(k) * 2.3f) + 3 * Sin(ph * 9);
                         const float y = cy + 10 * Cos(static_cast<float>(k) * 1.7f) - ph * 60;
                         const float r = 2.5f + 2.5f * ph;
                         // Alpha reaches zero as ph reaches 1, which hides the jump from the top
                         // back to the ring. Bubble 0 starts at y = 78 and is gone by y = 18,
                         // having doubled its radius from 2.5 to 5.
                         c.FillEllipse(x, y, r, r, Hex(0xd01020, 0.85f * (1 - ph)));
                         c.FillEllipse(x - r * 0.35f, y - r * 0.35f, r * 0.35f, r * 0.35f,
                                       Hex(0xffa0a0, 1 - ph));
                     }
                 }});
    v.push_back({"HolyAura", 112, 160, 12, 10, true, 0.2f, [](Canvas& c, float t) {
                     const float cx = 56, cy = 128;
                     GroundRing(c, cx, cy, 44, 22, 3, Hex(0xfff4b0, 0.9f));
                     for (int k = 0; k < 9; ++k) {
                         // Nine beams, 9 pixels apart from x = 20 to 92, stay in place; each runs
                         // 0.13 of a turn ahead of its left neighbour, so the brightness sweeps
                         // across them instead of blinking together.
                         const float x = cx - 36 + 9 * static_cast<float>(k);
                         const float a =
                             0.25f +
                             0.3f * (0.5f + 0.5f * Sin(2 * kPi * (t + static_cast<float>(k) * 0.13f)));
                         c.FillRect(x - 2, 10, 4, cy - 10, Hex(0xfff8d0, a * 0.6f));
                     }
                     for (int k = 0; k < 6; ++k) {
                         // Sparks climb 110 pixels in staggered turns and fade to nothing at the
                         // top, so their return to the ground is not seen.
                         const float ph = std::fmod(t + static_cast<float>(k) / 6, 1.f);
                         SpellArt::Glow(c, cx - 30 + 12 * static_cast<float>(k), cy - ph * 110, 2,
                                        Hex(0xffffff, 1 - ph));
                     }
                 }});
    v.push_back({"BlackCircle", 96, 56, 12, 10, true, 0.5f, [](Canvas& c, float t) {
                     const float cx = 48, cy = 28;
                     for (int k = 0; k < 14; ++k) {
                         const float a = 2 * kPi * (static_cast<float>(k) / 14 + t / 14);
                         // The offset of k radians makes the puffs swell out of step, between 2
                         // and 6 pixels high in radius, so the smoke looks uneven.
                         const float r = 4 + 2 * Sin(2 * kPi * t + static_cast<float>(k));
                         c.FillEllipse(cx + 38 * Cos(a), cy + 19 * Sin(a), r * 1.6f, r, Hex(0x2a1038, 0.55f));
                     }
                     GroundRing(c, cx, cy, 38, 19, 2, Hex(0x402058, 0.8f));
                     for (int k = 0; k < 4; ++k) {
                         // The minus sign sends the sparks round against the smoke. A quarter turn
                         // per loop brings each of the four to the next one's place, and being
                         // drawn last they stay above smoke and ring.
                         const float a = 2 * kPi * (static_cast<float>(k) / 4 - t / 4);
                         SpellArt::Glow(c, cx + 38 * Cos(a), cy + 19 * Sin(a), 1.6f, Hex(0x60ff80, 0.9f));
                     }
                 }});
    return v;
}
}  // namespace

ART_PAINTER("actors/hero-auras") {
    const auto auras = Auras();
    // The tasks share auras by reference; it is const and each index reads just its own entry.
    ParallelFor(static_cast<int>(auras.size()),
                [&](int i) { SpellArt::Write(out, auras[static_cast<size_t>(i)]); });
}
