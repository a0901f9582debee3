// The camp's new pictures and sound:
//   "Art/Decors/Quest/Ruine0..3", "Art/Decors/Quest/Entry0..3"  the quest ruins and the insect nest in
//       the stone of each biome (0 desert sandstone, 1 meadow moss, 2 tundra frost, 3 volcanic basalt
//       with embers), recoloured from the plain ones so that their footprint and pivot stay the same;
//   "Art/Video/Scene0..3"   the rewarded clip's four scenes (the title, a camp, a fight, the gold),
//       640 x 360, stretched to the screen's height;
//   "Art/Video/Count0..5"   its countdown figures, 96 x 96; "Art/Video/Close" its close button;
//   "Sounds/Coin"           a coin dropped on the counter (0.35 s), for buying and selling.
// Runs after every other painter (its name sorts last), so that it can read their art back.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Output.h"
#include "PngRead.h"
#include "SoundSynth.h"

namespace {
std::optional<LoadedSprite> Read(const Output& out, const std::string& path) {
    return ReadSprite(out.OutDir() + "/" + path);
}

float Luma(const Rgba& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Each biome's stone: its shadow, its light, and what the brightest faces turn into.
struct Stone {
    Rgba dark, light, top;
    float topFrom;  // brightness above which the top colour takes over (frost, sun-bleached sand)
    float ember;    // share of the darkest cracks that glow
};
const std::array<Stone, 4> kStones{{
    {Rgba::Hex(0x5a3b1e), Rgba::Hex(0xe8c27a), Rgba::Hex(0xfff0c8), 0.85f, 0},
    {Rgba::Hex(0x2c3a26), Rgba::Hex(0x9aa888), Rgba::Hex(0x6f9a3c), 0.78f, 0},
    {Rgba::Hex(0x2e3a4c), Rgba::Hex(0xb8c8d8), Rgba::Hex(0xf4f8ff), 0.7f, 0},
    {Rgba::Hex(0x141012), Rgba::Hex(0x5a4a48), Rgba::Hex(0x6a5450), 1.1f, 0.18f},
}};

Canvas Recolour(const Canvas& src, const Stone& s, uint32_t seed) {
    Canvas c(src.Width(), src.Height());
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            const Rgba p = src.Get(x, y);
            if (p.a <= 0) continue;
            const float l = std::clamp(Luma(p) * 1.15f, 0.f, 1.f);
            Rgba q = Rgba::Mix(s.dark, s.light, l);
            if (l > s.topFrom) q = Rgba::Mix(q, s.top, std::min(1.f, (l - s.topFrom) * 5));
            if (s.ember > 0 && l < s.ember &&
                Noise::Value(static_cast<float>(x), static_cast<float>(y), 6, seed) > 0.55f)
                q = Rgba::Mix(Rgba::Hex(0xff6a10), Rgba::Hex(0xffd040), l / s.ember);
            c.Set(x, y, q.WithAlpha(p.a));
        }
    return c;
}

// Copies frame 0 of a sheet (or a whole picture) scaled by k, its pivot at (px, py) of the target.
void Stamp(Canvas& dst, const LoadedSprite& s, float px, float py, float k) {
    const int fw = s.meta.frameW ? s.meta.frameW : s.canvas.Width();
    const int fh = s.meta.frameH ? s.meta.frameH : s.canvas.Height();
    const float ox = px - s.meta.pivotX * fw * k, oy = py - (1 - s.meta.pivotY) * fh * k;
    const int w = static_cast<int>(fw * k), h = static_cast<int>(fh * k);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = s.canvas.Get(std::min(fw - 1, static_cast<int>(x / k)),
                                        std::min(fh - 1, static_cast<int>(y / k)));
            if (p.a > 0) dst.Blend(static_cast<int>(ox) + x, static_cast<int>(oy) + y, p.WithAlpha(1), p.a);
        }
}

void Ground(Canvas& c, Rgba sky, Rgba ground, float horizon, uint32_t seed) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float t = static_cast<float>(y) / c.Height();
            const float n = Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 24, 3, seed);
            const Rgba base = t < horizon
                                  ? Rgba::Mix(sky.Scaled(0.6f), sky, t / horizon)
                                  : Rgba::Mix(ground, ground.Scaled(0.55f), (t - horizon) / (1 - horizon));
            c.Set(x, y, base.Scaled(0.85f + 0.3f * n));
        }
}

void Coin(Canvas& c, float x, float y, float r) {
    c.FillEllipse(x, y + r * 0.25f, r, r * 0.5f, Rgba::Hex(0x8a5a10));
    c.FillEllipse(x, y, r, r * 0.5f, Rgba::Hex(0xf2c640));
    c.FillEllipse(x - r * 0.2f, y - r * 0.1f, r * 0.5f, r * 0.2f, Rgba::Hex(0xfff3b0, 0.8f));
}

// A figure of seven bars on a round plate, as a stopwatch shows it.
Canvas Figure(int n) {
    Canvas c(96, 96);
    c.FillEllipse(48, 48, 46, 46, Rgba::Hex(0x1a1420, 0.85f));
    c.FillEllipse(48, 48, 42, 42, Rgba::Hex(0x2c2434, 0.9f));
    static const std::array<int, 10> bars{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const Rgba on = Rgba::Hex(0xf5d890);
    const float l = 34, r = 62, t = 22, m = 48, b = 74, w = 7;
    const std::array<std::array<float, 4>, 7> seg{{
        {l, t, r, t},
        {r, t, r, m},
        {r, m, r, b},
        {l, b, r, b},
        {l, m, l, b},
        {l, t, l, m},
        {l, m, r, m},
    }};
    for (int k = 0; k < 7; ++k)
        if (bars[static_cast<size_t>(n)] & (1 << k)) {
            const auto& s = seg[static_cast<size_t>(k)];
            c.Line(s[0], s[1], s[2], s[3], w, on);
        }
    return c;
}

Canvas CloseButton() {
    Canvas c(96, 96);
    c.FillEllipse(48, 48, 40, 40, Rgba::Hex(0x000000, 0.55f));
    c.FillEllipse(48, 48, 36, 36, Rgba::Hex(0xe8e8ee, 0.92f));
    c.Line(34, 34, 62, 62, 8, Rgba::Hex(0x2a2230));
    c.Line(62, 34, 34, 62, 8, Rgba::Hex(0x2a2230));
    return c;
}

std::vector<float> CoinSound() {
    using namespace Synth;
    std::vector<float> s(static_cast<size_t>(Count(0.35f)), 0.f);
    Rng rng(0xc011u);
    // Two bounces on the counter, each a bright metal ring with a tick of noise.
    for (const float at : {0.f, 0.09f}) {
        const float g = at == 0 ? 1.f : 0.55f;
        for (size_t k = static_cast<size_t>(Count(at)); k < s.size(); ++k) {
            const float t = Time(static_cast<int>(k)) - at;
            const float ring = std::sin(2 * kPi * 2637 * t) * std::exp(-t / 0.07f) +
                               0.6f * std::sin(2 * kPi * 3951 * t) * std::exp(-t / 0.05f) +
                               0.3f * std::sin(2 * kPi * 5274 * t) * std::exp(-t / 0.03f);
            s[k] += g * (0.5f * ring + rng.Signed() * std::exp(-t / 0.003f) * 0.4f);
        }
    }
    Finish(s, 0.45f);
    return s;
}
}  // namespace

ART_PAINTER("video/camp-and-clip") {
    // The quest entrances of each biome.
    for (const char* name : {"Ruine", "Entry"}) {
        const auto plain = Read(out, std::string("Art/Decors/") + name);
        for (int b = 0; b < 4; ++b) {
            const std::string path = std::string("Art/Decors/Quest/") + name + std::to_string(b);
            if (plain)
                out.Png(path, Recolour(plain->canvas, kStones[static_cast<size_t>(b)], 77u + b), plain->meta);
        }
    }

    // The clip's scenes.
    const int W = 640, H = 360;
    {
        Canvas c(W, H);
        c.Fill(Rgba::Hex(0x101018));
        if (auto t = Read(out, "Art/Menus/TitleBackdrop")) Stamp(c, *t, W / 2.f, H / 2.f + H / 2.f, 0.5f);
        c.FillRect(0, H - 64, W, 64, Rgba::Hex(0x000000, 0.5f));
        for (int k = 0; k < 6; ++k) Coin(c, 80 + k * 96.f, H - 34.f, 16);
        out.Png("Art/Video/Scene0", c);
    }
    {
        Canvas c(W, H);
        Ground(c, Rgba::Hex(0x8fb8e0), Rgba::Hex(0xd8b070), 0.45f, 11);
        if (auto p = Read(out, "Art/Decors/Pyramide")) Stamp(c, *p, 470, 250, 0.45f);
        if (auto s = Read(out, "Art/Decors/Blacksmith")) Stamp(c, *s, 150, 300, 1.5f);
        if (auto s = Read(out, "Art/Decors/Healer")) Stamp(c, *s, 260, 310, 1.5f);
        if (auto s = Read(out, "Art/Decors/Soldat")) Stamp(c, *s, 350, 300, 1.5f);
        out.Png("Art/Video/Scene1", c);
    }
    {
        Canvas c(W, H);
        Ground(c, Rgba::Hex(0x301a28), Rgba::Hex(0x4a3a3a), 0.35f, 12);
        if (auto d = Read(out, "Art/Enemies/Dragon")) Stamp(c, *d, 420, 330, 0.6f);
        if (auto o = Read(out, "Art/Enemies/Ogre")) Stamp(c, *o, 170, 330, 1.4f);
        for (int k = 0; k < 40; ++k)
            c.FillEllipse(300 + 120 * Noise::Hash01(k, 1), 120 + 160 * Noise::Hash01(k, 2), 3, 3,
                          Rgba::Hex(0xffb040, 0.8f));
        out.Png("Art/Video/Scene2", c);
    }
    {
        Canvas c(W, H);
        Ground(c, Rgba::Hex(0x1a1430), Rgba::Hex(0x3a2a20), 0.5f, 13);
        if (auto ch = Read(out, "Art/Game/Chest0")) Stamp(c, *ch, 200, 280, 2.0f);
        for (int k = 0; k < 60; ++k) {
            const float a = Noise::Hash01(k, 3) * 6.283f, r = 90 * std::sqrt(Noise::Hash01(k, 4));
            Coin(c, 430 + r * std::cos(a), 270 - 30 * Noise::Hash01(k, 5) + r * std::sin(a) * 0.4f, 14);
        }
        out.Png("Art/Video/Scene3", c);
    }
    for (int n = 0; n <= 5; ++n) out.Png("Art/Video/Count" + std::to_string(n), Figure(n));
    out.Png("Art/Video/Close", CloseButton());
    out.Wav("Sounds/Coin", CoinSound());
}
