// The Android launcher icon, drawn on demand ("--only android/icon", into the package's resource
// folder): the title screen's archway as an adaptive icon, a night-sky background layer and a
// foreground layer of the stone arch with a warm glow inside, at every mipmap density, plus the
// square picture older launchers show. The foreground keeps inside the 66 dp circle every launcher
// mask leaves visible.
#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Output.h"

namespace {
float Clamp(float v) {
    return std::clamp(v, 0.f, 1.f);
}
float Smooth(float e0, float e1, float v) {
    const float t = Clamp((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Both layers are functions of the point in the 108 dp square, u and v in [0, 1], v downward.
Rgba Sky(float u, float v) {
    Rgba c = Rgba::Mix(Rgba::Hex(0x0b1024), Rgba::Hex(0x3a2a52), Smooth(0.1f, 1, v));
    const float cloud = Noise::Fractal(u * 300, v * 420, 60, 4, 11);
    c = Rgba::Mix(c, Rgba::Hex(0x4a4470), 0.25f * Smooth(0.5f, 0.8f, cloud));
    const float star = Noise::Hash01(static_cast<uint32_t>(u * 90), static_cast<uint32_t>(v * 90), 5);
    if (star > 0.985f && v < 0.6f) c = Rgba::Mix(c, Rgba::Hex(0xe8e4d0), 0.6f);
    return c;
}

// The arch: an opening of half-width w springing at height s with a round top, in a ring of stone.
constexpr float kCx = 0.5f, kSpring = 0.47f, kHalf = 0.105f, kRing = 0.06f, kSill = 0.64f;

// Signed distance (in u units) outside the opening; negative inside.
float Opening(float u, float v) {
    const float dx = u - kCx;
    if (v >= kSpring) return std::max(std::fabs(dx) - kHalf, v - kSill);
    return std::hypot(dx, v - kSpring) - kHalf;
}

Rgba Arch(float u, float v) {
    const float d = Opening(u, v);
    if (d < 0) {
        // The way down: dark, lit warm from below, with the edges of three steps.
        const float glow = Smooth(kSpring - 0.1f, kSill, v);
        Rgba c = Rgba::Mix(Rgba::Hex(0x0c0806), Rgba::Hex(0xd9822b), 0.85f * glow * glow);
        const float step = std::fmod((kSill - v) / 0.035f, 1.f);
        if (v > kSill - 0.105f && step < 0.18f) c = c.Scaled(0.55f);
        return c;
    }
    if (d < kRing && v < kSill + 0.015f) {
        // Stone blocks: courses in the pillars, voussoirs around the top.
        const float dx = u - kCx;
        float block;
        if (v >= kSpring)
            block = std::floor((v - kSpring) / 0.05f) + (dx < 0 ? 0 : 50);
        else
            block = std::floor(std::atan2(v - kSpring, dx) / 0.33f);
        const float shade = 0.75f + 0.35f * Noise::Hash01(static_cast<uint32_t>(block + 100), 3);
        const float grain = 0.9f + 0.2f * Noise::Fractal(u * 400, v * 400, 12, 3, 17);
        Rgba c = Rgba::Hex(0x8a8478).Scaled(shade * grain);
        const float mortar = std::min(d, kRing - d);
        if (mortar < 0.005f) c = c.Scaled(0.6f);
        // Firelight on the inner edge.
        c = Rgba::Mix(c, Rgba::Hex(0xf0a040), 0.5f * Smooth(0.03f, 0, d) * Smooth(kSpring - 0.15f, kSill, v));
        return c;
    }
    if (v >= kSill + 0.015f && v < kSill + 0.045f && std::fabs(u - kCx) < kHalf + kRing + 0.015f)
        return Rgba::Hex(0x5e584e);  // the threshold stone
    return {0, 0, 0, 0};
}

// Supersampled coverage, so the arch's edges are smooth at 48 px as at 432.
template <class F>
Canvas Paint(int size, float from, float span, F layer) {
    Canvas c(size, size);
    constexpr int kSub = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const float u = from + span * (x + (sx + 0.5f) / kSub) / size;
                    const float v = from + span * (y + (sy + 0.5f) / kSub) / size;
                    const Rgba p = layer(u, v);
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                }
            if (a > 0) c.Set(x, y, {r / a, g / a, b / a, a / (kSub * kSub)});
        }
    return c;
}

struct Density {
    const char* name;
    float scale;
};
constexpr Density kDensities[] = {{"mdpi", 1}, {"hdpi", 1.5f}, {"xhdpi", 2}, {"xxhdpi", 3}, {"xxxhdpi", 4}};
}  // namespace

ART_PAINTER("android/icon") {
    for (const Density& d : kDensities) {
        const std::string dir = std::string("mipmap-") + d.name + "/";
        const int layer = static_cast<int>(std::lround(108 * d.scale));
        out.Png(dir + "ic_launcher_background", Paint(layer, 0, 1, Sky));
        out.Png(dir + "ic_launcher_foreground", Paint(layer, 0, 1, Arch));
        // Older launchers: the middle 72 dp of both layers in a rounded square on 48 dp.
        const int legacy = static_cast<int>(std::lround(48 * d.scale));
        out.Png(dir + "ic_launcher", Paint(legacy, 1 / 6.f, 4 / 6.f, [](float u, float v) {
                    const float cu = std::fabs(u - 0.5f) - 0.27f, cv = std::fabs(v - 0.5f) - 0.27f;
                    const float corner = std::hypot(std::max(cu, 0.f), std::max(cv, 0.f)) +
                                         std::min(std::max(cu, cv), 0.f) - 0.06f;
                    if (corner > 0) return Rgba{0, 0, 0, 0};
                    const Rgba fg = Arch(u, v);
                    return Rgba::Mix(Sky(u, v), fg.WithAlpha(1), fg.a);
                }));
    }
}
