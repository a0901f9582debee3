// What the hero shows while a spell is armed: the warrior's mana ball (a blue rune circle at his
// feet, blue motes spiralling up him), his jump (the ground cracking, stones lifting), the wizard's
// lightning (white-blue arcs crackling round him over an electric ring) and healing (green crosses
// and sparks rising). One-shot sheets of about a second; the projectiles themselves are
// Projectiles.cpp.
#include <cmath>
#include <vector>

#include "Parallel.h"
#include "SpellArt.h"

namespace {
using ArtKit::Hex;
using SpellArt::GroundRing;
using SpellArt::Half;
using SpellArt::kPi;

// Full strength up to t = 0.8, then a straight drop: 0.5 at t = 0.9 and 0 at t = 1. The painters
// below multiply their alphas by it, so a one-shot is already invisible on the frame that removes
// it.
float Fade(float t) {
    return t < 0.8f ? 1.f : (1 - t) * 5;
}

// The lambdas capture nothing and work from t alone, so a frame looks the same whatever order the
// sheets are painted in. Canvas y grows downward, and pivotY is measured from the bottom: 0.1 of a
// 140 pixel sheet puts the pivot at y = 126.
std::vector<SpellArt::Fx> Effects() {
    std::vector<SpellArt::Fx> v;
    v.push_back({"BlueMagic-Bottom", 128, 72, 16, 14, false, 0.5f, [](Canvas& c, float t) {
                     // The circle opens from nothing to full size by t = 1/3, which is frame 5 of
                     // 16.
                     const float a = Fade(t), g = std::min(1.f, t * 3);
                     const float cx = 64, cy = 36, rx = 54 * g, ry = 28 * g;
                     c.FillEllipse(cx, cy, rx, ry, Hex(0x2040ff, 0.18f * a));
                     GroundRing(c, cx, cy, rx, ry, 3, Hex(0x4a70ff, 0.95f * a));
                     GroundRing(c, cx, cy, rx * 0.72f, ry * 0.72f, 1.5f, Hex(0x9ab0ff, 0.9f * a));
                     // A six-pointed star turning inside.
                     for (int k = 0; k < 6; ++k) {
                         // Each point is joined to the one two places on (120 degrees), so the six
                         // strokes form two interlaced triangles. The star makes a quarter turn
                         // over the clip.
                         const float a0 = 2 * kPi * (static_cast<float>(k) / 6 + t * 0.25f);
                         const float a1 = a0 + 2 * kPi * 2 / 6;
                         c.Line(cx + rx * 0.72f * std::cos(a0), cy + ry * 0.72f * std::sin(a0),
                                cx + rx * 0.72f * std::cos(a1), cy + ry * 0.72f * std::sin(a1), 1.6f,
                                Hex(0xc0d0ff, 0.85f * a));
                     }
                 }});
    v.push_back({"BlueMagic-Top", 96, 140, 16, 14, false, 0.1f, [](Canvas& c, float t) {
                     const float a = Fade(t);
                     for (int k = 0; k < 14; ++k) {
                         // The motes share one climb, staggered by 1/14 and wrapped, so some are
                         // at every height from the first frame. Mote 7 at t = 0.5 has 0.75 + 0.5
                         // = 1.25, which wraps to 0.25: a quarter of the way up.
                         const float ph = std::fmod(t * 1.5f + static_cast<float>(k) / 14, 1.f);
                         const float ang = 2 * kPi * (ph * 1.5f + static_cast<float>(k) * 0.31f);
                         // The spiral narrows from a radius of 30 to 15 as a mote climbs; the
                         // small sine term in y tilts its orbit to suit the isometric view.
                         const float x = 48 + 30 * (1 - ph * 0.5f) * std::cos(ang);
                         const float y = 126 - ph * 110 + 6 * std::sin(ang);
                         c.Line(x, y, x, y + 8, 1.5f, Hex(0x6a8aff, 0.5f * a));
                         SpellArt::Glow(c, x, y, 2.4f, Hex(0x8aa8ff, a * (1 - ph * 0.5f)));
                     }
                 }});
    v.push_back(
        {"Earth", 140, 100, 14, 14, false, 0.5f, [](Canvas& c, float t) {
             const float a = Fade(t);
             const float cx = 70, cy = 84;  // the hero's feet, 0.35 below the effect's centre
             // Cracks running out over the floor.
             for (int k = 0; k < 7; ++k) {
                 const float ang = 2 * kPi * static_cast<float>(k) / 7 + 0.4f;
                 // Cracks reach full length at t = 0.4. The sine gives each its own length between
                 // 30 and 50 pixels, fixed by k so it does not jitter from frame to frame.
                 const float len = std::min(1.f, t * 2.5f) * (40 + 10 * std::sin(static_cast<float>(k) * 3));
                 float x = cx, y = cy;
                 for (int s = 1; s <= 4; ++s) {
                     const float f = static_cast<float>(s) / 4;
                     // Alternate joints step 3 pixels right and left, which makes the crack
                     // jagged; the y below is halved to lay it flat on the floor.
                     const float nx = cx + len * f * std::cos(ang) + ((s % 2) ? 3.f : -3.f);
                     const float ny = cy + len * f * 0.5f * std::sin(ang);
                     c.Line(x, y, nx, ny, 2.5f - f, Hex(0x2a1a0a, 0.9f * a));
                     x = nx, y = ny;
                 }
             }
             c.FillEllipse(cx, cy, 50 * std::min(1.f, t * 2), 12, Hex(0xa08050, 0.3f * a));
             // Stones thrown up and falling back.
             for (int k = 0; k < 9; ++k) {
                 const float ang = 2 * kPi * static_cast<float>(k) / 9;
                 const float r = 14 + 34 * t;
                 // 4t(1 - t) is a parabola that is 0 at both ends and 1 at t = 0.5, so stones
                 // leave the ground and land again within the clip. The last factor varies the
                 // peak by stone: stone 0 rises 60 * 0.6 = 36 pixels.
                 const float h = 60 * t * (1 - t) * 4 * (0.6f + 0.4f * std::sin(static_cast<float>(k) * 2));
                 const float x = cx + r * std::cos(ang), y = cy + r * 0.45f * std::sin(ang) - h;
                 c.FillPolygon({{x - 4, y}, {x, y - 5}, {x + 5, y - 1}, {x + 2, y + 4}}, Hex(0x8a6a48, a));
                 c.Line(x - 3, y - 1, x + 1, y - 4, 1, Hex(0xc0a070, a));
             }
         }});
    v.push_back({"Lightning-Bottom", 128, 72, 16, 16, false, 0.5f, [](Canvas& c, float t) {
                     const float a = Fade(t);
                     const float cx = 64, cy = 36;
                     c.FillEllipse(cx, cy, 50, 26, Hex(0x80c0ff, 0.15f * a));
                     GroundRing(c, cx, cy, 50, 26, 2.5f, Hex(0xd0ecff, 0.9f * a));
                     // t advances by 1/15 a frame, so t * 16 truncates to a new number on each of
                     // the 16 frames and the arcs are redrawn with new kinks every time.
                     const uint32_t seed = static_cast<uint32_t>(t * 16);
                     for (int k = 0; k < 8; ++k) {
                         const float a0 = 2 * kPi * static_cast<float>(k) / 8;
                         // Eight seeds are set aside per frame, one for each bolt: frame 3, bolt 2
                         // uses 3 * 8 + 2 = 26. Keep the multiplier at least as large as the bolt
                         // count, or neighbouring frames would share shapes.
                         SpellArt::Bolt(c, cx + 18 * std::cos(a0), cy + 9 * std::sin(a0),
                                        cx + 52 * std::cos(a0), cy + 27 * std::sin(a0), 1.5f,
                                        Hex(0xe8f6ff, a), seed * 8 + static_cast<uint32_t>(k));
                     }
                 }});
    v.push_back({"Lightning-Top", 112, 140, 16, 16, false, 0.1f, [](Canvas& c, float t) {
                     const float a = Fade(t);
                     // The offset of 97 keeps the seeds used here above those of the ring's bolts,
                     // so the two sheets do not repeat each other's kinks.
                     const uint32_t seed = 97 + static_cast<uint32_t>(t * 16);
                     // Arcs leaping round the body and from the raised hands.
                     for (int k = 0; k < 5; ++k) {
                         const float y0 = 120 - 20 * static_cast<float>(k);
                         // Even arcs cross from left to right and odd ones from right to left,
                         // each ending 22 pixels higher than it starts.
                         const float side = k % 2 ? 1.f : -1.f;
                         SpellArt::Bolt(c, 56 + 30 * side, y0, 56 - 26 * side, y0 - 22, 1.4f,
                                        Hex(0xc8e8ff, a * 0.9f), seed * 5 + static_cast<uint32_t>(k));
                     }
                     SpellArt::Bolt(c, 40, 40, 56, 4, 2, Hex(0xffffff, a), seed * 3);
                     SpellArt::Bolt(c, 72, 40, 56, 4, 2, Hex(0xffffff, a), seed * 3 + 1);
                     // The sine moves about 2.7 radians between frames, so the radius flickers
                     // between 3 and 7 instead of swelling smoothly.
                     SpellArt::Glow(c, 56, 10, 5 + 2 * std::sin(t * 40), Hex(0xd8f0ff, a));
                 }});
    v.push_back({"Healing", 112, 140, 18, 14, false, 0.15f, [](Canvas& c, float t) {
                     const float a = Fade(t);
                     const float cx = 56, cy = 119;  // the hero's feet, 0.2 below the effect's place
                     GroundRing(c, cx, cy, 44 * std::min(1.f, t * 3), 20 * std::min(1.f, t * 3), 2.5f,
                                Hex(0x50ff70, 0.8f * a), Half::Both);
                     c.FillRect(cx - 30, 20, 60, cy - 20, Hex(0x60ff80, 0.06f * a));
                     for (int k = 0; k < 8; ++k) {
                         const float ph = std::fmod(t * 1.3f + static_cast<float>(k) / 8, 1.f);
                         // The column depends only on k, so a cross rises straight up; it shrinks
                         // and dims on the way, and when its phase wraps it starts again near the
                         // feet.
                         const float x = cx + 34 * std::sin(static_cast<float>(k) * 2.4f);
                         const float y = cy - 8 - ph * 100;
                         const float s = 4 + 3 * (1 - ph);
                         const Rgba g = Hex(0x70ff80, a * (1 - ph * 0.7f));
                         c.FillRect(x - s, y - s / 3, 2 * s, 2 * s / 3, g);
                         c.FillRect(x - s / 3, y - s, 2 * s / 3, 2 * s, g);
                         // The spark's alpha leaves out the phase, so the centre stays bright
                         // while the arms fade to 30% near the top.
                         c.FillRect(x - s / 3 + 0.5f, y - s / 3 + 0.5f, s / 2, s / 2, Hex(0xe8ffe8, a));
                     }
                 }});
    return v;
}
}  // namespace

ART_PAINTER("actors/spell-effects") {
    // The list is built before the parallel loop and only read inside it; each task paints one
    // effect, and the names differ, so no two tasks write the same sheet.
    const auto effects = Effects();
    ParallelFor(static_cast<int>(effects.size()),
                [&](int i) { SpellArt::Write(out, effects[static_cast<size_t>(i)]); });
}
