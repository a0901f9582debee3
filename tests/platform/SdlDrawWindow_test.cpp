// A software window's sprites, pictures and texts written straight into its picture come out as
// SDL's own drawing of them would: every level of alpha over every kind of pixel beneath, mirrored,
// stretched, tinted, faded, partly off the picture, few or many at once, between what SDL still
// draws (turned, mirrored and stretched).
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/backend/SdlDraw.h"

namespace {

constexpr int kW = 320, kH = 200;

// What a window without a GPU draws on: SDL's software renderer over an XRGB8888 picture.
struct Window {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Window() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> Colours() {
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> out(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                out[static_cast<size_t>(y) * kW + x] =
                    static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFFu;
        return out;
    }
};

struct Rng {
    uint64_t s;
    int Range(int lo, int hi) {  // [lo, hi)
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return lo + static_cast<int>((s >> 33) % static_cast<uint64_t>(hi - lo));
    }
};

// Every alpha from 0 to 255 (each on many colours), and a picture of opaque noise to draw over.
std::shared_ptr<SpriteAsset> Translucent() {
    auto img = std::make_shared<Image>(64, 64);
    auto& px = img->MutableRaw();  // bytes r, g, b, a
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t a = static_cast<uint32_t>(x + 64 * y) % 256;
            const uint32_t r = (x * 37 + y * 11) & 255, g = (x * 5 + y * 71) & 255, b = (x * y * 3) & 255;
            px[static_cast<size_t>(y) * 64 + x] = r | g << 8 | b << 16 | a << 24;
        }
    return SpriteAsset::Create(img, {0, 1});
}

std::shared_ptr<SpriteAsset> Noise() {
    auto img = std::make_shared<Image>(kW, kH);
    Rng rng{7};
    for (uint32_t& p : img->MutableRaw()) p = static_cast<uint32_t>(rng.Range(0, 1 << 24)) | 0xFF000000u;
    return SpriteAsset::Create(img, {0, 1});
}

// Draws the scene on opaque noise twice, by SDL alone and written directly into the window's
// picture, and counts the pixels whose colours differ.
int DifferingColours(const std::function<void(SdlDraw&)>& scene) {
    auto noise = Noise();
    Window bySdl, direct;
    for (Window* w : {&bySdl, &direct}) {
        SdlDraw draw(w->renderer, kW, kH);
        if (w == &direct) draw.SetWindowTarget(w->surface);
        draw.Clear({0.1f, 0.2f, 0.3f, 1});
        draw.Sprite(*noise, 0, 0, 1, 1, 0, {1, 1, 1, 1});
        scene(draw);
        draw.Finish();
    }
    const std::vector<uint32_t> a = bySdl.Colours(), b = direct.Colours();
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ;
}

TEST(SdlDrawWindow, PlainSpritesWrittenDirectlyAreSdlsPixels) {
#if !defined(__x86_64__) && !defined(__i386__)
    GTEST_SKIP() << "the window is written into only where SDL blends with its x86 blitter";
#else
    auto glass = Translucent();
    for (int count : {5, 60}) {  // below and above the number a queue works out what hides
        const int differ = DifferingColours([&](SdlDraw& draw) {
            Rng rng{static_cast<uint64_t>(count)};
            for (int k = 0; k < count; ++k) {
                const float x =
                    static_cast<float>(rng.Range(-40, kW)) + 0.25f * static_cast<float>(rng.Range(0, 4));
                const float y = static_cast<float>(rng.Range(-40, kH + 40));
                const float scaleX = rng.Range(0, 3) == 0 ? -1.f : 1.f;
                const int kind = rng.Range(0, 8);
                // Most plain; some tinted or faded, which take other blitters.
                const Color tint = kind == 0   ? Color{0.8f, 0.5f, 1, 1}
                                   : kind == 1 ? Color{1, 1, 1, 0.6f}
                                               : Color{1, 1, 1, 1};
                draw.Sprite(*glass, x, y, scaleX, 1, 0, tint);
            }
        });
        EXPECT_EQ(differ, 0) << count << " sprites";
    }
#endif
}

TEST(SdlDrawWindow, StretchedTintedAndTextCopiesWrittenDirectlyAreSdlsPixels) {
#if !defined(__x86_64__) && !defined(__i386__)
    GTEST_SKIP() << "the window is written into only where SDL blends with its x86 blitter";
#else
    auto glass = Translucent();
    const Image& glassImage = *glass->image;
    const int differ = DifferingColours([&](SdlDraw& draw) {
        Rng rng{11};
        for (int k = 0; k < 150; ++k) {
            const float x =
                static_cast<float>(rng.Range(-80, kW)) + 0.25f * static_cast<float>(rng.Range(0, 4));
            const float y = static_cast<float>(rng.Range(-80, kH + 40));
            // Shrunk, at size and stretched (the game's 1.33 among them), now and then mirrored.
            const float scales[] = {0.5f, 0.75f, 1, 4.f / 3, 1.5f, 2.5f};
            const float scale = scales[rng.Range(0, 6)];
            const float scaleX = rng.Range(0, 4) == 0 ? -scale : scale;
            const Color tints[] = {{1, 1, 1, 1}, {0.8f, 0.5f, 1, 1}, {1, 1, 1, 0.6f}, {0.3f, 1, 0.7f, 0.4f}};
            const Color tint = tints[rng.Range(0, 4)];
            switch (rng.Range(0, 4)) {
                case 0:
                case 1:
                    draw.Sprite(*glass, x, y, scaleX, scale, 0, tint);
                    break;
                case 2:
                    draw.Picture(glassImage, {x, y, 64 * scale, 48 * scale}, tint);
                    break;
                default:
                    draw.Text(k % 2 ? "Stonecrawl 42" : "ÉÀ Жизнь", x, y, 10 + static_cast<float>(k % 4) * 4,
                              TextAlign::Left, tint);
            }
        }
    });
    EXPECT_EQ(differ, 0);
#endif
}

}  // namespace
