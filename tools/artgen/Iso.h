#pragma once
// The game's isometric grid as the painters see it. A cell is a diamond 128 x 96 pixels (1.28 x 0.96
// world units at 100 pixels per unit); lattice coordinates (u, v) are the cell indices (i, j) made
// continuous, so cell (i, j) covers u in [i - 1/2, i + 1/2], v in [j - 1/2, j + 1/2] and is centred on
// screen at (64 (u + v), 48 (u - v)) pixels. Heights are given in screen pixels ("hs") and the 3-D
// space used for shading is Euclidean: the ground square of a cell is kSide wide and a screen pixel
// of height is 1 / kCos units of 3-D height.
#include "Canvas.h"
#include "Output.h"
#include "Vec3.h"

namespace Iso {
constexpr float kSide = 90.50967f;  // 128 / sqrt(2): 3-D length of a cell side
constexpr float kCos = 0.6614378f;  // screen pixels per unit of 3-D height (the view looks down 48.6 deg)
constexpr float kSqrt2 = 1.4142136f;

// Lattice point and screen height -> 3-D point.
inline V3 World(float u, float v, float hs = 0) {
    return {u * kSide, v * kSide, hs / kCos};
}
inline float U(V3 p) {
    return p.x / kSide;
}
inline float V(V3 p) {
    return p.y / kSide;
}
inline float Hs(V3 p) {
    return p.z * kCos;
}

// Screen offset in pixels, y upward, of a lattice point at screen height hs.
inline Pt ScreenUp(float u, float v, float hs = 0) {
    return {64 * (u + v), 48 * (u - v) + hs};
}

// A picture whose lattice origin (the centre of the piece's own cell, on the ground) sits at pixel
// (ox, oy), pixel rows counted downward as the PNG stores them.
struct Frame {
    int w = 0, h = 0;
    float ox = 0, oy = 0;
    Pt Pixel(float u, float v, float hs = 0) const {
        Pt s = ScreenUp(u, v, hs);
        return {ox + s.x, oy - s.y};
    }
    // Sprite sidecar whose pivot is the given lattice point at ground level.
    SpriteMeta PivotAt(float u, float v, float hs = 0) const {
        Pt p = Pixel(u, v, hs);
        SpriteMeta m;
        m.pivotX = p.x / static_cast<float>(w);
        m.pivotY = (static_cast<float>(h) - p.y) / static_cast<float>(h);
        return m;
    }
};
}  // namespace Iso
