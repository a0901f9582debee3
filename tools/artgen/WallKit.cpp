/*
 * Supplies the stone and material colours of wall pieces, and boxes laid out in a wall's own
 * frame. Masonry paints ice and resin from noise alone and returns early; the other themes go
 * through Courses, which finds the block and joint under a point, and are then weathered and given
 * moss or glowing joints. Colours are computed afresh from position and the style's seed, with no
 * state kept between calls, so a point gets the same colour whichever piece asks for it. Common
 * handles the materials that need no block pattern.
 */
#include "WallKit.h"

#include <algorithm>
#include <cmath>

#include "Tex.h"

namespace WallKit {
namespace {
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp01(t));
}
Rgba Mul(const Rgba& a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a};
}
// Uses floor, so negative input also lands in [0, 1): -0.25 gives 0.75. Positions left of a cell's
// middle depend on this.
float Fract(float x) {
    return x - std::floor(x);
}

// Blocks laid in courses of `course` pixels, `per` blocks to a cell, every other course offset by
// half a block. Returns the joint factor (1 in a joint) and a block id.
float Courses(float s, float hs, float course, int per, float joint, uint32_t* id) {
    float row = std::floor(hs / course);
    // The low bit is also right for the negative rows below the floor: row -1 counts as odd and is
    // shifted like row 1.
    float off = (static_cast<int>(row) & 1) ? 0.5f : 0.f;
    float x = s * per + off;
    float col = std::floor(x);
    float fx = Fract(x), fy = Fract(hs / course);
    float dx = std::min(fx, 1 - fx) / per;     // lattice units
    float dy = std::min(fy, 1 - fy) * course;  // pixels
    // The column wraps at per, so s and s + 1 give the same block id and the pattern repeats once
    // per cell. C++ leaves a negative remainder for negative columns, hence the correction: with
    // per 3, column -1 becomes 2, the block one cell further on.
    auto c = static_cast<int>(col) % per;
    if (c < 0) c += per;
    *id = static_cast<uint32_t>(c) * 131u + static_cast<uint32_t>(static_cast<int>(row) + 1000) * 7u;
    // The two directions need their own widths because dx is in cells and dy in pixels. With joint
    // 1.2, a vertical joint is solid within 0.0048 of a cell and gone by 0.012; a horizontal one
    // is solid within 0.48 pixels and gone by 1.32.
    float jx = 1 - Smooth(joint * 0.004f, joint * 0.01f, dx);
    float jy = 1 - Smooth(joint * 0.4f, joint * 1.1f, dy);
    return std::max(jx, jy);
}
}  // namespace

// The corners are sorted because a frame axis may be negative: with a normal of -1, a larger d
// gives a smaller coordinate. Two opposite corners describe the box fully only while the frame's
// axes lie along the cell's axes.
Sdf::Box3 Frame::Box(float s0, float s1, float d0, float d1, float h0, float h1) const {
    V3 a = At(s0, d0, h0), b = At(s1, d1, h1);
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

void AddBox(Sdf::Scene& sc, const Frame& f, float s0, float s1, float d0, float d1, float h0, float h1,
            int mat, float round) {
    Sdf::Box3 b = f.Box(s0, s1, d0, d1, h0, h1);
    V3 c = (b.lo + b.hi) * 0.5f, half = (b.hi - b.lo) * 0.5f;
    sc.Add(
        {b.lo - V3{1, 1, 1}, b.hi + V3{1, 1, 1}}, [=](V3 p) { return Sdf::Box(p, c, half, round); }, mat);
}

Rgba Masonry(const Style& st, float s, float hs, uint32_t salt) {
    const uint32_t seed = st.seed * 17u + salt;
    uint32_t id = 0;
    switch (st.theme) {
        case Theme::Ice: {
            // Cave rock under a skin of ice: layered strata, frost in the hollows.
            float strata =
                Tex::PNoise(s, hs / 240.f, 3, seed) * 0.6f + Tex::PNoise(s, hs / 60.f, 6, seed + 1) * 0.4f;
            float band = std::sin(hs * 0.11f + strata * 9);
            Rgba c = Mix(st.stoneDark, st.stoneLight, 0.3f + 0.5f * strata + 0.1f * band);
            float frost = Tex::PFractal(s, hs / 128.f, 8, 3, seed + 2);
            c = Mix(c, Rgba::Hex(0xdcecf8), Smooth(0.55f, 0.75f, frost) * 0.7f);
            // The edges are given in falling order, so Smooth is 1 at distance 0 and 0 from 0.3
            // on. The whole factor 2 on s gives two slanting streaks per cell and lets them meet
            // at the seam.
            float glaze = Smooth(0.3f, 0.0f, std::fabs(Fract(s * 2 + hs / 90.f) - 0.5f));
            return Mix(c, Rgba::Hex(0xa8d4f0), glaze * 0.15f);
        }
        case Theme::Hive: {
            // Lumps of resin grown over each other, dark in the creases, glistening on the bulges,
            // veined with the nest's green.
            Tex::Cells cell = Tex::PVoronoi(s, hs / 170.f, 5, seed, 0.9f);
            float bulge = Clamp01(1 - cell.f1 * 9);
            float crease = 1 - Smooth(0.0f, 0.025f, cell.f2 - cell.f1);
            float n = Tex::PFractal(s, hs / 128.f, 6, 3, seed);
            Rgba c = Mix(Mul(st.stoneDark, 0.8f), st.stoneLight, 0.15f + 0.6f * bulge * bulge + 0.2f * n);
            c = Mix(c, Mul(st.stoneDark, 0.4f), crease);
            float vein = 1 - Smooth(0.0f, 0.05f, std::fabs(Tex::PNoise(s, hs / 200.f, 4, seed + 3) - 0.5f));
            c = Mix(c, Mix(Mul(st.glow, 0.45f), st.accent, 0.3f), vein * 0.35f);
            return Mix(c, Rgba::Hex(0xf0e0a0), Smooth(0.85f, 1.0f, bulge) * 0.25f);
        }
        default:
            break;
    }
    // Keep per a whole number in each theme, or the blocks no longer match where one cell's copy
    // meets the next.
    float course = 16, joint = 1.2f;
    int per = 3;
    switch (st.theme) {
        case Theme::Crypt:
            course = 11, per = 4;
            break;
        case Theme::Ruins:
            course = 22, per = 2;
            break;
        case Theme::Basalt:
            course = 19, per = 3;
            break;
        case Theme::Sand:
        case Theme::Sandstone:
            course = 16, per = 3;
            break;
        default:
            course = 14, per = 3;
            break;
    }
    float j = Courses(s, hs, course, per, joint, &id);
    // One value per block id, so a whole block shares one tone and differs from its neighbours.
    float pick = Noise::Hash01(id, seed);
    Rgba c = Mix(st.stoneDark, st.stoneLight, 0.35f + 0.5f * pick);
    float grain = Tex::PFractal(s, hs / 128.f, 8, 3, seed + 1);
    c = Mul(c, 0.85f + 0.25f * grain);
    // Weathering: darker toward the floor, chipped block edges.
    c = Mix(c, Mul(c, 0.75f), Smooth(20, 0, hs) * 0.5f);
    Rgba jc = Mul(st.stoneDark, 0.55f);
    if (st.theme == Theme::Basalt) {
        float heat = Tex::PNoise(s, hs / 100.f, 3, seed + 4);
        jc = Mix(jc, st.glow, Smooth(0.6f, 0.8f, heat));
    }
    if (st.theme == Theme::Crypt || st.theme == Theme::Ruins) {
        float moss = Tex::PFractal(s, hs / 128.f, 4, 3, seed + 5);
        // Damp gathers at the foot and the top. At mid height low is 0 and moss must pass about
        // 0.92 to show; at the floor the factor is 1.2 and about 0.46 is enough.
        float low = Smooth(45, 0, hs) + Smooth(kHigh - 30, kHigh, hs);
        c = Mix(c, Mul(st.accent, 0.7f + 0.3f * grain),
                Smooth(0.55f, 0.7f, moss * (0.6f + 0.6f * low)) * 0.8f);
    }
    // Joints go on last, so moss and grain colour the blocks but leave the joints clear.
    return Mix(c, jc, j);
}

Rgba TopStone(const Style& st, float u, float v) {
    float n = Tex::PFractal(u, v, 6, 3, st.seed + 9);
    Rgba c = Mix(st.trim, st.stoneLight, n);
    if (st.theme == Theme::Ice || st.theme == Theme::Snow)
        c = Mix(Rgba::Hex(0xf2f8ff), Rgba::Hex(0xd8e6f2), n);
    if (st.theme == Theme::Sandstone) c = Mix(c, st.accent, Smooth(0.5f, 0.8f, n) * 0.5f);
    return c;
}

Sdf::Surface Common(const Style& st, int mat, const Sdf::Hit& h) {
    Sdf::Surface s;
    // The material number shifts the seed, so two materials meeting at one spot do not share a
    // grain.
    float n = Tex::Fractal3(h.p, 6, 3, st.seed + static_cast<uint32_t>(mat));
    switch (mat) {
        case Cap:
            s.color = Mul(st.trim, 0.9f + 0.2f * n);
            break;
        case Wood:
            // Shrinking z to a fifth stretches the noise upward, which makes vertical grain.
            s.color = Mul(st.wood, 0.8f + 0.4f * Tex::Noise3({h.p.x, h.p.y, h.p.z * 0.2f}, 2.5f, 5));
            break;
        case Metal:
            s.color = Mix(Rgba::Hex(0x2a2a2e), Rgba::Hex(0x5a5a60), n);
            break;
        case Flame: {
            float core = Clamp01(1 - std::fabs(h.n.x) - std::fabs(h.n.y) * 0.5f);
            s.color = Mix(st.glow, Rgba::Hex(0xfff0a0), core * 0.7f + 0.3f * n);
            s.emit = 1;
            break;
        }
        case Cloth:
            s.color = Mul(st.cloth, 0.8f + 0.35f * n);
            break;
        case Accent:
            s.color = Mul(st.accent, 0.85f + 0.2f * n);
            break;
        case Glow:
            s.color = Mix(st.glow, Rgba::Hex(0xffffff), 0.25f * n);
            s.emit = 0.85f;
            break;
        case Bone:
            s.color = Mul(Rgba::Hex(0xdcd2bc), 0.85f + 0.2f * n);
            break;
        case Dark:
            s.color = Mul(st.stoneDark, 0.35f);
            break;
        case Crystal: {
            float facet = std::fabs(h.n.x * 0.7f + h.n.y * 0.2f + h.n.z * 0.6f);
            s.color = Mix(Mul(st.glow, 0.55f), Mix(st.glow, Rgba::Hex(0xffffff), 0.6f), facet);
            s.emit = 0.45f;
            break;
        }
        case Gold:
            s.color = Mix(Rgba::Hex(0x9a6a18), Rgba::Hex(0xf0c850), n);
            break;
        case Earth:
            s.color = Mix(Rgba::Hex(0x4a3826), Rgba::Hex(0x6e5436), n);
            break;
        case Leaf:
            s.color = Mix(Rgba::Hex(0x2e5a1e), Rgba::Hex(0x5e8a30), n);
            break;
        case Occluder:
            s.color = {0, 0, 0, 0};
            break;
        default:
            s.color = Mul(st.stoneLight, 0.8f + 0.3f * n);
            break;
    }
    return s;
}
}  // namespace WallKit
