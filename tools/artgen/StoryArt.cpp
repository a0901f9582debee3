// The story's pictures, painted like the title backdrop (layered shapes and noise under the same
// night sky), each framed by a thin bronze edge:
//   Art/Menus/Intro1   880 x 440  the camp at dusk: tents, a fire, the hero looking at a mountain
//                                 whose cave mouth glows
//   Art/Menus/Intro2   880 x 440  stairs going down into the dark, eyes glowing in the depths
//   Art/Menus/EndScene 880 x 440  dawn over the peaks, a banner planted on the summit
#include <algorithm>
#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Output.h"
#include "Parallel.h"

namespace {
constexpr int kW = 880, kH = 440;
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
Rgba Glow(const Rgba& base, const Rgba& light, float k) {
    return {std::min(1.f, base.r + light.r * k), std::min(1.f, base.g + light.g * k),
            std::min(1.f, base.b + light.b * k), 1};
}
float Ridge(float x, float base, float amp, float cell, uint32_t seed) {
    return base - amp * Noise::Fractal(x, 0.5f, cell, 4, seed);
}
float Falloff(float x, float y, float cx, float cy, float r) {
    return std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r));
}

Rgba NightSky(float x, float y, const Rgba& low) {
    Rgba c = Mix(Rgba::Hex(0x070a18), low, Smooth(0, 1, y / 300));
    float star = Noise::Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 9);
    if (star > 0.9985f && y < 220) c = Mix(c, Rgba::Hex(0xdde4ff), 0.8f);
    return c;
}

Rgba Intro1(float x, float y) {
    Rgba c = NightSky(x, y, Rgba::Hex(0x5a3040));
    // The far mountain with its cave.
    float peak = 120 + std::fabs(x - 600) * 0.55f + 20 * Noise::Fractal(x, 1, 50, 3, 31);
    if (y > peak) {
        c = Mix(Rgba::Hex(0x1a1626), Rgba::Hex(0x2e2638), Noise::Fractal(x, y, 30, 3, 32));
        float cave = Falloff(x, y * 1.4f, 600, 250 * 1.4f, 36);
        if (cave > 0.45f) c = Mix(Rgba::Hex(0x1a0804), Rgba::Hex(0xe07030), (cave - 0.45f) * 1.8f);
        c = Glow(c, Rgba::Hex(0xb04a20), Falloff(x, y, 600, 250, 110) * 0.35f);
    }
    // Near ground.
    float ground = Ridge(x, 360, 26, 120, 33);
    if (y > ground) c = Mix(Rgba::Hex(0x141018), Rgba::Hex(0x261c20), Noise::Fractal(x, y, 18, 3, 34));
    // Two tents.
    for (float tx : {140.f, 260.f}) {
        float half = 70 - (ground - y) * 0.0f;
        float h = 110;
        float top = ground - h;
        if (y > top && y < ground + 4 && std::fabs(x - tx) < half * (y - top) / h) {
            c = Mix(Rgba::Hex(0x3a2418), Rgba::Hex(0x6a4428), 0.5f + 0.5f * ((x - tx) < 0 ? 0.6f : 0.1f));
            if (std::fabs(x - tx) < 12 * (y - top) / h && y > ground - 50) c = Rgba::Hex(0x0c0806);
        }
    }
    // The fire and its light.
    float fireX = 380, fireY = ground - 6;
    float flame = Falloff(x, y * 0.6f, fireX, (fireY - 18) * 0.6f, 16);
    c = Glow(c, Rgba::Hex(0xff8a30), Falloff(x, y, fireX, fireY, 140) * 0.35f);
    if (flame > 0.3f) c = Mix(c, Rgba::Hex(0xffd060), flame);
    // The hero, a dark figure facing the mountain.
    float hx = 470, feet = ground;
    bool body = std::fabs(x - hx) < 11 && y > feet - 64 && y < feet;
    bool head = Falloff(x, y, hx, feet - 74, 10) > 0.4f;
    bool cape =
        y > feet - 62 && y < feet - 8 && x > hx - 22 && x < hx && (x - (hx - 22)) > (y - (feet - 62)) * 0.3f;
    bool spear = std::fabs((x - hx - 16) - (feet - y) * 0.08f) < 2 && y > feet - 110 && y < feet;
    if (body || head || cape || spear) c = Rgba::Hex(0x07060a);
    return c;
}

Rgba Intro2(float x, float y) {
    // A vaulted corridor seen from above its stairs.
    float cx = kW / 2.f;
    float depth = Clamp((y - 80) / 360);
    float halfW = 80 + 320 * depth;
    Rgba wall = Mix(Rgba::Hex(0x1a1a26), Rgba::Hex(0x3a3448), Noise::Fractal(x, y, 22, 4, 41));
    // Bricks.
    float row = std::floor(y / 26);
    float bx = std::fmod(x + (static_cast<int>(row) % 2) * 30, 60.f);
    if (std::fmod(y, 26.f) < 2.5f || bx < 2.5f) wall = wall.Scaled(0.6f);
    Rgba c = wall;
    if (std::fabs(x - cx) < halfW && y > 80) {
        // Stairs: bands getting thinner toward the far end.
        float s = std::pow(depth, 0.6f) * 14;
        float frac = s - std::floor(s);
        Rgba step = Mix(Rgba::Hex(0x2a2430), Rgba::Hex(0x5a4a44), Noise::Fractal(x, y, 12, 2, 42));
        c = frac < 0.2f ? step.Scaled(0.45f) : step;
        c = c.Scaled(0.25f + 0.75f * depth);
    }
    // The dark below, eyes in it.
    float hole = Falloff(x, y * 1.6f, cx, 90 * 1.6f, 110);
    c = Mix(c, Rgba::Hex(0x020204), hole * 1.2f);
    for (float ex : {cx - 60, cx - 40, cx + 50, cx + 70}) {
        float ey = ex < cx ? 92.f : 104.f;
        float e = Falloff(x, y * 2, ex, ey * 2, 4.5f);
        c = Glow(c, Rgba::Hex(0xff3010), e * 1.4f + Falloff(x, y, ex, ey, 22) * 0.15f);
    }
    // Torches on both walls.
    for (float tx : {cx - 300, cx + 300}) {
        float ty = 250;
        c = Glow(c, Rgba::Hex(0xff9030), Falloff(x, y, tx, ty, 120) * 0.45f);
        float flame = Falloff(x, y * 0.6f, tx, (ty - 12) * 0.6f, 10);
        if (flame > 0.3f) c = Mix(c, Rgba::Hex(0xffe080), flame);
    }
    return c;
}

Rgba EndScene(float x, float y) {
    // Dawn: gold low in the sky fading to blue.
    Rgba c = Mix(Rgba::Hex(0xffc870), Rgba::Hex(0x28305a), Smooth(60, 320, 320 - y + 60));
    c = Glow(c, Rgba::Hex(0xffe0a0), Falloff(x, y, 640, 300, 160) * 0.6f);
    float far = Ridge(x, 330, 110, 140, 51);
    if (y > far) c = Mix(Rgba::Hex(0x4a3a5a), Rgba::Hex(0x6a5070), Noise::Fractal(x, y, 40, 3, 52));
    // The summit the hero reached, with a banner.
    float peak = 150 + std::fabs(x - 300) * 0.9f + 18 * Noise::Fractal(x, 2, 40, 3, 53);
    if (y > peak) c = Mix(Rgba::Hex(0x1a1420), Rgba::Hex(0x3a2c34), Noise::Fractal(x, y, 20, 3, 54));
    bool pole = std::fabs(x - 300) < 2.5f && y > 60 && y < 152;
    bool cloth = x > 302 && x < 370 && y > 62 + (x - 302) * 0.1f &&
                 y < 102 - (x - 302) * 0.12f + 6 * std::sin((x - 302) / 10);
    if (pole) c = Rgba::Hex(0x2a1a10);
    if (cloth) c = Mix(Rgba::Hex(0xa01a1a), Rgba::Hex(0xe04030), (x - 302) / 68);
    return c;
}

void Paint(Output& out, const char* path, const std::function<Rgba(float, float)>& f) {
    Canvas c(kW, kH);
    ParallelFor(kH, [&](int y) {
        for (int x = 0; x < kW; ++x) {
            Rgba p = f(x + 0.5f, y + 0.5f);
            float grain =
                (Noise::Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 7) - 0.5f) * 0.03f;
            // A thin bronze frame with a dark outline.
            int e = std::min(std::min(x, kW - 1 - x), std::min(y, kH - 1 - y));
            if (e < 2)
                p = Rgba::Hex(0x06060a);
            else if (e < 7)
                p = Mix(Rgba::Hex(0x4a3018), Rgba::Hex(0xc89050), std::sin((e - 2) / 5.f * 3.14f));
            c.Set(x, y, {p.r + grain, p.g + grain, p.b + grain, 1});
        }
    });
    out.Png(path, c);
}
}  // namespace

ART_PAINTER("Menus/Story") {
    Paint(out, "Art/Menus/Intro1", Intro1);
    Paint(out, "Art/Menus/Intro2", Intro2);
    Paint(out, "Art/Menus/EndScene", EndScene);
}
