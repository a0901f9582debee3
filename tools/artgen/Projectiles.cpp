// Projectiles: arrows (pointing along +x; the game turns them toward their aim), balls, the fire
// wave, the lightning bolt and the ice ring. Sheets "Art/Projectiles/<name>" with controllers
// "Animation/Projectiles/<name>".
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Parallel.h"

namespace {
using ArtKit::Hex;
using ArtKit::Light;
constexpr float kPi = ArtKit::kPi;

// One projectile's sheet and how to paint it. paint gets a cleared w x h canvas and the time t,
// from 0 to 1; when looping, t stays below 1. The name goes into the output paths and also decides
// the pivot.
struct Proj {
    const char* name;
    int w, h, frames;
    float fps;
    bool loop;
    std::function<void(Canvas&, float t)> paint;
};

// A single still frame. The glow is painted first so that it lies under the shaft, and an alpha of
// 0 leaves it out.
Proj ArrowOf(const char* name, Rgba head, Rgba fletch, Rgba glow) {
    return {name, 48, 16, 1, 1, true, [=](Canvas& c, float) {
                if (glow.a > 0) c.FillEllipse(30, 8, 18, 5, glow);
                c.Line(6, 8, 38, 8, 2, Hex(0x8a6038));
                c.FillPolygon({{36, 4}, {46, 8}, {36, 12}}, head);
                // The last point, (8, 8), cuts a notch into the back of the fletching.
                c.FillPolygon({{4, 4}, {12, 8}, {4, 12}, {8, 8}}, fletch);
            }};
}

// The canvas is twice as wide as tall, leaving room behind the ball for its tail. For size 32 it
// is 64 x 32 with the centre at x 43.2, about the 0.68 pivot the painter uses.
Proj Ball(const char* name, int size, Rgba outer, Rgba inner, bool tail) {
    return {name, size * 2, size, 6, 14, true, [=](Canvas& c, float t) {
                // The radius pulses between 0.84 and 1 times its full size over one whole sine
                // cycle, so the last frame leads back into the first.
                const float r = static_cast<float>(size) * 0.32f * (0.92f + 0.08f * std::sin(2 * kPi * t));
                const float cx = static_cast<float>(size) * 1.35f, cy = static_cast<float>(size) / 2;
                if (tail)
                    for (int k = 1; k <= 5; ++k)
                        c.FillEllipse(cx - static_cast<float>(k) * r * 0.45f, cy,
                                      r * (1 - 0.15f * static_cast<float>(k)),
                                      r * (1 - 0.15f * static_cast<float>(k)),
                                      outer.WithAlpha(0.5f - 0.08f * static_cast<float>(k)));
                // Halo, body and highlight go from large to small over the tail; another order
                // would bury the highlight.
                c.FillEllipse(cx, cy, r * 1.35f, r * 1.35f, outer.WithAlpha(0.4f));
                c.FillEllipse(cx, cy, r, r, outer);
                c.FillEllipse(cx - r * 0.2f, cy - r * 0.2f, r * 0.55f, r * 0.55f, inner);
            }};
}

std::vector<Proj> All() {
    std::vector<Proj> p;
    p.push_back(ArrowOf("Arrow", Hex(0xc8ccd0), Hex(0xe8e0d0), {0, 0, 0, 0}));
    p.push_back(ArrowOf("FireArrow", Hex(0xffa030), Hex(0xff5020), Hex(0xff7a20, 0.45f)));
    p.push_back(ArrowOf("IceArrow", Hex(0xc0f0ff), Hex(0x60b0ff), Hex(0x80d0ff, 0.45f)));
    p.push_back(ArrowOf("HolyArrow", Hex(0xffffff), Hex(0xfff0a0), Hex(0xfff4b0, 0.5f)));
    p.push_back(ArrowOf("EnemyArrow", Hex(0x707070), Hex(0x402020), {0, 0, 0, 0}));
    p.push_back(Ball("FireBall", 32, Hex(0xff6a10), Hex(0xfff080), true));
    p.push_back(Ball("IceBall", 32, Hex(0x60b8ff), Hex(0xf0ffff), true));
    p.push_back(Ball("ManaBall", 32, Hex(0x5050ff), Hex(0xd0d0ff), true));
    p.push_back(Ball("HolyBall", 32, Hex(0xffe070), Hex(0xffffff), true));
    p.push_back(Ball("LavaBall", 32, Hex(0xc02a08), Hex(0xffb020), true));
    p.push_back(Ball("Poison", 24, Hex(0x50c030), Hex(0xd0ff80), true));
    p.push_back({"FireWave", 48, 64, 6, 14, true, [](Canvas& c, float t) {
                     // Five tongues, 12 pixels apart from y 8 to 56. Each runs a fifth of a cycle
                     // ahead of the one before, so a ripple travels along the wave and closes when
                     // the frames loop.
                     for (int k = 0; k < 5; ++k) {
                         const float y = 8 + 12 * static_cast<float>(k);
                         const float h = 14 + 8 * std::sin(2 * kPi * (t + static_cast<float>(k) * 0.2f));
                         c.FillPolygon({{12, y - 6}, {12, y + 6}, {12 + h * 2, y}}, Hex(0xff6a10, 0.85f));
                         c.FillPolygon({{14, y - 3}, {14, y + 3}, {14 + h * 1.2f, y}}, Hex(0xffe060, 0.9f));
                     }
                 }});
    p.push_back({"Lightning", 40, 40, 4, 16, true, [](Canvas& c, float t) {
                     c.FillEllipse(20, 20, 12, 12, Hex(0x80c0ff, 0.35f));
                     for (int k = 0; k < 3; ++k) {
                         // The arms are a third of a turn apart. A frame turns them 0.77 / 4,
                         // about 0.19 of a turn, which never lines them up with an earlier frame,
                         // so the four pictures all differ.
                         const float a = 2 * kPi * (static_cast<float>(k) / 3 + t * 0.77f);
                         float x = 20, y = 20;
                         for (int s = 0; s < 3; ++s) {
                             // Bending by -0.6, 0.6 and -0.6 radians in turn makes each arm a
                             // zigzag instead of a straight ray.
                             const float nx = x + 6 * std::cos(a + (s % 2 ? 0.6f : -0.6f));
                             const float ny = y + 6 * std::sin(a + (s % 2 ? 0.6f : -0.6f));
                             c.Line(x, y, nx, ny, 2, Hex(0xf0f8ff));
                             x = nx, y = ny;
                         }
                     }
                     c.FillEllipse(20, 20, 4, 4, Hex(0xffffff));
                 }});
    p.push_back({"IceRing", 160, 96, 10, 16, false, [](Canvas& c, float t) {
                     // The ring grows from radius 20 to 75, which still fits the 160-pixel width
                     // round x 80, while its alpha falls from 1 to 0.2.
                     const float r = 20 + 55 * t, a = 1 - t * 0.8f;
                     for (int k = 0; k < 16; ++k) {
                         const float ang = 2 * kPi * static_cast<float>(k) / 16;
                         // The 0.55 flattens the circle into an ellipse, so it reads as lying on
                         // the ground.
                         const float x = 80 + r * std::cos(ang), y = 48 + r * 0.55f * std::sin(ang);
                         c.FillPolygon({{x - 3, y}, {x, y - 12}, {x + 3, y}}, Hex(0xc0ecff, a));
                         c.FillPolygon({{x - 2, y}, {x, y - 7}, {x + 2, y}}, Hex(0xffffff, a));
                     }
                 }});
    return p;
}
}  // namespace

ART_PAINTER("actors/projectiles") {
    const auto all = All();
    // Each index builds its own sheet and clip and writes paths made from its own name, so names
    // must be unique. The list is only read while the work runs.
    ParallelFor(static_cast<int>(all.size()), [&](int k) {
        const Proj& p = all[static_cast<size_t>(k)];
        // Arrows and balls turn about their point of contact: the tip's side of the picture.
        const float pivotX = std::string(p.name).find("Arrow") != std::string::npos                   ? 0.8f
                             : std::string(p.name) == "IceRing" || std::string(p.name) == "Lightning" ? 0.5f
                                                                                                      : 0.68f;
        ArtKit::Sheet sheet(p.w, p.h, pivotX, 0.5f);
        ArtKit::Clip play{"Play", {}, p.fps, p.loop, {}};
        for (int f = 0; f < p.frames; ++f) {
            Canvas c(p.w, p.h);
            c.Fill({0, 0, 0, 0});
            // A loop of 6 stops at 5/6, because t = 1 would repeat frame 0. A single run of 10
            // divides by 9 to end exactly at 1, so a clip that doesn't loop needs at least two
            // frames.
            p.paint(c, static_cast<float>(f) / static_cast<float>(p.loop ? p.frames : p.frames - 1));
            play.frames.push_back(sheet.Add(std::move(c)));
        }
        // Frames count from 0, so the event sits on the last one: 9 for IceRing.
        if (!p.loop) play.events = {{p.frames - 1, "Destroy"}};
        // The sheet and its controller must use the same path, as this is how the controller names
        // its picture.
        const std::string path = std::string("Art/Projectiles/") + p.name;
        sheet.Write(out, path);
        out.Text(std::string("Animation/Projectiles/") + p.name + ".anim.json",
                 ArtKit::Controller(path, "Play", {play}));
    });
}
