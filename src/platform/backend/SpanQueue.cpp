#include "platform/backend/SpanQueue.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {
// Below this many sprites the bookkeeping costs more than the pixels it saves.
constexpr size_t kMinQueued = 16;

// Calls f(a, b) for each run [a, b) of clear bits within [from, to).
template <class F>
void ForEachClear(const uint64_t* bits, int from, int to, F f) {
    int t = from;
    while (t < to) {
        while (t < to) {
            const uint64_t word = bits[t >> 6] >> (t & 63);
            if (!(word & 1)) break;
            t += std::countr_zero(~word);  // ~word has its top bits set: stops at the word's end
        }
        if (t >= to) break;
        const int start = t;
        while (t < to) {
            const uint64_t word = bits[t >> 6] >> (t & 63);
            if (word & 1) break;
            t += word ? std::countr_zero(word) : 64 - (t & 63);
        }
        f(start, std::min(t, to));
    }
}

void SetBits(uint64_t* bits, int from, int to) {
    while (from < to) {
        const int bit = from & 63, n = std::min(64 - bit, to - from);
        bits[from >> 6] |= (n == 64 ? ~0ull : ((1ull << n) - 1)) << bit;
        from += n;
    }
}
}  // namespace

void SpanQueue::Add(const SpanPicture* picture, int sx, int sy, int w, int h, int dx, int dy, bool flipX,
                    uint8_t alpha) {
    items_.push_back({picture, sx, sy, w, h, dx, dy, flipX, alpha});
}

void SpanQueue::Draw(SDL_Surface* target, SpanBlend blend) {
    if (items_.size() < kMinQueued) {
        for (const Item& i : items_)
            i.picture->Blit(target, i.sx, i.sy, i.w, i.h, i.dx, i.dy, i.flipX, i.alpha, blend);
        items_.clear();
        return;
    }
    const int tw = target->w, th = target->h, words = (tw + 63) / 64;
    // Only the rows the sprites reach start uncovered: a queue of a few small ones between two
    // sprites SDL draws clears a few rows, not the screen's.
    int rowsFrom = th, rowsTo = 0;
    for (const Item& i : items_)
        rowsFrom = std::min(rowsFrom, std::max(i.dy, 0)), rowsTo = std::max(rowsTo, std::min(i.dy + i.h, th));
    covered_.resize(static_cast<size_t>(words) * th);
    if (rowsFrom < rowsTo)
        std::fill(covered_.begin() + static_cast<ptrdiff_t>(rowsFrom) * words,
                  covered_.begin() + static_cast<ptrdiff_t>(rowsTo) * words, 0);
    pieces_.clear();
    starts_.resize(items_.size() + 1);
    // Front to back: what shows of each, and what its opaque pixels hide of those behind it.
    for (size_t k = items_.size(); k-- > 0;) {
        const Item& i = items_[k];
        starts_[k] = pieces_.size();
        const int top = std::max(i.dy, 0), bottom = std::min(i.dy + i.h, th);
        for (int ty = top; ty < bottom; ++ty) {
            uint64_t* bits = &covered_[static_cast<size_t>(ty) * words];
            i.picture->ForEachRun(
                i.sx, i.sy, i.w, i.dx, i.dy, i.flipX, ty, tw, [&](int t0, int t1, bool opaque) {
                    ForEachClear(bits, t0, t1, [&](int a, int b) {
                        pieces_.push_back({static_cast<uint16_t>(ty), static_cast<uint16_t>(a),
                                           static_cast<uint16_t>(b), opaque});
                    });
                    if (opaque && i.alpha == 255) SetBits(bits, t0, t1);
                });
        }
    }
    // Back to front, as they were added.
    for (size_t k = 0; k < items_.size(); ++k) {
        const Item& i = items_[k];
        const size_t end = k == 0 ? pieces_.size() : starts_[k - 1];
        for (size_t p = starts_[k]; p < end; ++p) {
            const Piece& piece = pieces_[p];
            i.picture->BlitRun(target, i.sx, i.sy, i.w, i.dx, i.dy, i.flipX, i.alpha, piece.row, piece.t0,
                               piece.t1, piece.opaque, blend);
        }
    }
    items_.clear();
}
