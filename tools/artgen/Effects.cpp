// Effects around actors: the shadow, hit and miss flashes, the level-up burst, the auras of
// champions and bosses, and the casting glows (the hero's auras: HeroAuras.cpp). Sheets "Art/Effect/<name>"
// with controllers "Animation/Effect/<name>"; one-shot effects end with a Destroy event.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Parallel.h"

namespace {
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Light;
constexpr float kPi = ArtKit::kPi;

// One entry describes a whole sheet. The painter at the end of the file calls paint once per frame
// on a cleared canvas, so a paint function must draw its full picture from t and can't rely on the
// previous frame.
struct Effect {
    const char* name;
    int w, h, frames;
    float fps;
    // This flag also decides the range of t. A looping effect never receives t = 1, since that
    // would repeat its first frame. A one-shot ends exactly on 1 and gets the Destroy event.
    bool loop;
    float pivotY;  // fraction from the bottom
    std::function<void(Canvas&, float t, int f)> paint;
};

// An isometric ring on the ground, drawn as a closed band of short strokes.
void GroundRing(Canvas& c, float cx, float cy, float rx, float ry, float width, const Rgba& col) {
    // The last stroke ends at k + 1 = 48, a full turn, which closes the band where the first one
    // began.
    constexpr int kSteps = 48;
    for (int k = 0; k < kSteps; ++k) {
        const float a0 = 2 * kPi * static_cast<float>(k) / kSteps,
                    a1 = 2 * kPi * static_cast<float>(k + 1) / kSteps;
        c.Line(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1),
               width, col);
    }
}

// Sparks on a circle, turning with t.
void Sparks(Canvas& c, float cx, float cy, float rx, float ry, int n, float t, float size, const Rgba& col) {
    for (int k = 0; k < n; ++k) {
        // t counts whole turns, so t = 1 would match t = 0 and a looping aura shows no jump.
        const float a = 2 * kPi * (static_cast<float>(k) / static_cast<float>(n) + t);
        c.FillEllipse(cx + rx * std::cos(a), cy + ry * std::sin(a), size, size, col);
    }
}

// kind selects the ornament drawn over the common disc and ring, and a value without a branch
// below gives just those two. The lambda copies col and kind because it runs long after this
// function has returned.
Effect Aura(const char* name, Rgba col, int kind) {
    return {name, 96, 64, 8, 10, true, 0.5f, [col, kind](Canvas& c, float t, int) {
                // The pulse swings between 0.6 and 1.0 and completes one wave per loop. At its
                // widest the ring reaches 40 plus half its stroke, within the 48 available on each
                // side.
                const float pulse = 0.8f + 0.2f * std::sin(2 * kPi * t);
                const float cx = 48, cy = 32;
                c.FillEllipse(cx, cy, 38 * pulse, 20 * pulse, col.WithAlpha(0.18f));
                GroundRing(c, cx, cy, 40 * pulse, 21 * pulse, 4, col.WithAlpha(0.75f));
                if (kind == 1) Sparks(c, cx, cy, 34, 17, 6, t, 2.5f, Light(col, 0.5f));
                if (kind == 2) {  // a star
                    for (int k = 0; k < 5; ++k) {
                        // The star turns by a fifth of a circle per loop, which moves each point
                        // onto the next, so the loop closes although the turn is partial.
                        // Subtracting a quarter turn puts the first point at the top, because y
                        // grows downward.
                        const float a = 2 * kPi * (static_cast<float>(k) / 5 + t / 5) - kPi / 2;
                        // Joining each point to the one two places on, 144 degrees further, draws
                        // a five-pointed star and not a pentagon.
                        const float b = a + 2 * kPi * 2 / 5;
                        c.Line(cx + 30 * std::cos(a), cy + 15 * std::sin(a), cx + 30 * std::cos(b),
                               cy + 15 * std::sin(b), 2.5f, col.WithAlpha(0.8f));
                    }
                }
                if (kind == 3) {  // bubbles rising
                    for (int k = 0; k < 7; ++k) {
                        // Each bubble runs the same rise, shifted by a seventh of the loop. It
                        // climbs from 6 below the centre to 24 above while its alpha falls to 0,
                        // so the wrap back to the start isn't seen.
                        const float ph = std::fmod(t + static_cast<float>(k) / 7, 1.f);
                        const float x = cx + 30 * std::sin(static_cast<float>(k) * 2.1f);
                        c.FillEllipse(x, cy + 6 - ph * 30, 3, 3, col.WithAlpha(1 - ph));
                    }
                }
                if (kind == 4) {  // crackling lightning
                    for (int k = 0; k < 4; ++k) {
                        // The four bolts start a quarter turn apart and swing 76.5 degrees per
                        // frame, so they jump about and don't appear to rotate smoothly.
                        const float a = 2 * kPi * (static_cast<float>(k) / 4 + t * 1.7f);
                        float x = cx, y = cy;
                        for (int s = 0; s < 4; ++s) {
                            // The sideways kick of 4 pixels alternates from stroke to stroke and
                            // cancels over the four, so a bolt still ends 36 cos a, 20 sin a from
                            // the centre. Adding k makes neighbouring bolts kick in opposite
                            // directions.
                            const float nx = x + 9 * std::cos(a) + ((s + k) % 2 ? 4.f : -4.f),
                                        ny = y + 5 * std::sin(a);
                            c.Line(x, y, nx, ny, 1.8f, Hex(0xe8f4ff));
                            x = nx, y = ny;
                        }
                    }
                }
                if (kind == 5) {  // flames around
                    for (int k = 0; k < 8; ++k) {
                        const float a = 2 * kPi * static_cast<float>(k) / 8;
                        // Flame height varies from 2 to 14. Two whole waves per loop keep the end
                        // joined to the start, and the 0.37 step stops neighbours from flickering
                        // in unison.
                        const float h = 8 + 6 * std::sin(2 * kPi * (t * 2 + static_cast<float>(k) * 0.37f));
                        const float x = cx + 34 * std::cos(a), y = cy + 17 * std::sin(a);
                        c.FillPolygon({{x - 4, y}, {x + 4, y}, {x, y - h}}, Hex(0xff7a20, 0.85f));
                        c.FillPolygon({{x - 2, y}, {x + 2, y}, {x, y - h * 0.6f}}, Hex(0xffe060, 0.9f));
                    }
                }
            }};
}

// A burst that grows and fades: hit flashes and the level-up.
Effect Burst(const char* name, int size, Rgba col, Rgba core, int rays, int frames) {
    return {name, size, size, frames, 18, false, 0.5f, [=](Canvas& c, float t, int) {
                const float s = static_cast<float>(size), cx = s / 2, cy = s / 2;
                // The radius grows from 0.12 to 0.46 of the sheet size while the opacity drops
                // from 1 to 0.2. At size 64 that is 7.7 to 29.4 pixels. Some colour is left on the
                // last frame, and the Destroy event is what ends the effect.
                const float r = s * (0.12f + 0.34f * t), a = 1 - t * 0.8f;
                c.FillEllipse(cx, cy, r, r, col.WithAlpha(0.55f * a));
                c.FillEllipse(cx, cy, r * 0.55f, r * 0.55f, core.WithAlpha(0.9f * a));
                for (int k = 0; k < rays; ++k) {
                    // Adding t directly, in radians, turns the rays by about 57 degrees over the
                    // burst.
                    const float ang = 2 * kPi * static_cast<float>(k) / static_cast<float>(rays) + t;
                    c.Line(cx + r * 0.6f * std::cos(ang), cy + r * 0.6f * std::sin(ang),
                           cx + r * 1.3f * std::cos(ang), cy + r * 1.3f * std::sin(ang), 2,
                           core.WithAlpha(a));
                }
            }};
}

// The names become output paths for both the sheet and its controller, so they must be unique: two
// equal names would write the same files from parallel tasks.
std::vector<Effect> AllEffects() {
    std::vector<Effect> e;
    e.push_back(Aura("GreenCircle", Hex(0x5aff5a), 1));
    e.push_back(Aura("RedStar", Hex(0xff3050), 2));
    e.push_back(Aura("Lightning", Hex(0x9ad0ff), 4));
    e.push_back(Aura("Fire", Hex(0xff7a20), 5));
    e.push_back(Burst("Explosion", 64, Hex(0xff7a20), Hex(0xffe070), 8, 7));
    e.push_back(Burst("Ice", 64, Hex(0x80d0ff), Hex(0xf0ffff), 6, 7));
    e.push_back(Burst("Choc", 64, Hex(0xc0c0ff), Hex(0xffffff), 10, 6));
    e.push_back(Burst("HolyEffect", 64, Hex(0xfff0a0), Hex(0xffffff), 12, 7));
    e.push_back(Burst("LevelUp", 128, Hex(0xffe060), Hex(0xffffff), 16, 10));
    e.push_back({"Missed", 64, 32, 8, 14, false, 0.2f, [](Canvas& c, float t, int) {
                     // "MISS": four letters of strokes, rising and fading.
                     const float y = 22 - 12 * t, a = 1 - t;
                     const Rgba col = Hex(0xffffff, a), out = Hex(0x202020, a);
                     // Each stroke is drawn twice, the wide dark line first, so that the narrow
                     // light one keeps a one-pixel outline. Letter coordinates are relative to the
                     // baseline, with negative values upward.
                     auto stroke = [&](float x0, float y0, float x1, float y1) {
                         c.Line(x0, y + y0, x1, y + y1, 4, out);
                         c.Line(x0, y + y0, x1, y + y1, 2, col);
                     };
                     stroke(10, 0, 10, -10), stroke(10, -10, 15, -4), stroke(15, -4, 20, -10),
                         stroke(20, -10, 20, 0);
                     stroke(26, 0, 26, -10);
                     stroke(38, -10, 32, -10), stroke(32, -10, 32, -5), stroke(32, -5, 38, -5),
                         stroke(38, -5, 38, 0), stroke(38, 0, 32, 0);
                     stroke(50, -10, 44, -10), stroke(44, -10, 44, -5), stroke(44, -5, 50, -5),
                         stroke(50, -5, 50, 0), stroke(50, 0, 44, 0);
                 }});
    e.push_back({"Light", 32, 32, 6, 12, true, 0.5f, [](Canvas& c, float t, int) {
                     // The radius breathes between 3 and 9 in one full wave, which closes the
                     // loop.
                     const float r = 6 + 3 * std::sin(2 * kPi * t);
                     c.FillEllipse(16, 16, r * 1.8f, r * 1.8f, Hex(0xfff4a0, 0.35f));
                     c.FillEllipse(16, 16, r, r, Hex(0xffffff, 0.9f));
                 }});
    for (const char* name : {"Fire-Top", "Fire-Bottom"}) {
        // Comparing through std::string tests the text. Comparing the pointers would test
        // addresses, which needn't be equal for two equal literals.
        const bool top = std::string(name) == "Fire-Top";
        e.push_back(
            {name, 96, 96, 8, 16, false, 0.2f, [top](Canvas& c, float t, int) {
                 const float a = 1 - t * 0.7f;
                 for (int k = 0; k < 7; ++k) {
                     const float x = 18 + 10 * static_cast<float>(k);
                     // Each tongue has its own phase k and reaches at most 40 pixels in the top
                     // sheet or 20 in the bottom one. Both sheets share size, timing and pivot, so
                     // they line up when shown at the same place.
                     const float h =
                         (top ? 40 : 20) * (0.5f + 0.5f * std::sin(kPi * t + static_cast<float>(k)));
                     const float base = top ? 60 : 82;
                     // Tongues are 12 wide but only 10 apart, so their bases overlap into one
                     // strip. The yellow core comes second to stay visible.
                     c.FillPolygon({{x - 6, base}, {x + 6, base}, {x, base - h}}, Hex(0xff6a10, 0.8f * a));
                     c.FillPolygon({{x - 3, base}, {x + 3, base}, {x, base - h * 0.6f}},
                                   Hex(0xffe060, 0.9f * a));
                 }
             }});
    }
    e.push_back({"IceMagic", 64, 64, 8, 16, false, 0.5f, [](Canvas& c, float t, int) {
                     const float a = 1 - t * 0.6f;
                     for (int k = 0; k < 6; ++k) {
                         // The shards make half a turn while their distance from the centre grows
                         // from 8 to 22, so they spiral outward.
                         const float ang = 2 * kPi * (static_cast<float>(k) / 6 + t * 0.5f);
                         const float r = 8 + 14 * t;
                         const float x = 32 + r * std::cos(ang), y = 32 + r * std::sin(ang);
                         c.FillPolygon({{x, y - 5}, {x + 3, y}, {x, y + 5}, {x - 3, y}}, Hex(0xc0ecff, a));
                     }
                     c.FillEllipse(32, 32, 7, 7, Hex(0x80d0ff, 0.6f * a));
                 }});
    return e;
}
}  // namespace

ART_PAINTER("actors/effects") {
    // The shadow under every fighting actor.
    Canvas shadow(80, 40);
    shadow.Fill({0, 0, 0, 0});
    // Six nested ellipses shrink from 35 by 16 to 7.5 by 3.5. The overlaps add up: the rim is
    // covered once at 9 percent, the middle six times, about 43 percent with ordinary alpha
    // blending, which gives a soft edge.
    for (int k = 0; k < 6; ++k) {
        const float f = 1 - static_cast<float>(k) / 6;
        shadow.FillEllipse(40, 20, 33 * f + 2, 15 * f + 1, Hex(0x000000, 0.09f));
    }
    out.Png("Art/Game/Shadow", shadow);

    const auto effects = AllEffects();
    // Tasks share only the constant list and out, and each has its own sheet, clip and canvas.
    // Calls on out can therefore come from several threads at once.
    ParallelFor(static_cast<int>(effects.size()), [&](int k) {
        const Effect& e = effects[static_cast<size_t>(k)];
        ArtKit::Sheet sheet(e.w, e.h, 0.5f, e.pivotY);
        ArtKit::Clip play{"Play", {}, e.fps, e.loop, {}};
        for (int f = 0; f < e.frames; ++f) {
            Canvas c(e.w, e.h);
            c.Fill({0, 0, 0, 0});
            // With 8 looping frames t ends at 7/8, and with 7 one-shot frames it ends at 6/6. The
            // second form divides by frames - 1, so a one-shot needs at least two frames.
            e.paint(c, static_cast<float>(f) / static_cast<float>(e.loop ? e.frames : e.frames - 1), f);
            // The canvas is moved into the sheet and must not be used after this. The value Add
            // returns is what the clip stores as its frame.
            play.frames.push_back(sheet.Add(std::move(c)));
        }
        // The event sits on the last frame, counted from 0, so it has to follow the frame count.
        if (!e.loop) play.events = {{e.frames - 1, "Destroy"}};
        const std::string path = std::string("Art/Effect/") + e.name;
        sheet.Write(out, path);
        // The controller refers to the sheet by the same path that was just written, which ties
        // the two files together.
        out.Text(std::string("Animation/Effect/") + e.name + ".anim.json",
                 ArtKit::Controller(path, "Play", {play}));
    });
}
