// "Art/Menus/TitleBackdrop", 1280 x 720: night over a cliff, a carved archway with stairs going down
// into the dark, braziers either side, mist on the ground. The upper middle stays plain sky for the
// game's name, drawn over it as text. Painted pixel by pixel from layered shapes and noise, then
// smeared along a slow field of stroke directions for a painted look.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"
#include "Output.h"
#include "Parallel.h"

namespace {
constexpr int kW = 1280, kH = 720;
constexpr float kPi = 3.14159265f;
float Clamp(float v) {
    return std::clamp(v, 0.f, 1.f);
}
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp(t));
}
float Smooth(float e0, float e1, float v) {
    float t = Clamp((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
Rgba Add(const Rgba& a, const Rgba& b, float k) {
    return {std::min(1.f, a.r + b.r * k), std::min(1.f, a.g + b.g * k), std::min(1.f, a.b + b.b * k), 1};
}
Rgba Mul(const Rgba& a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a};
}

const float kArchX = 640, kSpring = 452, kHalf = 118, kRise = 140, kSill = 612;
const float kTorchX[2] = {486, 794};
const float kTorchY = 520;

// Heights of the silhouettes, pixels from the top, along x.
float Ridge(float x, float base, float amp, float cell, uint32_t seed) {
    return base - amp * Noise::Fractal(x, 0.5f, cell, 4, seed);
}
float CliffTop(float x) {
    // High walls of rock at both sides falling toward the middle, where the arch's crag stands.
    float side = std::pow(std::fabs(x - kArchX) / 640, 1.9f);
    float crag = 300 - 30 * std::exp(-std::pow((x - kArchX) / 150, 2.f));
    float jag = 40 * (Noise::Fractal(x, 3, 60, 4, 7) - 0.5f);
    return std::min(crag, 340 - 300 * side) + jag;
}

// Inside the arch's opening?
float ArchInside(float x, float y, float grow) {
    float dx = (x - kArchX) / (kHalf + grow);
    if (std::fabs(dx) >= 1) return 0;
    float top = kSpring - (kRise + grow) * std::sqrt(1 - dx * dx);
    return y > top && y < kSill ? 1.f : 0.f;
}

Rgba Sky(float x, float y) {
    float t = y / 460;
    Rgba c = Mix(Rgba::Hex(0x070a18), Rgba::Hex(0x2a2140), Smooth(0, 1, t));
    float cloud = Noise::Fractal(x * 0.5f, y * 1.4f, 160, 5, 3);
    c = Mix(c, Rgba::Hex(0x3a3450), Smooth(0.58f, 0.8f, cloud) * 0.35f * (0.4f + t));
    // A few stars, away from the title's place.
    float star = Noise::Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 9);
    float title = std::exp(-std::pow((x - 640) / 330, 2.f) - std::pow((y - 170) / 110, 2.f));
    if (star > 0.9992f && y < 380) c = Add(c, {0.8f, 0.85f, 1, 1}, (1 - title) * (star - 0.9992f) * 900);
    // The moon, up to the left, with its halo.
    float dm = std::hypot(x - 215, y - 130);
    c = Add(c, Rgba::Hex(0x8a9ac8), 0.35f * std::exp(-dm / 90));
    if (dm < 34)
        c = Mix(c, Mix(Rgba::Hex(0xdfe6f8), Rgba::Hex(0xb8c0d8), Noise::Fractal(x, y, 14, 3, 5)),
                Smooth(34, 32, dm));
    return c;
}

// Rock with a fake relief lit by the moon from the upper left and by the braziers.
Rgba Rock(float x, float y, const Rgba& dark, const Rgba& light, uint32_t seed) {
    float n = Noise::Fractal(x, y, 70, 5, seed);
    float nx = Noise::Fractal(x + 2, y, 70, 5, seed) - n, ny = Noise::Fractal(x, y + 2, 70, 5, seed) - n;
    float strata = 0.5f + 0.5f * std::sin(y * 0.05f + n * 8);
    float lit = Clamp(0.5f - (nx * 0.8f + ny * 0.6f) * 14);
    Rgba c = Mix(dark, light, 0.25f + 0.45f * lit + 0.15f * strata);
    return Mul(c, 0.75f + 0.5f * n);
}

float TorchLight(float x, float y) {
    float l = 0;
    for (float tx : kTorchX) {
        float d = std::hypot(x - tx, (y - kTorchY) * 1.2f);
        l += std::exp(-d / 150) * 0.9f + std::exp(-d / 40) * 0.6f;
    }
    return l;
}

Rgba Paint(float x, float y) {
    Rgba c = Sky(x, y);
    // Far mountains in the haze.
    float far = Ridge(x, 410, 150, 220, 11);
    if (y > far)
        c = Mix(c, Mix(Rgba::Hex(0x1c1a2c), Rgba::Hex(0x262238), Noise::Fractal(x, y, 50, 3, 12)),
                Smooth(far, far + 2, y));
    float mid = Ridge(x, 480, 110, 140, 13);
    if (y > mid) c = Mix(c, Rgba::Hex(0x141320), Smooth(mid, mid + 2, y));
    // The cliffs.
    float top = CliffTop(x);
    if (y > top) {
        Rgba rock = Rock(x, y, Rgba::Hex(0x07070b), Rgba::Hex(0x2c2c3a), 21);
        rock = Mul(rock, 0.45f + 0.55f * Smooth(80, 520, y));  // the heights fade into the night
        float edge = Smooth(top, top + 3, y);
        c = Mix(c, rock, edge);
        // Moonlight catches the rim of the crags.
        c = Add(c, Rgba::Hex(0x6a78a8), 0.25f * (1 - Smooth(top, top + 14, y)) * edge);
    }
    // The carved front round the arch: a smoother dressed face.
    float face = std::fabs(x - kArchX) < 230 && y > 270 ? 1.f : 0.f;
    if (face > 0) {
        float fx = std::fabs(x - kArchX) / 230;
        float faceTop = 282 + 30 * fx * fx + 10 * Noise::Fractal(x, 1, 30, 3, 8);
        if (y > faceTop) {
            Rgba stone = Rock(x, y, Rgba::Hex(0x121116), Rgba::Hex(0x3a3844), 31);
            // Courses of blocks.
            float row = std::fmod(y, 34.f), col = std::fmod(x + (static_cast<int>(y / 34) % 2) * 30, 60.f);
            float joint = std::min(std::min(row, 34 - row), std::min(col, 60 - col));
            stone = Mul(stone, 0.8f + 0.2f * Smooth(0, 2.5f, joint));
            c = Mix(c, stone, Smooth(faceTop, faceTop + 2, y) * (1 - Smooth(0.85f, 1, fx)));
        }
    }
    // Arch: voussoirs round the opening, jambs, and the dark inside with stairs going down.
    float ring = ArchInside(x, y, 22) - ArchInside(x, y, 0);
    if (ring > 0) {
        float ang = std::atan2(kSpring - y, x - kArchX);
        float block = std::fmod((ang + kPi) / kPi * 15, 1.f);
        Rgba v = Rock(x, y, Rgba::Hex(0x1e1c24), Rgba::Hex(0x5a5866), 41);
        v = Mul(v, 0.75f + 0.25f * Smooth(0, 0.08f, std::min(block, 1 - block)));
        if (std::fabs(x - kArchX) < 14 && y < kSpring - kRise + 4) v = Mul(v, 1.15f);  // keystone
        c = v;
    }
    if (ArchInside(x, y, 0) > 0) {
        // Down the stairs into darkness: each step a little darker and narrower.
        float depth = Clamp((kSill - y) / (kSill - (kSpring - kRise)));
        Rgba dark = Mix(Rgba::Hex(0x1e140e), Rgba::Hex(0x020204), Smooth(0, 0.55f, depth));
        float step = std::fmod(kSill - y, 16.f);
        if (y > 520) dark = Mul(dark, step < 3 ? 0.55f : 1.f);
        float halfWidth = kHalf * (1 - 0.35f * depth);
        if (std::fabs(x - kArchX) > halfWidth) dark = Mul(dark, 0.35f);
        c = dark;
    }
    // Ground in front: worn paving going off toward the viewer.
    if (y > kSill) {
        float t = (y - kSill) / (kH - kSill);
        float wx = (x - kArchX) / (0.6f + 1.6f * t);
        float row = std::fmod(std::sqrt(t) * 9, 1.f);
        float col = std::fmod(wx / 60 + (static_cast<int>(std::sqrt(t) * 9) % 2) * 0.5f + 100, 1.f);
        float joint = std::min(std::min(row, 1 - row) * 4, std::min(col, 1 - col));
        Rgba g = Rock(x, y, Rgba::Hex(0x16141a), Rgba::Hex(0x4a4650), 51);
        g = Mul(g, 0.7f + 0.3f * Smooth(0, 0.06f, joint));
        float path = 1 - Smooth(180, 420, std::fabs(x - kArchX) / (0.5f + t));
        c = Mix(Mul(Rock(x, y, Rgba::Hex(0x0a0a0e), Rgba::Hex(0x262630), 52), 0.8f), g, path);
    }
    // Braziers on pillars either side of the arch.
    for (float tx : kTorchX) {
        float dx = x - tx;
        if (std::fabs(dx) < 16 && y > kTorchY + 16 && y < kSill + 20)
            c = Mul(Rock(x, y, Rgba::Hex(0x1a1820), Rgba::Hex(0x4a4858), 61), 0.9f);
        if (std::fabs(dx) < 26 && y > kTorchY + 4 && y < kTorchY + 18)
            c = Mix(Rgba::Hex(0x2a2420), Rgba::Hex(0x6a5040), (kTorchY + 18 - y) / 14);
        // A flame: a tapering tongue that wavers with height, brightest at its root.
        float fy = (kTorchY + 8 - y) / 58;
        float sway = (Noise::Fractal(y * 0.4f, tx, 14, 2, 71) - 0.5f) * 10 * Clamp(fy);
        float width =
            17 * std::pow(Clamp(1 - fy), 0.8f) * (0.8f + 0.4f * Noise::Fractal(x, y * 0.3f, 5, 2, 72));
        float flame = fy > -0.08f && fy < 1 ? 1 - Smooth(width * 0.7f, width, std::fabs(dx - sway)) : 0.f;
        float fx = (dx - sway) / std::max(width, 1.f);
        if (flame > 0)
            c = Mix(c,
                    Mix(Rgba::Hex(0xff6a10), Rgba::Hex(0xffe8a0), Clamp(1 - std::fabs(fx)) * (1 - Clamp(fy))),
                    flame);
    }
    // Warm light from the fires on everything near them (less on the sky).
    float warm = TorchLight(x, y) * (y > CliffTop(x) ? 1.f : 0.35f) * (ArchInside(x, y, 0) > 0 ? 0.35f : 1.f);
    c = {std::min(1.f, c.r * (1 + warm * 1.6f) + warm * 0.06f),
         std::min(1.f, c.g * (1 + warm * 0.9f) + warm * 0.025f), std::min(1.f, c.b * (1 + warm * 0.3f)), 1};
    // Mist along the ground and in the valley.
    float mist = Noise::Fractal(x * 0.4f, y * 1.8f, 120, 4, 81);
    float band = std::exp(-std::pow((y - 640) / 60, 2.f));
    c = Mix(c, Rgba::Hex(0x6a7090), Smooth(0.5f, 0.85f, mist) * band * 0.16f);
    // Foreground rocks and grass in silhouette at the lower corners.
    float left = 720 - 150 * std::exp(-std::pow(x / 170, 2.f)) - 40 * Noise::Fractal(x, 7, 40, 3, 91);
    float right = 720 - 170 * std::exp(-std::pow((kW - x) / 190, 2.f)) - 40 * Noise::Fractal(x, 9, 40, 3, 92);
    float fg = std::min(left, right);
    float blade = std::fabs(std::sin(x * 0.9f + Noise::Fractal(x, 1, 8, 2, 93) * 6));
    float grass = fg - 26 * Smooth(0.7f, 1, blade) * Noise::Fractal(x, 2, 20, 2, 94);
    if (y > grass)
        c = Mix(c, Mul(Rock(x, y, Rgba::Hex(0x050508), Rgba::Hex(0x15141c), 95), 1),
                Smooth(grass, grass + 2, y));
    // Vignette.
    float vx = (x - 640) / 640, vy = (y - 380) / 420;
    float v = 1 - 0.45f * std::min(1.f, vx * vx * 0.8f + vy * vy);
    return Mul(c, v);
}
}  // namespace

ART_PAINTER("Menus/TitleBackdrop") {
    std::vector<Rgba> base(static_cast<size_t>(kW) * kH);
    ParallelFor(kH, [&](int y) {
        for (int x = 0; x < kW; ++x) base[static_cast<size_t>(y) * kW + x] = Paint(x + 0.5f, y + 0.5f);
    });
    // Brushwork: average each pixel along a short stroke whose direction drifts across the picture.
    Canvas c(kW, kH);
    ParallelFor(kH, [&](int y) {
        for (int x = 0; x < kW; ++x) {
            float a =
                Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 90, 2, 101) * 2 * kPi * 1.5f;
            float len = 1.2f + 2 * Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 40, 2, 102);
            float r = 0, g = 0, b = 0;
            int n = 0;
            for (int k = -2; k <= 2; ++k) {
                int sx = std::clamp(static_cast<int>(x + std::cos(a) * len * k * 0.5f), 0, kW - 1);
                int sy = std::clamp(static_cast<int>(y + std::sin(a) * len * k * 0.5f), 0, kH - 1);
                const Rgba& p = base[static_cast<size_t>(sy) * kW + sx];
                r += p.r, g += p.g, b += p.b, ++n;
            }
            float grain =
                (Noise::Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 103) - 0.5f) * 0.02f;
            c.Set(x, y, {r / n + grain, g / n + grain, b / n + grain, 1});
        }
    });
    out.Png("Art/Menus/TitleBackdrop", c);
}
