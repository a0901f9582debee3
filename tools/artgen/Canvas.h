#pragma once
// An RGBA picture with the few drawing operations the painters need. Coordinates are pixels,
// x to the right and y downward (row 0 at the top), as the PNG is stored.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    Rgba() = default;
    Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static Rgba Hex(uint32_t rgb, float a = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
    }
    Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    Rgba WithAlpha(float a_) const { return {r, g, b, a_}; }
    static Rgba Mix(const Rgba& p, const Rgba& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

struct Pt {
    float x = 0, y = 0;
};

class Canvas {
public:
    // A new canvas is fully transparent.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, Rgba{0, 0, 0, 0}) {}
    int Width() const { return w_; }
    int Height() const { return h_; }
    Rgba Get(int x, int y) const;
    // Writes the exact colour (no blending): layout pictures need exact values.
    void Set(int x, int y, const Rgba& c);
    // Source-over blending with coverage in [0, 1].
    void Blend(int x, int y, const Rgba& c, float coverage = 1);
    void Fill(const Rgba& c);
    void FillRect(float x, float y, float w, float h, const Rgba& c);
    // Anti-aliased polygon by 4x4 supersampling of coverage.
    void FillPolygon(const std::vector<Pt>& pts, const Rgba& c);
    void FillEllipse(float cx, float cy, float rx, float ry, const Rgba& c);
    void Line(float x0, float y0, float x1, float y1, float width, const Rgba& c);
    // Copies another canvas onto this one at (dx, dy), blending.
    void Draw(const Canvas& src, int dx, int dy);
    const std::vector<Rgba>& Pixels() const { return px_; }

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// Deterministic value noise and hashing, so the same build draws the same art.
namespace Noise {
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Smooth value noise in [0, 1] at a given cell size in pixels.
float Value(float x, float y, float cell, uint32_t seed);
// Sum of octaves, in [0, 1].
float Fractal(float x, float y, float cell, int octaves, uint32_t seed);
}  // namespace Noise
