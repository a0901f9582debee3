// The headless backend's own copies must draw exactly what SDL's software renderer draws for the
// same copy: random pictures (clear, translucent and opaque texels), stretched up and down or not,
// tinted and faded or not, placed across every edge of the target, over a busy background.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/backend/SoftwareCopy.h"

namespace {
constexpr int kW = 97, kH = 71;

SDL_Surface* Background(uint64_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    Rng rng(seed);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                static_cast<uint32_t>(rng.Range(0, 256)) << 24 | static_cast<uint32_t>(rng.Range(0, 1 << 24));
    return s;
}

std::vector<uint32_t> Pixels(SDL_Surface* s) {
    std::vector<uint32_t> px;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px.push_back(static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x]);
    return px;
}

struct Copy {
    int pw, ph;                  // the picture
    std::vector<uint32_t> rgba;  // its bytes r, g, b, a as words, as pictures keep them
    SDL_Rect src, dst;
    CopyMod mod;
    bool opaque;
};

Copy RandomCopy(Rng& rng) {
    Copy c;
    c.pw = rng.Range(1, 40), c.ph = rng.Range(1, 40);
    c.opaque = rng.Range(0, 5) == 0;
    for (int k = 0; k < c.pw * c.ph; ++k) {
        // Runs of clear, opaque and translucent texels, as sprites have.
        const int kind = c.opaque ? 1 : rng.Range(0, 3);
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint32_t>(rng.Range(1, 255));
        c.rgba.push_back(a << 24 | static_cast<uint32_t>(rng.Range(0, 1 << 24)));
    }
    c.src.x = rng.Range(0, c.pw), c.src.y = rng.Range(0, c.ph);
    c.src.w = rng.Range(1, c.pw - c.src.x + 1), c.src.h = rng.Range(1, c.ph - c.src.y + 1);
    const int scaling = rng.Range(0, 3);  // at its size, larger, smaller
    c.dst.w = scaling == 0   ? c.src.w
              : scaling == 1 ? c.src.w * rng.Range(100, 400) / 100
                             : rng.Range(1, c.src.w + 1);
    c.dst.h = scaling == 0   ? c.src.h
              : scaling == 1 ? c.src.h * rng.Range(100, 400) / 100
                             : rng.Range(1, c.src.h + 1);
    c.dst.x = rng.Range(-c.dst.w, kW), c.dst.y = rng.Range(-c.dst.h, kH);
    auto channel = [&] { return static_cast<uint8_t>(rng.Range(0, 2) == 0 ? 255 : rng.Range(0, 256)); };
    if (rng.Range(0, 2) == 0) c.mod.r = channel(), c.mod.g = channel(), c.mod.b = channel();
    if (rng.Range(0, 2) == 0) c.mod.a = channel();
    return c;
}

// SDL's own copy: an RGBA32 texture blended (or, all opaque, copied) by the software renderer.
std::vector<uint32_t> BySdl(const Copy& c, uint64_t seed, SDL_BlendMode blend) {
    SDL_Surface* target = Background(seed);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, c.pw, c.ph);
    SDL_UpdateTexture(tex, nullptr, c.rgba.data(), c.pw * 4);
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(tex, c.mod.a);
    SDL_RenderCopy(r, tex, &c.src, &c.dst);
    SDL_RenderFlush(r);
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    auto px = Pixels(target);
    SDL_FreeSurface(target);
    return px;
}

std::vector<uint32_t> Ours(const Copy& c, uint64_t seed) {
    std::vector<uint32_t> argb;
    for (uint32_t p : c.rgba) argb.push_back((p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu));
    const SpanPicture pic(std::move(argb), c.pw, c.ph);
    SDL_Surface* target = Background(seed);
    SoftwareCopy(pic, c.src, c.dst, c.mod, target);
    auto px = Pixels(target);
    SDL_FreeSurface(target);
    return px;
}

std::string Describe(const Copy& c) {
    auto rect = [](const SDL_Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
               std::to_string(r.h);
    };
    return "picture " + std::to_string(c.pw) + "x" + std::to_string(c.ph) + ", src " + rect(c.src) +
           ", dst " + rect(c.dst) + ", mod " + std::to_string(c.mod.r) + " " + std::to_string(c.mod.g) + " " +
           std::to_string(c.mod.b) + " " + std::to_string(c.mod.a) + (c.opaque ? ", opaque" : "");
}
}  // namespace

TEST(SoftwareCopy, DrawsWhatSdlsSoftwareRendererDraws) {
    Rng rng(24);
    for (uint64_t k = 0; k < 3000; ++k) {
        const Copy c = RandomCopy(rng);
        const std::vector<uint32_t> ours = Ours(c, k);
        ASSERT_EQ(ours, BySdl(c, k, SDL_BLENDMODE_BLEND)) << Describe(c);
        // SdlDraw copies an opaque picture unblended unless it is faded: the same pixels.
        if (c.opaque && c.mod.a == 255) {
            ASSERT_EQ(ours, BySdl(c, k, SDL_BLENDMODE_NONE)) << Describe(c);
        }
    }
}
