#pragma once
// The direct sprites of a frame, drawn together so that what a later opaque one covers is never
// drawn: many overlapping sprites (a crowd, a heap of tiles) blend each of their pixels only where
// something of them shows. A pixel an opaque one covers ends up as its copy whatever lay there
// before, so the picture is exactly the one drawing them one after the other gives.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backend/SpanBlit.h"

class SpanQueue {
public:
    // As SpanPicture::Blit, later; the picture must live until Draw.
    void Add(const SpanPicture* picture, int sx, int sy, int w, int h, int dx, int dy, bool flipX,
             uint8_t alpha);
    bool Empty() const { return items_.empty(); }
    // Draws what was added, in order, onto the 32-bit surface, and empties the queue.
    void Draw(SDL_Surface* target, SpanBlend blend = SpanBlend::Rounded);

private:
    struct Item {
        const SpanPicture* picture;
        int sx, sy, w, h, dx, dy;
        bool flipX;
        uint8_t alpha;
    };
    // Surfaces are narrower and lower than 65536 pixels: a piece of a row in 8 bytes, for a frame
    // of many sprites makes many pieces.
    struct Piece {
        uint16_t row, t0, t1;
        bool opaque;
    };
    std::vector<Item> items_;
    std::vector<Piece> pieces_;
    std::vector<size_t> starts_;
    std::vector<uint64_t> covered_;
};
