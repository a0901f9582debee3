// The headless surface's fill for a frame is made when something is first drawn, and left out only
// when a kept picture replaces every pixel of it: what shows is always what filling first shows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/Image.h"
#include "platform/backend/SdlDraw.h"

namespace {
constexpr int kW = 40, kH = 30;
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> px;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px.push_back(At(x, y));
        return px;
    }
};

std::shared_ptr<SpriteAsset> RedBlock() {
    auto img = std::make_shared<Image>(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) img->SetPixel(x, y, {1, 0, 0, 1});
    return SpriteAsset::Create(img, {0, 1});  // pivot at the top-left corner
}
}  // namespace

TEST(SdlDrawClear, TheFillShowsUnlessAKeptPictureReplacesIt) {
    Canvas canvas;
    SdlDraw draw(canvas.renderer, kW, kH);
    draw.SetDirectTarget(canvas.surface);
    auto block = RedBlock();
    const Color blue{0, 0, 1, 1}, green{0, 1, 0, 1};

    // A frame kept as a picture: the block over blue.
    draw.Clear(blue);
    draw.SnapshotBegin(blue);
    draw.Sprite(*block, 10, 10, 1, 1, 0, {1, 1, 1, 1});
    draw.SnapshotEnd();
    draw.Finish();
    EXPECT_EQ(canvas.At(12, 12), kRed);
    EXPECT_EQ(canvas.At(1, 1), kBlue);
    const std::vector<uint32_t> kept = canvas.Pixels();

    // The kept picture over a green fill: the picture.
    draw.Clear(green);
    EXPECT_TRUE(draw.Restore());
    draw.Finish();
    EXPECT_EQ(canvas.Pixels(), kept);

    // Nothing kept: green everywhere, the block of the frame before gone.
    draw.DropSnapshot();
    draw.Clear(green);
    EXPECT_FALSE(draw.Restore());
    draw.Finish();
    EXPECT_EQ(canvas.Pixels(), std::vector<uint32_t>(kW * kH, kGreen));

    // A fill under what the frame draws, straight or through SDL (a tinted copy), or nothing.
    for (const Color tint : {Color{1, 1, 1, 1}, Color{1, 0.5f, 1, 1}}) {
        draw.Clear(blue);
        draw.Sprite(*block, 30, 20, 1, 1, 0, tint);
        draw.Finish();
        EXPECT_EQ(canvas.At(0, 0), kBlue);
        EXPECT_EQ(canvas.At(31, 21) & 0xFFFF00FFu, kRed & 0xFFFF00FFu);
        EXPECT_EQ(canvas.At(12, 12), kBlue);
    }
    draw.Clear(green);
    draw.Finish();
    EXPECT_EQ(canvas.Pixels(), std::vector<uint32_t>(kW * kH, kGreen));
}
