/*
 * Draws into a row-major array of float pixels whose colour is not premultiplied by alpha.
 * Rectangles and lines of some length become quads for FillPolygon; polygons and ellipses turn
 * sample counts into coverage and pass it to Blend, which also serves Draw. Pixel access outside
 * the canvas is ignored on writing and transparent on reading, so shapes may hang over an edge.
 * The noise functions keep no state: Hash feeds Hash01, which gives the lattice values that Value
 * interpolates and Fractal sums.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Canvas::Set(int x, int y, const Rgba& c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = std::clamp(c.a * coverage, 0.f, 1.f);
    if (a <= 0) return;
    Rgba& d = px_[static_cast<size_t>(y) * w_ + x];
    // Dividing by the combined alpha keeps edge colours undimmed: opaque red at coverage 0.5 over
    // a transparent pixel gives alpha 0.5 and red 0.5 / 0.5 = 1.
    float outA = a + d.a * (1 - a);
    if (outA <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Canvas::Fill(const Rgba& c) {
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::FillRect(float x, float y, float w, float h, const Rgba& c) {
    FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
}

namespace {
bool Inside(const std::vector<Pt>& pts, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Pt& a = pts[i];
        const Pt& b = pts[j];
        // Even-odd rule: each edge crossed to the right of the point flips the result. The strict
        // comparison on both ends counts a shared vertex once and skips horizontal edges, so b.y -
        // a.y is never zero here.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}
}  // namespace

void Canvas::FillPolygon(const std::vector<Pt>& pts, const Rgba& c) {
    if (pts.size() < 3) return;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Pt& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(w_ - 1, static_cast<int>(maxX));
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(h_ - 1, static_cast<int>(maxY));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The 16 samples sit at offsets 0.125, 0.375, 0.625 and 0.875 on each axis. A shape
            // covering the left half of a pixel hits 8 of them, giving coverage 0.5.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += Inside(pts, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
            if (hits) Blend(x, y, c, hits / 16.f);
        }
    }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Rgba& c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, static_cast<int>(cx - rx - 1)), x1 = std::min(w_ - 1, static_cast<int>(cx + rx + 1));
    int y0 = std::max(0, static_cast<int>(cy - ry - 1)), y1 = std::min(h_ - 1, static_cast<int>(cy + ry + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float dx = (x + (sx + 0.5f) / 4 - cx) / rx, dy = (y + (sy + 0.5f) / 4 - cy) / ry;
                    hits += dx * dx + dy * dy <= 1 ? 1 : 0;
                }
            if (hits) Blend(x, y, c, hits / 16.f);
        }
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, const Rgba& c) {
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) {
        FillEllipse(x0, y0, width / 2, width / 2, c);
        return;
    }
    // Half the width along the line's normal. From (0, 0) to (10, 0) at width 2 this is (0, 1), so
    // the quad spans y from -1 to 1 with flat ends.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void Canvas::Draw(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            Rgba p = src.Get(x, y);
            if (p.a > 0) Blend(x + dx, y + dy, p);
        }
}

namespace Noise {
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA6Bu ^ (c + 0x165667B1u) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
float Hash01(uint32_t a, uint32_t b, uint32_t c) {
    // The low 24 bits fit a float exactly, and the largest value divides to exactly 1, so both
    // ends of [0, 1] can occur.
    return (Hash(a, b, c) & 0xFFFFFF) / 16777215.f;
}

float Value(float x, float y, float cell, uint32_t seed) {
    float fx = x / cell, fy = y / cell;
    // Floor keeps the fraction in range left of zero: -0.5 lies in cell -1 at 0.5, where a bare
    // cast would give cell 0 at -0.5.
    auto ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) { return Hash01(static_cast<uint32_t>(i), static_cast<uint32_t>(j), seed); };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(float x, float y, float cell, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Value(x, y, cell, seed + static_cast<uint32_t>(o) * 101u) * amp;
        norm += amp;
        amp *= 0.5f;
        cell = std::max(1.f, cell / 2);
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that restores the range. At least
    // one octave is needed, or this is 0 / 0.
    return sum / norm;
}
}  // namespace Noise
