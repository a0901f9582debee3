#include "platform/backend/SpanBlit.h"

#include <algorithm>
#include <cstring>
#include <utility>

SpanPicture::SpanPicture(std::vector<uint32_t> argb, int width, int height)
    : own_(std::move(argb)), px_(own_.data()), pitch_(width), w_(width), h_(height) {
    Cut();
}

SpanPicture::SpanPicture(const uint32_t* argb, int pitch, int width, int height)
    : px_(argb), pitch_(pitch), w_(width), h_(height) {
    Cut();
}

void SpanPicture::Cut() {
    rowStart_.assign(static_cast<size_t>(h_) + 1, 0);
    for (int y = 0; y < h_; ++y) {
        rowStart_[static_cast<size_t>(y)] = static_cast<uint32_t>(runs_.size());
        const uint32_t* p = px_ + static_cast<size_t>(y) * pitch_;
        const int width = w_;
        int x = 0;
        while (x < width) {
            uint32_t a = p[x] >> 24;
            int start = x;
            if (a == 0) {
                while (x < width && (p[x] >> 24) == 0) ++x;
                continue;
            }
            bool opaque = a == 255;
            while (x < width && ((p[x] >> 24) == 255) == opaque && (p[x] >> 24) != 0) ++x;
            runs_.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x), opaque});
        }
    }
    rowStart_[static_cast<size_t>(h_)] = static_cast<uint32_t>(runs_.size());
    runs_.shrink_to_fit();
}

namespace {
inline uint32_t Rounded(uint32_t src, uint32_t dst, uint32_t extra) {
    uint32_t a = ((src >> 24) * extra + 127) / 255;
    if (a == 0) return dst;
    uint32_t inv = 255 - a;
    uint32_t rb = ((src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * inv + 0x800080u) >> 8 & 0xFF00FFu;
    uint32_t g = ((src & 0x00FF00u) * a + (dst & 0x00FF00u) * inv + 0x008000u) >> 8 & 0x00FF00u;
    uint32_t da = dst >> 24;
    uint32_t outA = a + (da * inv + 127) / 255;
    return (outA << 24) | rb | g;
}

inline uint32_t Blend(uint32_t src, uint32_t dst, uint32_t extra, SpanBlend how) {
    return how == SpanBlend::Truncated ? TruncatedBlend(src, dst) : Rounded(src, dst, extra);
}

// n translucent pixels blended onto out, the way chosen once for the run rather than per pixel.
inline void BlendRun(uint32_t* out, const uint32_t* from, int n, uint32_t extra, SpanBlend how) {
    if (how == SpanBlend::Truncated)
        for (int i = 0; i < n; ++i) out[i] = TruncatedBlend(from[i], out[i]);
    else
        for (int i = 0; i < n; ++i) out[i] = Rounded(from[i], out[i], extra);
}
}  // namespace

void SpanPicture::Blit(SDL_Surface* target, int sx, int sy, int w, int h, int dx, int dy, bool flipX,
                       uint8_t alpha, SpanBlend blend) const {
    const int tw = target->w, th = target->h;
    for (int r = 0; r < h; ++r) {
        int ty = dy + r, py = sy + r;
        if (ty < 0 || ty >= th || py < 0 || py >= h_) continue;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + ty * target->pitch);
        const uint32_t* in = px_ + static_cast<size_t>(py) * pitch_;
        const Span* end = RowEnd(py);
        for (const Span* it = FirstEndingAfter(py, sx); it != end && it->x0 < sx + w; ++it) {
            const Span& s = *it;
            int x0 = std::max<int>(s.x0, sx), x1 = std::min<int>(s.x1, sx + w);
            if (x0 >= x1) continue;
            if (!flipX) {
                // Screen x of picture x is dx + (x - sx); clip to the surface.
                int lo = std::max(x0, sx - dx), hi = std::min(x1, sx - dx + tw);
                if (lo >= hi) continue;
                uint32_t* o = out + dx + (lo - sx);
                if (s.opaque && alpha == 255) {
                    std::memcpy(o, in + lo, static_cast<size_t>(hi - lo) * 4);
                } else {
                    BlendRun(o, in + lo, hi - lo, alpha, blend);
                }
            } else {
                // Mirrored: picture x lands on dx + (sx + w - 1 - x).
                for (int x = x0; x < x1; ++x) {
                    int tx = dx + (sx + w - 1 - x);
                    if (tx < 0 || tx >= tw) continue;
                    out[tx] = s.opaque && alpha == 255 ? in[x] : Blend(in[x], out[tx], alpha, blend);
                }
            }
        }
    }
}

void SpanPicture::BlitRun(SDL_Surface* target, int sx, int sy, int w, int dx, int dy, bool flipX,
                          uint8_t alpha, int ty, int t0, int t1, bool opaque, SpanBlend blend) const {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + ty * target->pitch);
    const uint32_t* in = px_ + static_cast<size_t>(sy + (ty - dy)) * pitch_;
    if (!flipX) {
        const uint32_t* from = in + sx + (t0 - dx);
        if (opaque && alpha == 255) {
            std::memcpy(out + t0, from, static_cast<size_t>(t1 - t0) * 4);
        } else {
            BlendRun(out + t0, from, t1 - t0, alpha, blend);
        }
    } else {
        // Target t shows picture x = sx + w - 1 - (t - dx).
        const int at = sx + w - 1 + dx;
        for (int t = t0; t < t1; ++t)
            out[t] = opaque && alpha == 255 ? in[at - t] : Blend(in[at - t], out[t], alpha, blend);
    }
}
