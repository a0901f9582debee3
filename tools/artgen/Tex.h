#pragma once
// Texture noise for the decor. The "P" functions are periodic over one cell in lattice coordinates
// (u, v): a floor or road picture drawn with them joins its own copies on every side, which is what
// lets one picture tile the whole board without seams.
#include <cstdint>

#include "Vec3.h"

namespace Tex {
// Value noise in [0, 1] with n cells per lattice unit, periodic with period 1 in u and v.
float PNoise(float u, float v, int n, uint32_t seed);
// Octaves of PNoise starting at n cells per unit, in [0, 1].
float PFractal(float u, float v, int n, int octaves, uint32_t seed);

// Periodic Voronoi cells (n x n seed points per unit): distances to the nearest and second nearest
// seed, in lattice units, and a stable id of the nearest one.
struct Cells {
    float f1 = 0, f2 = 0;
    uint32_t id = 0;
    float cu = 0, cv = 0;  // the nearest seed point
};
Cells PVoronoi(float u, float v, int n, uint32_t seed, float jitter = 0.8f);

// Plain (non-periodic) 3-D value noise in [0, 1]; cell is the feature size in 3-D units.
float Noise3(V3 p, float cell, uint32_t seed);
float Fractal3(V3 p, float cell, int octaves, uint32_t seed);
}  // namespace Tex
