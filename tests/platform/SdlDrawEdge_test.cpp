// A picture scaled by SDL's software renderer lands where SDL itself would put it on the rectangle of
// whole pixels nearest to its edges, whether it fits on the screen or reaches far past its edge: the drawing
// cuts copies larger than the screen down to the texels that show (so that SDL needs no temporary surface as
// large as the whole copy). The cut copy starts on a whole pixel, so a texel's edge may move by one pixel,
// never more.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/Image.h"
#include "platform/backend/SdlDraw.h"

namespace {

constexpr int kW = 160, kH = 96;

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Canvas() {
        SDL_SetRenderDrawColor(renderer, 20, 40, 60, 255);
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

// Seven by five texels, each of its own colour, some of them half transparent.
std::shared_ptr<Image> Pattern() {
    auto img = std::make_shared<Image>(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img->SetPixel(
                x, y, {static_cast<float>(x) / 6, static_cast<float>(y) / 4, 0.5f, (x + y) % 3 ? 1.f : 0.5f});
    return img;
}

struct Case {
    const char* name;
    float x, y, scaleX, scaleY, alpha;
};

TEST(SdlDraw, ScaledCopiesPastTheEdgeLandOnTheSamePixelsAsSdlDrawsThem) {
    const Case cases[] = {
        {"inside", 10, 10, 9.5f, 7.25f, 1},
        {"small, past the left", -23.6f, 12, 13.3f, 9, 1},
        {"small, past the bottom", 40, 70.9f, 5.5f, 12.4f, 0.55f},
        {"past the left and top", -123.6f, -92.2f, 41.3f, 37.1f, 1},
        {"past the right and bottom", 10.4f, 5.7f, 30.1f, 26.6f, 0.55f},
        {"past every side", -300.5f, -250.25f, 100.7f, 90.3f, 0.55f},
        {"a texel wider than the screen", -7, -3, 200, 150, 1},
    };
    auto img = Pattern();
    auto sprite = SpriteAsset::Create(img, {0, 1});  // pivot at the top-left corner
    for (const Case& c : cases) {
        Canvas drawn, reference;
        {
            SdlDraw draw(drawn.renderer, kW, kH);
            draw.Sprite(*sprite, c.x, c.y, c.scaleX, c.scaleY, 0, {1, 1, 1, c.alpha});
            SDL_RenderFlush(drawn.renderer);
        }
        // SDL's own copy of the whole picture, the way it draws it uncut.
        std::vector<uint32_t> argb(35);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const uint32_t p = img->GetRaw(x, y);
                argb[static_cast<size_t>(y) * 7 + x] =
                    (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
            }
        SDL_Texture* tex =
            SDL_CreateTexture(reference.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 7, 5);
        ASSERT_TRUE(tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(tex, nullptr, argb.data(), 7 * 4);
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(c.alpha * 255)));
        const SDL_Rect src{0, 0, 7, 5};
        // The drawing moves the frame to the nearest whole pixel (as the direct drawing does) and puts
        // its far edges on the nearest whole pixel too.
        const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
        const SDL_Rect dst{x0, y0, static_cast<int>(std::lround(static_cast<float>(x0) + 7 * c.scaleX)) - x0,
                           static_cast<int>(std::lround(static_cast<float>(y0) + 5 * c.scaleY)) - y0};
        SDL_RenderCopy(reference.renderer, tex, &src, &dst);
        SDL_DestroyTexture(tex);
        const std::vector<uint32_t> a = drawn.Pixels(), b = reference.Pixels();
        // Every pixel shows what SDL shows there or one pixel beside it.
        auto at = [&](const std::vector<uint32_t>& px, int x, int y) {
            return x < 0 || y < 0 || x >= kW || y >= kH ? 0u : px[static_cast<size_t>(y) * kW + x];
        };
        int moved = 0, off = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t p = at(a, x, y);
                if (p == at(b, x, y)) continue;
                ++moved;
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near = near || at(b, x + dx, y + dy) == p;
                off += !near;
            }
        EXPECT_EQ(off, 0) << c.name << ": " << moved << " pixels differ";
        // The case draws something, so that equal pixels mean something.
        int painted = 0;
        for (uint32_t p : a) painted += p != 0xFF14283Cu;  // the cleared colour
        EXPECT_GT(painted, 0) << c.name;
    }
}

}  // namespace
