/*
 * Blends or compares pseudo-random values hashed from integer lattice points, so a result depends
 * on just the coordinates, the cell size or count, and the seed. The 2-D functions fold lattice
 * indices with Wrap before hashing, which makes opposite edges match; the 3-D ones hash raw
 * indices and don't tile. The fractal versions sum octaves of the basic noise and divide by the
 * total weight.
 */
#include "Tex.h"

#include <cmath>

#include "Canvas.h"

namespace Tex {
namespace {
int Wrap(int i, int n) {
    // C++ remainders keep the sign of i, hence the second step: for i = -1, n = 4, -1 + 4 gives 3.
    // n must not be 0.
    return ((i % n) + n) % n;
}
float Fade(float t) {
    // The slope is zero at t = 0 and 1, so neighbouring cells meet without a crease.
    return t * t * (3 - 2 * t);
}
// A cheap hash of a lattice point for the 3-D noise, which shading and solids call very often.
float Lattice01(int a, int b, int c, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
                 static_cast<uint32_t>(c) * 83492791u ^ seed * 2654435761u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly, and both 0 and 1 can be returned.
    return static_cast<float>(h & 0xFFFFFF) / 16777215.f;
}
}  // namespace

float PNoise(float u, float v, int n, uint32_t seed) {
    float fu = u * n, fv = v * n;
    // floor, not a bare cast, keeps the fractions in 0..1 for negative coordinates too.
    int iu = static_cast<int>(std::floor(fu)), iv = static_cast<int>(std::floor(fv));
    float tu = Fade(fu - iu), tv = Fade(fv - iv);
    auto at = [&](int a, int b) {
        return Noise::Hash01(static_cast<uint32_t>(Wrap(a, n)), static_cast<uint32_t>(Wrap(b, n)), seed);
    };
    float a = at(iu, iv), b = at(iu + 1, iv), c = at(iu, iv + 1), d = at(iu + 1, iv + 1);
    float top = a + (b - a) * tu, bottom = c + (d - c) * tu;
    return top + (bottom - top) * tv;
}

float PFractal(float u, float v, int n, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += PNoise(u, v, n, seed + static_cast<uint32_t>(o) * 7919u) * amp;
        norm += amp;
        amp *= 0.5f;
        // Doubling keeps n whole, so each octave still has period 1. With n = 4 and three octaves:
        // 4, 8, 16 cells, weights 1, 0.5, 0.25, norm 1.75.
        n *= 2;
    }
    return sum / norm;
}

Cells PVoronoi(float u, float v, int n, uint32_t seed, float jitter) {
    float fu = u * n, fv = v * n;
    int iu = static_cast<int>(std::floor(fu)), iv = static_cast<int>(std::floor(fv));
    Cells best;
    best.f1 = best.f2 = 1e9f;
    for (int dv = -1; dv <= 1; ++dv)
        for (int du = -1; du <= 1; ++du) {
            int cu = iu + du, cv = iv + dv;
            auto wu = static_cast<uint32_t>(Wrap(cu, n)), wv = static_cast<uint32_t>(Wrap(cv, n));
            // The hash takes the wrapped index but the position the unwrapped one, so distances
            // run straight across the seam; cu and cv may therefore fall outside 0..1.
            float pu = cu + 0.5f + (Noise::Hash01(wu, wv, seed) - 0.5f) * jitter;
            float pv = cv + 0.5f + (Noise::Hash01(wu, wv, seed + 1) - 0.5f) * jitter;
            float d = std::hypot(pu - fu, pv - fv) / n;
            if (d < best.f1) {
                // The old nearest becomes second nearest before being overwritten.
                best.f2 = best.f1;
                best.f1 = d;
                best.id = Noise::Hash(wu, wv, seed + 2);
                best.cu = pu / n;
                best.cv = pv / n;
            } else if (d < best.f2) {
                best.f2 = d;
            }
        }
    return best;
}

float Noise3(V3 p, float cell, uint32_t seed) {
    float fx = p.x / cell, fy = p.y / cell, fz = p.z / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy)),
        iz = static_cast<int>(std::floor(fz));
    float tx = Fade(fx - ix), ty = Fade(fy - iy), tz = Fade(fz - iz);
    auto at = [&](int a, int b, int c) { return Lattice01(a, b, c, seed); };
    float r[2];
    // Bilinear blends of the two z slices, joined along z below.
    for (int k = 0; k < 2; ++k) {
        float a = at(ix, iy, iz + k), b = at(ix + 1, iy, iz + k), c = at(ix, iy + 1, iz + k),
              d = at(ix + 1, iy + 1, iz + k);
        float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        r[k] = top + (bottom - top) * ty;
    }
    return r[0] + (r[1] - r[0]) * tz;
}

float Fractal3(V3 p, float cell, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise3(p, cell, seed + static_cast<uint32_t>(o) * 131u) * amp;
        norm += amp;
        amp *= 0.5f;
        cell *= 0.5f;
    }
    return sum / norm;
}
}  // namespace Tex
