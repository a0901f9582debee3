#include "platform/backend/SoftwareCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// BlitRGBtoBGRPixelAlpha: red and blue blended together, green apart, each by a shift of 8, in
// unsigned 32-bit arithmetic whose wrap-around the masks undo. `s` is already in the target's order.
inline uint32_t PixelAlpha(uint32_t s, uint32_t d) {
    const uint32_t alpha = s >> 24;
    if (alpha == 0) return d;
    if (alpha == 255) return s;
    const uint32_t s1 = s & 0xFF00FFu, sg = s & 0xFF00u;
    uint32_t d1 = d & 0xFF00FFu, dg = d & 0xFF00u;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xFF00FFu;
    dg = (dg + ((sg - dg) * alpha >> 8)) & 0xFF00u;
    const uint32_t dalpha = alpha + ((d >> 24) * (alpha ^ 0xFFu) >> 8);
    return d1 | dg | (dalpha << 24);
}

// The generated blitters' blend: modulated, premultiplied and blended with divisions by 255.
template <bool kModColor, bool kModAlpha>
inline uint32_t AutoBlend(uint32_t s, uint32_t d, CopyMod m) {
    uint32_t sR = (s >> 16) & 0xFFu, sG = (s >> 8) & 0xFFu, sB = s & 0xFFu, sA = s >> 24;
    if constexpr (kModColor) {
        sR = sR * m.r / 255;
        sG = sG * m.g / 255;
        sB = sB * m.b / 255;
    }
    if constexpr (kModAlpha) sA = sA * m.a / 255;
    if (sA == 0) return d;  // what the arithmetic below gives
    if (sA < 255) {
        sR = sR * sA / 255;
        sG = sG * sA / 255;
        sB = sB * sA / 255;
    }
    const uint32_t k = 255 - sA;
    const uint32_t dR = sR + k * ((d >> 16) & 0xFFu) / 255, dG = sG + k * ((d >> 8) & 0xFFu) / 255,
                   dB = sB + k * (d & 0xFFu) / 255, dA = sA + k * (d >> 24) / 255;
    return dA << 24 | dR << 16 | dG << 8 | dB;
}

// An opaque texel with its colour modulated (alpha stays 255 when alpha is not modulated).
inline uint32_t Modulated(uint32_t s, CopyMod m) {
    return (s & 0xFF000000u) | (((s >> 16) & 0xFFu) * m.r / 255) << 16 |
           (((s >> 8) & 0xFFu) * m.g / 255) << 8 | ((s & 0xFFu) * m.b / 255);
}

enum class Blend { PixelAlpha, Auto };

template <Blend kBlend, bool kModColor, bool kModAlpha>
void Rows(const SpanPicture& pic, const SDL_Rect& src, const SDL_Rect& dst, CopyMod mod, SDL_Surface* target,
          int i0, int i1, int j0, int j1) {
    // SDL's nearest-texel stepping (SDL_stretch.c, SDL_blit_auto.c): 16.16 fixed point from half a
    // step in; a copy at its size steps by exactly one texel.
    const int incx = (src.w << 16) / dst.w, incy = (src.h << 16) / dst.h;
    thread_local std::vector<int> xs;
    xs.resize(static_cast<size_t>(i1 - i0));
    for (int i = i0; i < i1; ++i)
        xs[static_cast<size_t>(i - i0)] =
            src.x +
            static_cast<int>((static_cast<uint32_t>(incx / 2) + static_cast<uint32_t>(i) * incx) >> 16);
    const bool contiguous = incx == 1 << 16;
    const int visible = i1 - i0;
    uint8_t* const base = static_cast<uint8_t*>(target->pixels);
    int lastRow = -1;
    const uint32_t* lastOut = nullptr;  // the row above, when it came from the texels alone
    for (int j = j0; j < j1; ++j) {
        const int py = src.y + static_cast<int>(
                                   (static_cast<uint32_t>(incy / 2) + static_cast<uint32_t>(j) * incy) >> 16);
        uint32_t* out = reinterpret_cast<uint32_t*>(base + (dst.y + j) * target->pitch) + dst.x + i0;
        if (py == lastRow && lastOut) {
            std::memcpy(out, lastOut, static_cast<size_t>(visible) * 4);
            continue;
        }
        const uint32_t* in = pic.Row(py);
        int replaced = 0;  // pixels whose value owes nothing to what lay beneath
        for (const SpanPicture::Span& run : pic.Runs(py)) {
            const auto a = std::lower_bound(xs.begin(), xs.end(), run.x0);
            const auto b = std::lower_bound(a, xs.end(), run.x1);
            if (a == b) continue;
            const int ia = static_cast<int>(a - xs.begin()), ib = static_cast<int>(b - xs.begin());
            if (run.opaque && !kModAlpha) {
                replaced += ib - ia;
                if constexpr (kModColor) {
                    for (int i = ia; i < ib; ++i) out[i] = Modulated(in[xs[static_cast<size_t>(i)]], mod);
                } else if (contiguous) {
                    std::memcpy(out + ia, in + *a, static_cast<size_t>(ib - ia) * 4);
                } else {
                    for (int i = ia; i < ib; ++i) out[i] = in[xs[static_cast<size_t>(i)]];
                }
            } else {
                for (int i = ia; i < ib; ++i) {
                    const uint32_t s = in[xs[static_cast<size_t>(i)]];
                    if constexpr (kBlend == Blend::PixelAlpha)
                        out[i] = PixelAlpha(s, out[i]);
                    else
                        out[i] = AutoBlend<kModColor, kModAlpha>(s, out[i], mod);
                }
            }
        }
        lastRow = py;
        lastOut = replaced == visible ? out : nullptr;
    }
}
}  // namespace

void SoftwareCopy(const SpanPicture& pic, const SDL_Rect& src, const SDL_Rect& dst, CopyMod mod,
                  SDL_Surface* target) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // The part of the copy on the target (SDL clips to the whole surface).
    const int i0 = std::max(0, -dst.x), i1 = std::min(dst.w, target->w - dst.x);
    const int j0 = std::max(0, -dst.y), j1 = std::min(dst.h, target->h - dst.y);
    if (i0 >= i1 || j0 >= j1) return;
    const bool modColor = mod.r != 255 || mod.g != 255 || mod.b != 255, modAlpha = mod.a != 255;
    const bool scaled = dst.w != src.w || dst.h != src.h;
    const bool inside = i0 == 0 && j0 == 0 && i1 == dst.w && j1 == dst.h;
    if (!modColor && !modAlpha) {
        if (scaled && inside)
            Rows<Blend::Auto, false, false>(pic, src, dst, mod, target, i0, i1, j0, j1);
        else
            Rows<Blend::PixelAlpha, false, false>(pic, src, dst, mod, target, i0, i1, j0, j1);
    } else if (modColor && modAlpha) {
        Rows<Blend::Auto, true, true>(pic, src, dst, mod, target, i0, i1, j0, j1);
    } else if (modColor) {
        Rows<Blend::Auto, true, false>(pic, src, dst, mod, target, i0, i1, j0, j1);
    } else {
        Rows<Blend::Auto, false, true>(pic, src, dst, mod, target, i0, i1, j0, j1);
    }
}
