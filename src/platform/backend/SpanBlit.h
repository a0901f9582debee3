#pragma once
// The headless backend's own blitter for the common case: a sprite drawn at its pixel size,
// unrotated, untinted but for alpha. Each picture is cut once into runs of transparent, opaque and
// translucent pixels per row, so a floor tile copies its opaque middle and skips its corners
// instead of blending every pixel as the generic software path does.
//
// Translucent pixels are blended with the arithmetic of the SDL blitter the same drawing would
// otherwise take, so the picture is the one SDL would draw, to the level:
// - Rounded: a headless run's RGBA32 pictures onto its ARGB8888 surface (SDL's portable C blend,
//   which rounds once);
// - Truncated: a software window's ARGB8888 pictures onto the window's XRGB8888 picture (SDL's x86
//   blitter for per-pixel alpha, which truncates the source's and the target's parts apart). Only
//   without extra alpha: with it SDL takes another blitter.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

enum class SpanBlend : uint8_t { Rounded, Truncated };

// SDL's x86 blitter for per-pixel alpha (BlitRGBtoRGBPixelAlphaMMX): each channel as
// ((s * a) >> 8) + ((d * (255 - a)) >> 8), the target's alpha as the colours, with the source's alpha
// for colour and 255 for factor; none at all keeps the target, opaque replaces it.
inline uint32_t TruncatedBlend(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return src;
    const uint32_t inv = 255 - a;
    const uint32_t rb =
        ((((src & 0xFF00FFu) * a) >> 8) & 0xFF00FFu) + ((((dst & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu);
    const uint32_t g =
        ((((src & 0x00FF00u) * a) >> 8) & 0x00FF00u) + ((((dst & 0x00FF00u) * inv) >> 8) & 0x00FF00u);
    const uint32_t outA = ((a * 255) >> 8) + (((dst >> 24) * inv) >> 8);
    return (outA << 24) | rb | g;
}

class SpanPicture {
public:
    // argb: width * height pixels, rows from the top.
    SpanPicture(std::vector<uint32_t> argb, int width, int height);
    // Pixels held elsewhere (a software texture's own), `pitch` words a row; they must outlive this
    // and keep what they held when it was made.
    SpanPicture(const uint32_t* argb, int pitch, int width, int height);
    bool Borrowed() const { return own_.empty(); }
    // Draws rectangle (sx, sy, w, h) of the picture with its top-left corner at (dx, dy) of the
    // 32-bit surface, mirrored left-right when flipX, with the given extra alpha (255 = none).
    void Blit(SDL_Surface* target, int sx, int sy, int w, int h, int dx, int dy, bool flipX, uint8_t alpha,
              SpanBlend blend) const;

    // The runs [t0, t1) of target row ty that that drawing would touch, clipped to a target `tw`
    // wide, each with whether its pixels are all opaque: f(t0, t1, opaque).
    template <class F>
    void ForEachRun(int sx, int sy, int w, int dx, int dy, bool flipX, int ty, int tw, F f) const {
        const int py = sy + (ty - dy);
        if (py < 0 || py >= h_) return;
        const Span* end = RowEnd(py);
        for (const Span* it = FirstEndingAfter(py, sx); it != end && it->x0 < sx + w; ++it) {
            const Span& s = *it;
            const int x0 = std::max<int>(s.x0, sx), x1 = std::min<int>(s.x1, sx + w);
            if (x0 >= x1) continue;
            int t0 = flipX ? dx + sx + w - x1 : dx + (x0 - sx),
                t1 = flipX ? dx + sx + w - x0 : dx + (x1 - sx);
            t0 = std::max(t0, 0), t1 = std::min(t1, tw);
            if (t0 < t1) f(t0, t1, s.opaque);
        }
    }
    // Target pixels [t0, t1) of row ty of that drawing, all within one of its runs.
    void BlitRun(SDL_Surface* target, int sx, int sy, int w, int dx, int dy, bool flipX, uint8_t alpha,
                 int ty, int t0, int t1, bool opaque, SpanBlend blend) const;

    // Wider pictures are not cut into runs (their places would not fit a run's 16 bits).
    static constexpr int kMaxWidth = 0xFFFF;

    // Runs of a row, [x0, x1): a few bytes each, all rows' in one array, for the pages of sheets
    // (2048 rows of many frames each) are most of what is drawn.
    struct Span {
        uint16_t x0, x1;
        bool opaque;
    };
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Row y's pixels (ARGB words).
    const uint32_t* Row(int y) const { return px_ + static_cast<size_t>(y) * static_cast<size_t>(pitch_); }
    // Row y's runs of pixels that are not clear reaching into columns [x0, x1), left to right.
    std::span<const Span> RunsIn(int y, int x0, int x1) const {
        const Span* first = FirstEndingAfter(y, x0);
        const Span* const end = RowEnd(y);
        const Span* last = first;
        while (last != end && last->x0 < x1) ++last;
        return {first, last};
    }

private:
    const Span* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y) + 1]; }
    // A row of a sheet holds the runs of many frames side by side: a frame's part starts at the
    // first run that ends after its left edge.
    // A picture of its own starts at its first run: no search.
    const Span* FirstEndingAfter(int y, int x) const {
        const Span* first = runs_.data() + rowStart_[static_cast<size_t>(y)];
        const Span* const end = RowEnd(y);
        if (first == end || first->x1 > x) return first;
        return std::partition_point(first + 1, end, [x](const Span& s) { return s.x1 <= x; });
    }
    void Cut();
    std::vector<uint32_t> own_;
    const uint32_t* px_;
    int pitch_;
    std::vector<Span> runs_;
    std::vector<uint32_t> rowStart_;  // row y's runs: [rowStart_[y], rowStart_[y + 1])
    int w_, h_;
};
