// A sprite covers the same pixels whichever way it is drawn: straight into the headless surface (a
// plain sprite) or through SDL's renderer (a tinted one), at any fraction of a pixel, partly off the
// screen or mirrored. GL renderers cover the same pixels as long as the rectangles SDL gets are on
// whole pixels, which is what this holds the drawing to. And what a frame asks of the renderer is
// counted as a GL renderer batches it: a run of one texture is one draw call.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/Image.h"
#include "platform/backend/SdlDraw.h"

namespace {

constexpr int kW = 64, kH = 48;
constexpr uint32_t kClear = 0xFF14283Cu;

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Which pixels were painted over the cleared colour.
    std::vector<bool> Covered() {
        SDL_RenderFlush(renderer);
        std::vector<bool> out(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                out[static_cast<size_t>(y) * kW + x] =
                    static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] != kClear;
        return out;
    }
};

std::shared_ptr<SpriteAsset> Block(Color c) {
    auto img = std::make_shared<Image>(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) img->SetPixel(x, y, c);
    return SpriteAsset::Create(img, {0, 1});  // pivot at the top-left corner
}

TEST(SdlDraw, PlainAndTintedSpritesCoverTheSamePixelsAtAnyFraction) {
    struct Case {
        float x, y, scaleX;
    };
    const Case cases[] = {{10.5f, 20.5f, 1},  {10.49f, 20.51f, 1}, {10.51f, 7.49f, 1}, {-3.5f, -2.5f, 1},
                          {-3.49f, 45.6f, 1}, {60.5f, 30.5f, 1},   {12.5f, 8.5f, -1},  {6.5f, 0.5f, -1}};
    auto sprite = Block({1, 1, 1, 1});
    for (const Case& c : cases) {
        Canvas plain, tinted;
        for (Canvas* canvas : {&plain, &tinted}) {
            SDL_SetRenderDrawColor(canvas->renderer, 0x14, 0x28, 0x3C, 255);
            SDL_RenderClear(canvas->renderer);
            SdlDraw draw(canvas->renderer, kW, kH);
            draw.SetDirectTarget(canvas->surface);
            // A tint that is not plain white is drawn as SDL's renderer draws it (SoftwareCopy),
            // not by the plain sprites' own drawing.
            const Color tint = canvas == &plain ? Color{1, 1, 1, 1} : Color{0.9f, 1, 1, 1};
            draw.Sprite(*sprite, c.x, c.y, c.scaleX, 1, 0, tint);
            draw.Finish();
            SDL_RenderFlush(canvas->renderer);
        }
        const std::vector<bool> a = plain.Covered(), b = tinted.Covered();
        int painted = 0, differ = 0;
        for (size_t i = 0; i < a.size(); ++i) painted += a[i], differ += a[i] != b[i];
        EXPECT_EQ(differ, 0) << "at " << c.x << ", " << c.y << " scale " << c.scaleX;
        EXPECT_GT(painted, 0) << "at " << c.x << ", " << c.y;
    }
}

TEST(SdlDraw, CountsRunsOfOneTextureAsOneBatch) {
    Canvas canvas;
    SdlDraw draw(canvas.renderer, kW, kH);
    draw.SetDirectTarget(canvas.surface);
    auto a = Block({1, 0, 0, 1}), b = Block({0, 0, 1, 1});
    draw.Clear({0, 0, 0, 1});
    draw.Sprite(*a, 1, 1, 1, 1, 0, {1, 1, 1, 1});
    draw.Sprite(*a, 9, 1, 1, 1, 0, {0.5f, 1, 1, 1});  // drawn by SDL, still the same texture
    draw.FillRect({0, 0, 4, 4}, {1, 1, 1, 0.5f});
    draw.Sprite(*a, 1, 9, 1, 1, 0, {1, 1, 1, 1});
    draw.Sprite(*b, 9, 9, 1, 1, 0, {1, 1, 1, 1});
    EXPECT_EQ(draw.Counts().commands, 5);
    EXPECT_EQ(draw.Counts().batches, 4);  // a, the fill, a, b
    draw.Clear({0, 0, 0, 1});             // a new frame
    EXPECT_EQ(draw.Counts().commands, 0);
    EXPECT_EQ(draw.Counts().batches, 0);
}

}  // namespace
