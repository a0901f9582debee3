#pragma once
// The copies SDL 2's software renderer makes of a texture onto a picture in memory -
// stretched by nearest texel, colour- and alpha-modulated, blended - drawn here to the bit. SDL
// converts, divides and blends every pixel of such a copy, clear ones included, through its generic
// blitters; here the clear runs of a picture are skipped, opaque runs copied, and a stretched row
// that repeats the one above is copied from it. The first frame of a new stage, which can keep
// nothing from the one before, draws its hero, enemies, interface and texts this way.
//
// Two such pictures: a headless run's ARGB8888 surface, drawn with RGBA32 textures, and a software
// window's XRGB8888 one, drawn with ARGB8888 textures (pixel for pixel, on x86: see WindowDisplay).
//
// Which of SDL's blitters a copy takes (SDL 2.26, SDL_render_sw.c and SDL_surface.c):
// - any colour or alpha modulation: the generated blitter's division by 255 (`SDL_blit_auto.c`,
//   Modulate_Blend), stretched or not;
// - no modulation, stretched onto the target: the same division (Blend_Scale);
// - no modulation, drawn at its size, or stretched past an edge of the target (SDL stretches
//   such a copy into a temporary picture first, then blits it unscaled): the per-pixel alpha
//   blitter (`SDL_blit_A.c`): onto the surface BlitRGBtoBGRPixelAlpha's shift by 8, onto the window
//   the x86 one's truncated halves (TruncatedBlend in SpanBlit.h).
// Only the colours of a window's pixels are SDL's: its fourth byte is unused (X shows none of it).
// A copy without blending gives the same pixels when every texel is opaque, the only case where
// SdlDraw asks SDL for one.
#include <SDL.h>

#include <cstdint>

#include "platform/backend/SpanBlit.h"

enum class CopyOnto : uint8_t { Surface, Window };

struct CopyMod {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Draws source rectangle `src` of `picture` (within it) over `dst` of `target`, both
// in whole pixels as SDL's software renderer holds them, clipped to the target, as SDL_RenderCopy
// with that texture colour and alpha modulation in SDL_BLENDMODE_BLEND draws it.
void SoftwareCopy(const SpanPicture& picture, const SDL_Rect& src, const SDL_Rect& dst, CopyMod mod,
                  SDL_Surface* target, CopyOnto onto = CopyOnto::Surface);
