// Pieces that share an edge on the logical screen share it on the output too: a nine-piece frame
// drawn on a 1024 x 768 window (the 960 x 720 logical screen scaled by 16/15) or at fractional places
// on a pixel-for-pixel one shows no column or row of what lies under it between its pieces.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/Image.h"
#include "platform/backend/SdlDraw.h"

namespace {

constexpr uint32_t kBackground = 0xFF000000u;

struct Case {
    const char* name;
    int outW, outH, logicalW, logicalH;  // logical 0: drawn pixel for pixel
    float x, y, w, h, border;
};

TEST(SdlDraw, NinePieceFramesHaveNoSeamAtAnyScale) {
    const Case cases[] = {
        {"4:3 window", 1024, 768, 960, 720, 123.3f, 77.7f, 401.45f, 233.9f, 28},
        {"4:3 window, centred box", 1024, 768, 960, 720, 480 - 190.5f, 360 - 130.25f, 381, 260.5f, 14},
        {"20:9 window", 2400, 1080, 1600, 720, 61.2f, 40.6f, 333.3f, 181.1f, 28},
        {"pixel for pixel, fractional places", 1280, 720, 0, 0, 38.5f, 20.5f, 100.5f, 60.25f, 10},
    };
    auto img = std::make_shared<Image>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img->SetPixel(x, y, {1, 1, 1, 1});
    auto sprite = SpriteAsset::Create(img, {0, 1});  // pivot at the top-left corner
    for (const Case& c : cases) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, c.outW, c.outH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
        const int lw = c.logicalW ? c.logicalW : c.outW, lh = c.logicalH ? c.logicalH : c.outH;
        if (c.logicalW) SDL_RenderSetLogicalSize(renderer, lw, lh);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        {
            SdlDraw draw(renderer, lw, lh);
            // The nine pieces as a framed panel lays them out: corners at their size, edges between.
            const float xs[4] = {c.x, c.x + c.border, c.x + c.w - c.border, c.x + c.w};
            const float ys[4] = {c.y, c.y + c.border, c.y + c.h - c.border, c.y + c.h};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    draw.Sprite(*sprite, xs[col], ys[row], (xs[col + 1] - xs[col]) / 4,
                                (ys[row + 1] - ys[row]) / 4, 0, {1, 1, 1, 1});
            SDL_RenderFlush(renderer);
        }
        const float scale = static_cast<float>(c.outH) / static_cast<float>(lh);
        const int left = static_cast<int>(c.x * scale) + 2, right = static_cast<int>((c.x + c.w) * scale) - 2;
        const int top = static_cast<int>(c.y * scale) + 2, bottom = static_cast<int>((c.y + c.h) * scale) - 2;
        int gaps = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                gaps +=
                    static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] == kBackground;
        EXPECT_EQ(gaps, 0) << c.name;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
