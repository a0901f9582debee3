/*
 * Adds round patches of light to a picture that already exists, pixel by pixel. Each light of a
 * piece is projected from its 3-D point to canvas pixels and painted in list order, so overlapping
 * halos build on one another.
 */
#include "Halo.h"

#include <algorithm>
#include <cmath>

void DrawHalo(Canvas& c, float x, float y, float radius, const Rgba& color, float strength) {
    int x0 = std::max(0, static_cast<int>(x - radius)),
        x1 = std::min(c.Width() - 1, static_cast<int>(x + radius));
    int y0 = std::max(0, static_cast<int>(y - radius)),
        y1 = std::min(c.Height() - 1, static_cast<int>(y + radius));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            float d = std::hypot(px + 0.5f - x, py + 0.5f - y) / radius;
            if (d >= 1) continue;
            // Squared falloff: halfway out a quarter of strength is left, so 0.4 gives 0.1, and
            // the rim fades to nothing.
            float a = strength * (1 - d) * (1 - d);
            // Light adds to what is there: brighten opaque pixels, glow faintly over clear ones.
            Rgba dst = c.Get(px, py);
            if (dst.a > 0) {
                Rgba lit{std::min(1.f, dst.r + color.r * a), std::min(1.f, dst.g + color.g * a),
                         std::min(1.f, dst.b + color.b * a), dst.a};
                // Zero for a fully opaque pixel, so only partly clear ones get the second blend.
                Rgba over = color.WithAlpha(a * 0.5f * (1 - dst.a));
                c.Set(px, py, lit);
                if (over.a > 0) c.Blend(px, py, over);
            } else {
                c.Blend(px, py, color.WithAlpha(a * 0.5f));
            }
        }
}

void DrawHalos(Piece& p, const Halos& halos) {
    for (const Halo& h : halos) {
        Pt px = p.frame.Pixel(Iso::U(h.at), Iso::V(h.at), Iso::Hs(h.at));
        DrawHalo(p.canvas, px.x, px.y, h.radius, h.color, h.strength);
    }
}
