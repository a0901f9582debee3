#include "platform/backend/SoftwareCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Four bytes of a word in four 16-bit lanes (byte k in lane k), and back, so that the four
// channels of a pixel are multiplied and divided together.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull, kOnes = 0x0001000100010001ull;
inline uint64_t Spread(uint32_t p) {
    uint64_t x = p;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    return (x | x << 8) & kLanes;
}
inline uint32_t Gather(uint64_t x) {
    x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
    return static_cast<uint32_t>(x | x >> 16);
}
// Each lane, at most 255 * 255, divided by 255 and rounded down, as an integer division would.
inline uint64_t Div255(uint64_t x) {
    return (x + kOnes + (x >> 8 & kLanes)) >> 8 & kLanes;
}

// The modulation of a copy: its colour as a table per channel (c * m / 255), made again only when
// the colour changes (a run of texts in one colour shares it).
struct Mods {
    void Set(CopyMod m, bool tables) {
        factors = m;
        a = m.a;
        const uint32_t key = uint32_t{m.r} << 16 | uint32_t{m.g} << 8 | m.b;
        if (!tables || key == colour) return;
        colour = key;
        for (uint32_t c = 0; c < 256; ++c) {
            r[c] = static_cast<uint8_t>(c * m.r / 255);
            g[c] = static_cast<uint8_t>(c * m.g / 255);
            b[c] = static_cast<uint8_t>(c * m.b / 255);
        }
    }
    uint32_t Colour(uint32_t s) const {
        return (s & 0xFF000000u) | uint32_t{r[(s >> 16) & 0xFFu]} << 16 | uint32_t{g[(s >> 8) & 0xFFu]} << 8 |
               b[s & 0xFFu];
    }
    CopyMod factors;
    uint8_t r[256], g[256], b[256];
    uint32_t a = 255, colour = ~0u;  // the colour the tables are for
};

// The generated blitters' blend: colour and alpha modulated, colour premultiplied by alpha, then
// blended, every step an integer division by 255.
template <bool kModColor, bool kModAlpha>
inline uint32_t AutoBlend(uint32_t s, uint32_t d, const Mods& m) {
    if constexpr (kModColor) s = m.Colour(s);
    uint32_t sA = s >> 24;
    if constexpr (kModAlpha) sA = sA * m.a / 255;
    if (sA == 0) return d;  // what the arithmetic below gives
    const uint32_t opaque = s | 0xFF000000u;
    if (sA == 255) return opaque;
    // The alpha lane holds 255 going in, so it comes out premultiplied as sA.
    return Gather(Div255(Spread(opaque) * sA) + Div255(Spread(d) * (255 - sA)));
}

#if defined(__SSE2__)
// AutoBlend on four pixels at once, two to a register in 16-bit lanes, the same integer divisions
// by 255 in every lane. `mod`: the factors b, g, r, a of both pixels (255 where nothing is
// modulated: c * 255 / 255 is c). A pixel's clear or opaque alpha needs no case of its own here:
// premultiplying by 255 and blending over by 0 keep it, premultiplying by 0 leaves the target.
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
template <bool kMod>
inline __m128i AutoBlendHalf(__m128i s, __m128i d, __m128i mod) {
    if constexpr (kMod) s = Div255x8(_mm_mullo_epi16(s, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i over = Div255x8(_mm_mullo_epi16(_mm_or_si128(s, alphaLanes), a));
    const __m128i under = Div255x8(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    return _mm_add_epi16(over, under);
}
template <bool kMod>
inline __m128i AutoBlend4(__m128i s, __m128i d, __m128i mod) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(AutoBlendHalf<kMod>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod),
                            AutoBlendHalf<kMod>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod));
}
#endif

enum class Blend { PixelAlpha, Truncated, Auto };

template <Blend kBlend, bool kModColor, bool kModAlpha>
void Rows(const SpanPicture& pic, const SDL_Rect& src, const SDL_Rect& dst, const Mods& mod,
          SDL_Surface* target, int i0, int i1, int j0, int j1) {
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
    // first[k]: the first visible column showing texel src.x + k or one right of it, so that a
    // run of texels maps to its columns at once.
    const int x0 = xs.front(), x1 = xs.back() + 1;
    thread_local std::vector<int> first;
    first.resize(static_cast<size_t>(x1 - x0 + 1));
    for (int k = 0, i = 0; k <= x1 - x0; ++k) {
        while (i < visible && xs[static_cast<size_t>(i)] < x0 + k) ++i;
        first[static_cast<size_t>(k)] = i;
    }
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
        for (const SpanPicture::Span& run : pic.RunsIn(py, x0, x1)) {
            const int ia = first[static_cast<size_t>(std::max<int>(run.x0, x0) - x0)],
                      ib = first[static_cast<size_t>(std::min<int>(run.x1, x1) - x0)];
            if (ia >= ib) continue;
            if (run.opaque && !kModAlpha) {
                replaced += ib - ia;
                if constexpr (kModColor) {
                    for (int i = ia; i < ib; ++i) out[i] = mod.Colour(in[xs[static_cast<size_t>(i)]]);
                } else if (contiguous) {
                    std::memcpy(out + ia, in + xs[static_cast<size_t>(ia)], static_cast<size_t>(ib - ia) * 4);
                } else {
                    for (int i = ia; i < ib; ++i) out[i] = in[xs[static_cast<size_t>(i)]];
                }
            } else {
                int i = ia;
#if defined(__SSE2__)
                if constexpr (kBlend == Blend::Auto) {
                    const auto f = [](uint32_t m) { return static_cast<short>(m); };
                    const CopyMod& by = mod.factors;
                    const __m128i m =
                        _mm_set_epi16(f(by.a), f(by.r), f(by.g), f(by.b), f(by.a), f(by.r), f(by.g), f(by.b));
                    for (; i + 4 <= ib; i += 4) {
                        const size_t k = static_cast<size_t>(i);
                        const __m128i sv =
                            contiguous ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + xs[k]))
                                       : _mm_set_epi32(
                                             static_cast<int>(in[xs[k + 3]]), static_cast<int>(in[xs[k + 2]]),
                                             static_cast<int>(in[xs[k + 1]]), static_cast<int>(in[xs[k]]));
                        auto* o = reinterpret_cast<__m128i*>(out + i);
                        _mm_storeu_si128(o,
                                         AutoBlend4 < kModColor || kModAlpha > (sv, _mm_loadu_si128(o), m));
                    }
                }
#endif
                for (; i < ib; ++i) {
                    const uint32_t s = in[xs[static_cast<size_t>(i)]];
                    if constexpr (kBlend == Blend::PixelAlpha)
                        out[i] = PixelAlpha(s, out[i]);
                    else if constexpr (kBlend == Blend::Truncated)
                        out[i] = TruncatedBlend(s, out[i]);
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
                  SDL_Surface* target, CopyOnto onto) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // The part of the copy on the target (SDL clips to the whole surface).
    const int i0 = std::max(0, -dst.x), i1 = std::min(dst.w, target->w - dst.x);
    const int j0 = std::max(0, -dst.y), j1 = std::min(dst.h, target->h - dst.y);
    if (i0 >= i1 || j0 >= j1) return;
    const bool modColor = mod.r != 255 || mod.g != 255 || mod.b != 255, modAlpha = mod.a != 255;
    thread_local Mods mods;
    mods.Set(mod, modColor);
    const bool scaled = dst.w != src.w || dst.h != src.h;
    const bool inside = i0 == 0 && j0 == 0 && i1 == dst.w && j1 == dst.h;
    if (!modColor && !modAlpha) {
        if (scaled && inside)
            Rows<Blend::Auto, false, false>(pic, src, dst, mods, target, i0, i1, j0, j1);
        else if (onto == CopyOnto::Window)
            Rows<Blend::Truncated, false, false>(pic, src, dst, mods, target, i0, i1, j0, j1);
        else
            Rows<Blend::PixelAlpha, false, false>(pic, src, dst, mods, target, i0, i1, j0, j1);
    } else if (modColor && modAlpha) {
        Rows<Blend::Auto, true, true>(pic, src, dst, mods, target, i0, i1, j0, j1);
    } else if (modColor) {
        Rows<Blend::Auto, true, false>(pic, src, dst, mods, target, i0, i1, j0, j1);
    } else {
        Rows<Blend::Auto, false, true>(pic, src, dst, mods, target, i0, i1, j0, j1);
    }
}
