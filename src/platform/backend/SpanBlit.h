#pragma once
// The headless backend's own blitter for the common case: a sprite drawn at its pixel size,
// unrotated, untinted but for alpha. Each picture is cut once into runs of transparent, opaque and
// translucent pixels per row, so a floor tile copies its opaque middle and skips its corners
// instead of blending every pixel as the generic software path does.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class SpanPicture {
public:
    // argb: width * height pixels, rows from the top.
    SpanPicture(std::vector<uint32_t> argb, int width, int height);
    // Draws rectangle (sx, sy, w, h) of the picture with its top-left corner at (dx, dy) of the
    // ARGB8888 surface, mirrored left-right when flipX, with the given extra alpha (255 = none).
    void Blit(SDL_Surface* target, int sx, int sy, int w, int h, int dx, int dy, bool flipX,
              uint8_t alpha) const;

    // The runs [t0, t1) of target row ty that that drawing would touch, clipped to a target `tw`
    // wide, each with whether its pixels are all opaque: f(t0, t1, opaque).
    template <class F>
    void ForEachRun(int sx, int sy, int w, int dx, int dy, bool flipX, int ty, int tw, F f) const {
        const int py = sy + (ty - dy);
        if (py < 0 || py >= h_) return;
        for (const Span& s : rows_[static_cast<size_t>(py)]) {
            const int x0 = std::max(s.x0, sx), x1 = std::min(s.x1, sx + w);
            if (x0 >= x1) continue;
            int t0 = flipX ? dx + sx + w - x1 : dx + (x0 - sx),
                t1 = flipX ? dx + sx + w - x0 : dx + (x1 - sx);
            t0 = std::max(t0, 0), t1 = std::min(t1, tw);
            if (t0 < t1) f(t0, t1, s.opaque);
        }
    }
    // Target pixels [t0, t1) of row ty of that drawing, all within one of its runs.
    void BlitRun(SDL_Surface* target, int sx, int sy, int w, int dx, int dy, bool flipX, uint8_t alpha,
                 int ty, int t0, int t1, bool opaque) const;

    struct Span {
        int x0, x1;  // [x0, x1)
        bool opaque;
    };
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Row y's pixels (ARGB words).
    const uint32_t* Row(int y) const { return px_.data() + static_cast<size_t>(y) * w_; }
    // Row y's runs of pixels that are not clear reaching into columns [x0, x1), left to right. A
    // row of an atlas page holds the runs of every frame beside the one drawn: they are skipped
    // by halving, not one by one.
    std::span<const Span> RunsIn(int y, int x0, int x1) const {
        const std::vector<Span>& row = rows_[static_cast<size_t>(y)];
        const Span* first = row.data();
        const Span* const end = first + row.size();
        if (first != end && first->x1 <= x0) {  // not a picture of its own, drawn whole
            for (size_t n = row.size(); n > 1;) {
                const size_t half = n / 2;
                first = first[half - 1].x1 <= x0 ? first + half : first;
                n -= half;
            }
            if (first != end && first->x1 <= x0) ++first;
        }
        const Span* last = first;
        while (last != end && last->x0 < x1) ++last;
        return {first, last};
    }

private:
    std::vector<uint32_t> px_;
    std::vector<std::vector<Span>> rows_;
    int w_, h_;
};
