// An opaque picture is copied without blending by the software renderer; what it draws must be what
// SDL's blended copy draws, and a picture with a single transparent texel must still be blended.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/Image.h"
#include "platform/backend/SdlDraw.h"

namespace {
constexpr int kW = 64, kH = 48;

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Canvas() {
        SDL_SetRenderDrawColor(renderer, 200, 30, 40, 255);
        SDL_RenderClear(renderer);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> Pixels() {
        SDL_RenderPresent(renderer);
        std::vector<uint32_t> px(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                px[static_cast<size_t>(y) * kW + x] =
                    static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        return px;
    }
};

std::shared_ptr<Image> Picture(bool oneClearTexel) {
    auto img = std::make_shared<Image>(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) img->SetPixel(x, y, {x / 5.f, y / 3.f, 0.6f, 1});
    if (oneClearTexel) img->SetPixel(2, 1, {0, 0, 0, 0});
    return img;
}

// SDL's blended copy of the whole picture at (x, y), scaled to w x h.
std::vector<uint32_t> Reference(const Image& img, int x, int y, int w, int h, float alpha) {
    Canvas c;
    std::vector<uint32_t> argb;
    for (int ty = 0; ty < img.Height(); ++ty)
        for (int tx = 0; tx < img.Width(); ++tx) {
            const uint32_t p = img.GetRaw(tx, ty);
            argb.push_back((p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu));
        }
    SDL_Texture* tex = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         img.Width(), img.Height());
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(tex, nullptr, argb.data(), img.Width() * 4);
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(alpha * 255)));
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(c.renderer, tex, nullptr, &dst);
    SDL_DestroyTexture(tex);
    return c.Pixels();
}

std::vector<uint32_t> Drawn(const Image& img, int x, int y, int w, int h, float alpha) {
    Canvas c;
    {
        SdlDraw draw(c.renderer, kW, kH);
        draw.Picture(
            img, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
            {1, 1, 1, alpha});
        SDL_RenderFlush(c.renderer);
    }
    return c.Pixels();
}

TEST(SdlDrawOpaque, DrawsWhatTheBlendedCopyDraws) {
    struct Case {
        const char* name;
        bool oneClearTexel;
        int w, h;
        float alpha;
    } cases[] = {
        {"opaque, its own size", false, 6, 4, 1},
        {"opaque, stretched", false, 33, 19, 1},
        {"opaque, half faded", false, 33, 19, 0.5f},
        {"a clear texel, stretched", true, 33, 19, 1},
    };
    for (const Case& c : cases) {
        auto img = Picture(c.oneClearTexel);
        EXPECT_EQ(Drawn(*img, 5, 7, c.w, c.h, c.alpha), Reference(*img, 5, 7, c.w, c.h, c.alpha)) << c.name;
    }
}

// A picture the game changes is uploaded again, and what it is now decides.
TEST(SdlDrawOpaque, APictureMadeClearInPlacesIsBlendedAgain) {
    auto img = Picture(false);
    Canvas c;
    SdlDraw draw(c.renderer, kW, kH);
    draw.Picture(*img, {5, 7, 33, 19}, {1, 1, 1, 1});
    img->SetPixel(2, 1, {0, 0, 0, 0});
    img->Apply();
    SDL_SetRenderDrawColor(c.renderer, 200, 30, 40, 255);
    SDL_RenderClear(c.renderer);
    draw.Picture(*img, {5, 7, 33, 19}, {1, 1, 1, 1});
    SDL_RenderFlush(c.renderer);
    EXPECT_EQ(c.Pixels(), Reference(*img, 5, 7, 33, 19, 1));
}
}  // namespace
