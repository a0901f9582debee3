#pragma once
// The headless backend's own blitter for the common case: a sprite drawn at its pixel size,
// unrotated, untinted but for alpha. Each picture is cut once into runs of transparent, opaque and
// translucent pixels per row, so a floor tile copies its opaque middle and skips its corners
// instead of blending every pixel as the generic software path does.
#include <SDL.h>

#include <cstdint>
#include <vector>

class SpanPicture {
public:
    // argb: width * height pixels, rows from the top.
    SpanPicture(std::vector<uint32_t> argb, int width, int height);
    // Draws rectangle (sx, sy, w, h) of the picture with its top-left corner at (dx, dy) of the
    // ARGB8888 surface, mirrored left-right when flipX, with the given extra alpha (255 = none).
    void Blit(SDL_Surface* target, int sx, int sy, int w, int h, int dx, int dy, bool flipX,
              uint8_t alpha) const;

private:
    struct Span {
        int x0, x1;  // [x0, x1)
        bool opaque;
    };
    std::vector<uint32_t> px_;
    std::vector<std::vector<Span>> rows_;
    int w_, h_;
};
