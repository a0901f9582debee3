// Sprites drawn together with what later opaque ones hide skipped give exactly the pixels of drawing
// them one after the other: overlapping, mirrored, faded, cut to a part of their picture, reaching
// past every edge of the target.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "platform/backend/SpanBlit.h"
#include "platform/backend/SpanQueue.h"

namespace {
// A diamond, opaque in the middle, translucent towards its edges, transparent in the corners.
std::unique_ptr<SpanPicture> Picture(uint32_t rgb, int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::abs(x - w / 2.f) / (w / 2.f) + std::abs(y - h / 2.f) / (h / 2.f);
            const uint32_t a = d > 1 ? 0 : d > 0.7f ? static_cast<uint32_t>(255 * (1 - d) / 0.3f) : 255;
            px[static_cast<size_t>(y) * w + x] = a << 24 | (rgb & 0xFFFFFF);
        }
    return std::make_unique<SpanPicture>(std::move(px), w, h);
}

SDL_Surface* Target() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF203040u);
    return s;
}
}  // namespace

TEST(SpanQueue, DrawsWhatDrawingOneAfterTheOtherDraws) {
    std::unique_ptr<SpanPicture> pictures[] = {Picture(0xC08040, 64, 48), Picture(0x4080C0, 40, 40),
                                               Picture(0x80C040, 90, 30)};
    for (int count : {5, 300}) {  // below and above the size where hidden parts are worked out
        SDL_Surface* one = Target();
        SDL_Surface* together = Target();
        SpanQueue queue;
        Rng rng(static_cast<uint64_t>(count));
        for (int k = 0; k < count; ++k) {
            const int p = rng.Range(0, 3);
            const SpanPicture& pic = *pictures[p];
            const int fullW = p == 0 ? 64 : p == 1 ? 40 : 90, fullH = p == 0 ? 48 : p == 1 ? 40 : 30;
            // Now and then only a part of the picture, as a trimmed frame of a sheet.
            const int sx = rng.Range(0, 4) == 0 ? rng.Range(0, fullW / 2) : 0;
            const int sy = rng.Range(0, 4) == 0 ? rng.Range(0, fullH / 2) : 0;
            const int w = fullW - sx - (rng.Range(0, 3) == 0 ? rng.Range(0, fullW / 4) : 0);
            const int h = fullH - sy;
            const int dx = rng.Range(-60, 330), dy = rng.Range(-50, 210);
            const bool flip = rng.Range(0, 3) == 0;
            const auto alpha = static_cast<uint8_t>(rng.Range(0, 4) == 0 ? rng.Range(0, 255) : 255);
            pic.Blit(one, sx, sy, w, h, dx, dy, flip, alpha, SpanBlend::Rounded);
            queue.Add(&pic, sx, sy, w, h, dx, dy, flip, alpha);
        }
        queue.Draw(together);
        EXPECT_TRUE(queue.Empty());
        int differ = 0;
        for (int y = 0; y < one->h; ++y)
            differ +=
                std::memcmp(static_cast<uint8_t*>(one->pixels) + y * one->pitch,
                            static_cast<uint8_t*>(together->pixels) + y * together->pitch, one->w * 4) != 0;
        EXPECT_EQ(differ, 0) << count << " sprites: rows that differ";
        SDL_FreeSurface(one);
        SDL_FreeSurface(together);
    }
}
