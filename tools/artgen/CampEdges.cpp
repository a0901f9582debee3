// The edge pieces of the camps (levels 4-7). A camp is a plateau in the dark: its near edges (the
// bottom walls) are cliffs falling away from the rim, its far edges (the upper walls) a low rim of
// stones, plants or fence. All of them lie on the floor layer under the actors, so they may rise a
// little without hiding anyone. The corner pieces of a camp stand in for the walls of their cell
// (convex tips) or fill the notches where two runs meet.
#include <cmath>
#include <vector>

#include "Pieces.h"
#include "Tex.h"
#include "WallKit.h"

using namespace WallKit;

namespace {
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp01(t));
}
Rgba Mul(const Rgba& a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a};
}

constexpr float kCliff = 96;  // how far the cliff face is seen falling
constexpr int kPer = 100;     // material number stride between the edges of one piece

enum class Side { HG, HD, BG, BD, VoidHD, VoidHG };

// Frames in the piece's own cell: faces on the edge line itself (camp edges have no thickness).
Frame FrameOf(Side k) {
    switch (k) {
        case Side::HG:
            return {0, -0.5f, 1, 0, 0, 1};
        case Side::HD:
            return {0.5f, 0, 0, 1, -1, 0};
        case Side::BG:
            return {-0.5f, 0, 0, 1, -1, 0};
        case Side::BD:
            return {0, 0.5f, 1, 0, 0, 1};
        case Side::VoidHD:
            return {0.5f, 0, 0, 1, -1, 0};  // a cliff on a void cell's upper-right edge
        case Side::VoidHG:
            return {0, -0.5f, 1, 0, 0, 1};  // and on its upper-left edge
    }
    return {};
}
bool IsCliff(Side k) {
    return k == Side::BG || k == Side::BD || k == Side::VoidHD || k == Side::VoidHG;
}

struct Edge {
    Side side;
    float c0, c1;  // the stretch drawn, along the run
    int variant = 0;
};

// Camp edges have no thickness: a run covers exactly its own edge, so neighbours meet end to end
// and two runs meeting at an inner corner meet on the corner's line.
Edge Run(Side k, int variant) {
    return {k, -0.5f, 0.5f, variant};
}

float CliffShape(const Style& st, V3 p, const Frame& f, float s) {
    // Periodic along the run, so the rock face continues into the next piece.
    float hs = Iso::Hs(p);
    float n = Tex::PFractal(s, hs / 200.f + 0.5f, 6, 3, st.seed + 3);
    float ledge = st.theme == Theme::Ash ? std::fabs(std::sin(s * 3.14159f * 8)) * 3 : 0;
    float d = f.D(Iso::U(p), Iso::V(p)) * Iso::kSide;
    return d - (n - 0.5f) * 7 - ledge - 1.5f;
}

Rgba CliffColor(const Style& st, float s, float hs) {
    float strata = Tex::PNoise(s, hs / 300.f + 0.5f, 4, st.seed + 8);
    float band = std::sin(hs * 0.16f + strata * 7) * 0.5f + 0.5f;
    Rgba c = Mix(st.stoneDark, st.stoneLight, 0.25f + 0.45f * band + 0.2f * strata);
    switch (st.theme) {
        case Theme::Grass: {
            // Earth over rock, roots near the top.
            float earth = Smooth(-34, -14, hs);
            c = Mix(c, Mix(Rgba::Hex(0x4a3624), Rgba::Hex(0x6a4e32), strata), earth);
            float root =
                1 - Smooth(0.004f, 0.01f,
                           std::fabs(std::fmod(s * 7 + 100, 1.f) - 0.5f - 0.1f * std::sin(hs * 0.2f)));
            c = Mix(c, Rgba::Hex(0x2e2216), root * Smooth(-30, -8, hs) * 0.8f);
            break;
        }
        case Theme::Snow: {
            float frost = Tex::PFractal(s, hs / 128.f + 0.5f, 8, 3, st.seed + 9);
            c = Mix(c, Rgba::Hex(0xe4eef8), Smooth(0.5f, 0.7f, frost) * 0.8f);
            break;
        }
        case Theme::Ash: {
            float glow = Smooth(-kCliff * 0.5f, -kCliff, hs);
            c = Mix(c, st.glow, glow * 0.55f);
            break;
        }
        default:
            break;
    }
    return c;
}

// Adds one edge's solids to the scene; materials are offset by kPer * slot.
void AddEdge(const Style& st, Sdf::Scene& sc, const Edge& e, int slot) {
    Frame f = FrameOf(e.side);
    int base = slot * kPer;
    const Style* sp = &st;
    if (IsCliff(e.side)) {
        Sdf::Box3 b = f.Box(-3, 3, -0.4f, 0.12f, -kCliff - 4, 0);
        sc.Add(
            b,
            [=](V3 p) {
                float s = f.S(Iso::U(p), Iso::V(p));
                float shape = CliffShape(*sp, p, f, s);
                float slab = std::max(Iso::Hs(p) / Iso::kCos - 0.0f, -(Iso::Hs(p) + kCliff + 4) / Iso::kCos);
                return std::max(shape, slab);
            },
            base + Stone);
        // The rim's lip: turf, sand or snow curling over the edge.
        Sdf::Box3 lb = f.Box(-3, 3, -0.08f, 0.06f, -8, 10);
        sc.Add(
            lb,
            [=](V3 p) {
                float s = f.S(Iso::U(p), Iso::V(p)), d = f.D(Iso::U(p), Iso::V(p)) * Iso::kSide;
                float n = Tex::PFractal(s, 0.3f, 4, 3, sp->seed + 11);
                float lip = std::hypot(d + 1, (Iso::Hs(p) - 1) / Iso::kCos * 1.4f) - (2.5f + 2.5f * n);
                return lip;
            },
            base + Accent);
    } else {
        // Far rim: a continuous low ridge, and stones, plants or a fence by variant.
        Sdf::Box3 rb = f.Box(-3, 3, -0.12f, 0.06f, -2, 16);
        sc.Add(
            rb,
            [=](V3 p) {
                float s = f.S(Iso::U(p), Iso::V(p)), d = f.D(Iso::U(p), Iso::V(p)) * Iso::kSide;
                float n = Tex::PFractal(s, 0.7f, 8, 2, sp->seed + 12);
                return std::hypot(d + 3, Iso::Hs(p) / Iso::kCos) - (5 + 6 * n);
            },
            base + Accent);
        uint32_t seed =
            st.seed * 7u + static_cast<uint32_t>(e.variant) * 31u + static_cast<uint32_t>(e.side) * 5u;
        auto rand = [&](uint32_t k) { return Noise::Hash01(seed, k); };
        switch (e.variant) {
            case 1:
            case 4: {  // boulders
                int n = e.variant == 4 ? 1 : 3;
                for (int k = 0; k < n; ++k) {
                    float s = n == 1 ? 0.f : -0.3f + 0.3f * k + 0.08f * (rand(k) - 0.5f);
                    float r = (e.variant == 4 ? 15 : 8) + 4 * rand(10 + k);
                    V3 c = f.At(s, -0.04f, r * 0.5f);
                    uint32_t rs = seed + static_cast<uint32_t>(k);
                    sc.Add(
                        {c - V3{r + 6, r + 6, r + 6}, c + V3{r + 6, r + 6, r + 6}},
                        [=](V3 p) {
                            return Sdf::Ellipsoid(p, c, {r * 1.1f, r, r * 0.8f}) +
                                   (Tex::Noise3(p, 5, rs) - 0.5f) * 4;
                        },
                        base + Cap);
                }
                break;
            }
            case 2: {  // fence: posts at the cell's quarters, rails running on
                for (int k = 0; k < 2; ++k) {
                    float s = -0.25f + 0.5f * k;
                    AddBox(sc, f, s - 0.018f, s + 0.018f, -0.03f, 0.0f, 0, 40, base + Wood, 1);
                }
                AddBox(sc, f, -3, 3, -0.024f, -0.008f, 18, 23, base + Wood, 1);
                AddBox(sc, f, -3, 3, -0.024f, -0.008f, 31, 36, base + Wood, 1);
                break;
            }
            case 3:
            case 5: {  // plants: bushes, cactus, saplings, or spikes of rock
                for (int k = 0; k < (e.variant == 3 ? 2 : 1); ++k) {
                    float s = e.variant == 5 ? 0.05f : -0.2f + 0.4f * k;
                    V3 b = f.At(s, -0.05f, 0);
                    switch (st.theme) {
                        case Theme::Grass:
                            for (int q = 0; q < 4; ++q) {
                                V3 c = b + V3{(rand(20 + q) - 0.5f) * 14, (rand(30 + q) - 0.5f) * 14,
                                              12 + 10 * rand(40 + q)};
                                sc.AddSphere(c, 9 + 4 * rand(50 + q), base + Leaf);
                            }
                            break;
                        case Theme::Sand: {
                            float h = 40 + 20 * rand(60);
                            sc.AddCylinder(b, 5, 0, h, base + Leaf);
                            sc.AddSphere(b + V3{0, 0, h}, 5, base + Leaf);
                            V3 arm = b + V3{-7, 4, h * 0.45f};
                            sc.AddCylinder(arm, 3.5f, arm.z, arm.z + 16, base + Leaf);
                            sc.AddSphere(arm + V3{0, 0, 16}, 3.5f, base + Leaf);
                            sc.Add(
                                {b + V3{-12, -4, h * 0.45f - 4}, b + V3{2, 8, h * 0.45f + 4}},
                                [=](V3 p) {
                                    return Sdf::Capsule(p, b + V3{0, 0, h * 0.45f}, arm, 3.5f);
                                },
                                base + Leaf);
                            break;
                        }
                        case Theme::Snow:
                            for (int q = 0; q < 3; ++q)
                                sc.AddCone(b + V3{0, 0, 0}, 13 - q * 3.5f, 1, 8 + q * 14.f, 30 + q * 14.f,
                                           base + Leaf);
                            sc.AddCylinder(b, 2.5f, 0, 10, base + Wood);
                            break;
                        default:
                            for (int q = 0; q < 3; ++q) {
                                V3 c = b + V3{(rand(20 + q) - 0.5f) * 12, (rand(30 + q) - 0.5f) * 12, 0};
                                sc.AddCone(c, 6, 0.5f, 0, 28 + 20 * rand(40 + q), base + Cap);
                            }
                            break;
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

Sdf::Surface EdgeSurface(const Style& st, const Edge& e, int mat, const Sdf::Hit& h) {
    Frame f = FrameOf(e.side);
    float s = f.S(h.u, h.v);
    if (s < e.c0 || s > e.c1) return {{0, 0, 0, 0}};
    if (mat == Occluder) return {{0, 0, 0, 0}};
    Sdf::Surface out;
    if (mat == Stone) {
        if (h.n.z > 0.7f && h.hs > -3) return {{0, 0, 0, 0}};  // the plateau's top is the floor
        Rgba c = CliffColor(st, s, h.hs);
        float k = Smooth(-kCliff, -10, h.hs);
        c = Mul(c, 0.3f + 0.7f * k);
        c.a = Smooth(-kCliff, -kCliff * 0.55f, h.hs);
        out.color = c;
        return out;
    }
    if (mat == Accent) {
        float n = Tex::Fractal3(h.p, 4, 2, st.seed + 13);
        Rgba c;
        switch (st.theme) {
            case Theme::Grass:
                c = Mix(Rgba::Hex(0x3e6a22), Rgba::Hex(0x6a9a36), n);
                break;
            case Theme::Sand:
                c = Mix(st.floorMid, st.floorLight, n);
                break;
            case Theme::Snow:
                c = Mix(Rgba::Hex(0xdde8f2), Rgba::Hex(0xffffff), n);
                break;
            default:
                c = Mix(st.stoneDark, st.stoneLight, n);
                break;
        }
        out.color = c;
        return out;
    }
    if (mat == Leaf) {
        float n = Tex::Fractal3(h.p, 4, 3, st.seed + 14);
        switch (st.theme) {
            case Theme::Sand:
                out.color = Mix(Rgba::Hex(0x4a6a2a), Rgba::Hex(0x7a9a40), n);
                break;
            case Theme::Snow:
                out.color = Mix(Rgba::Hex(0x1e3a2a), Rgba::Hex(0x3a5a40), n);
                if (h.n.z > 0.55f) out.color = Mix(out.color, Rgba::Hex(0xf4f8ff), 0.85f);
                break;
            default:
                out.color = Mix(Rgba::Hex(0x2a5a1a), Rgba::Hex(0x5a8a2a), n);
                break;
        }
        return out;
    }
    if (mat == Cap) {
        float n = Tex::Fractal3(h.p, 5, 3, st.seed + 15);
        out.color = Mix(st.stoneDark, st.stoneLight, 0.3f + 0.6f * n);
        if (st.theme == Theme::Snow && h.n.z > 0.6f) out.color = Rgba::Hex(0xf4f8ff);
        if (st.theme == Theme::Ash && n > 0.7f) out.color = Mix(out.color, st.glow, 0.3f), out.emit = 0.2f;
        return out;
    }
    return Common(st, mat, h);
}

// Draws a set of edges (and optional filler solids) as one piece whose pivot is (pu, pv); floorAt
// says which ground of the piece's neighbourhood is floor, which hides any cliff below it.
Piece EdgePiece(const Style& st, const std::vector<Edge>& edges, float pu, float pv,
                std::function<bool(float, float)> floorAt,
                const std::function<void(Sdf::Scene&)>& filler = {},
                const std::vector<Sdf::Box3>& hidden = {}) {
    Sdf::Scene sc;
    for (size_t k = 0; k < edges.size(); ++k) AddEdge(st, sc, edges[k], static_cast<int>(k) + 1);
    if (filler) filler(sc);
    for (const Sdf::Box3& b : hidden) {
        V3 c = (b.lo + b.hi) * 0.5f, hb = (b.hi - b.lo) * 0.5f;
        sc.Add(
            {b.lo - V3{1, 1, 1}, b.hi + V3{1, 1, 1}}, [=](V3 p) { return Sdf::Box(p, c, hb); }, Occluder);
    }
    Sdf::Options o;
    o.ss = 2;
    o.ground = true;
    o.groundDark = 0.45f;
    o.groundAt = std::move(floorAt);
    o.hasView = true;
    o.view = {Iso::World(std::min(pu, 0.f) - 0.75f, std::min(pv, 0.f) - 0.75f, -kCliff - 6),
              Iso::World(std::max(pu, 0.f) + 0.75f, std::max(pv, 0.f) + 0.75f, 70)};
    // Trim the traced box to what the edges can reach, so pictures stay small.
    Sdf::Box3 reach{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (const Edge& e : edges) {
        Frame f = FrameOf(e.side);
        Sdf::Box3 b = f.Box(e.c0 - 0.01f, e.c1 + 0.01f, -0.15f, 0.1f, IsCliff(e.side) ? -kCliff - 4 : -1,
                            IsCliff(e.side) ? 14 : 66);
        reach.lo = {std::min(reach.lo.x, b.lo.x), std::min(reach.lo.y, b.lo.y), std::min(reach.lo.z, b.lo.z)};
        reach.hi = {std::max(reach.hi.x, b.hi.x), std::max(reach.hi.y, b.hi.y), std::max(reach.hi.z, b.hi.z)};
    }
    if (filler) {
        Sdf::Box3 fb =
            Sdf::Box3::Around(Iso::World(pu, pv, 30), {0.35f * Iso::kSide, 0.35f * Iso::kSide, 60});
        reach.lo = {std::min(reach.lo.x, fb.lo.x), std::min(reach.lo.y, fb.lo.y),
                    std::min(reach.lo.z, fb.lo.z)};
        reach.hi = {std::max(reach.hi.x, fb.hi.x), std::max(reach.hi.y, fb.hi.y),
                    std::max(reach.hi.z, fb.hi.z)};
    }
    V3 anchor = Iso::World(pu, pv, 0);
    reach.lo = {std::min(reach.lo.x, anchor.x - 2), std::min(reach.lo.y, anchor.y - 2),
                std::min(reach.lo.z, -2.f)};
    reach.hi = {std::max(reach.hi.x, anchor.x + 2), std::max(reach.hi.y, anchor.y + 2),
                std::max(reach.hi.z, 2.f)};
    o.view = reach;
    const Style* sp = &st;
    std::vector<Edge> es = edges;
    auto mat = [=](const Sdf::Hit& h) {
        int slot = h.mat / kPer, m = h.mat % kPer;
        if (h.mat == Occluder) return Sdf::Surface{{0, 0, 0, 0}};
        if (slot == 0) {
            Sdf::Surface s = EdgeSurface(*sp, {Side::HG, -9, 9, 0}, m, h);
            return s;
        }
        return EdgeSurface(*sp, es[static_cast<size_t>(slot - 1)], m, h);
    };
    Piece p = Shoot(sc, mat, o);
    p.meta = p.frame.PivotAt(pu, pv);
    return p;
}

bool InCell(float u, float v, float cu, float cv) {
    return std::fabs(u - cu) <= 0.5f && std::fabs(v - cv) <= 0.5f;
}

void Rocks(const Style& st, Sdf::Scene& sc, V3 at, int n, float size, uint32_t seed) {
    for (int k = 0; k < n; ++k) {
        float r = size * (0.6f + 0.5f * Noise::Hash01(seed, static_cast<uint32_t>(k)));
        V3 c = at + V3{(Noise::Hash01(seed, 10u + static_cast<uint32_t>(k)) - 0.5f) * size * 2.2f,
                       (Noise::Hash01(seed, 20u + static_cast<uint32_t>(k)) - 0.5f) * size * 2.2f, r * 0.45f};
        uint32_t rs = seed + static_cast<uint32_t>(k) * 3u + st.seed;
        sc.Add(
            {c - V3{r + 5, r + 5, r + 5}, c + V3{r + 5, r + 5, r + 5}},
            [=](V3 p) {
                return Sdf::Ellipsoid(p, c, {r * 1.1f, r, r * 0.8f}) + (Tex::Noise3(p, 5, rs) - 0.5f) * 4;
            },
            Cap);
    }
}
}  // namespace

Piece CampWall(const Style& st, int index) {
    Side side = Side::BD;
    int variant = 0;
    if (index >= 1 && index <= 4)
        side = Side::BD, variant = index - 1;
    else if (index >= 5 && index <= 8)
        side = Side::BG, variant = index - 5;
    else if (index >= 9 && index <= 14)
        side = Side::HD, variant = index - 9;
    else if (index >= 15 && index <= 20)
        side = Side::HG, variant = index - 15;
    Edge e = Run(side, IsCliff(side) ? 0 : variant);
    float pu = 0, pv = 0;
    switch (side) {
        case Side::HG:
            pv = -0.5f;
            break;
        case Side::HD:
            pu = 0.5f;
            break;
        case Side::BG:
            pu = -0.5f;
            break;
        default:
            pv = 0.5f;
            break;
    }
    std::function<void(Sdf::Scene&)> filler;
    if (IsCliff(side) && variant >= 2) {
        // Some cliff stretches carry a few stones on the rim.
        Frame f = FrameOf(side);
        V3 at = f.At(variant == 2 ? -0.15f : 0.2f, -0.06f, 0);
        const Style* sp = &st;
        filler = [=](Sdf::Scene& sc) { Rocks(*sp, sc, at, 3, 5, static_cast<uint32_t>(variant)); };
    }
    return EdgePiece(
        st, {e}, pu, pv, [](float u, float v) { return InCell(u, v, 0, 0); }, filler);
}

Piece CampCorner(const Style& st, int index) {
    const Style* sp = &st;
    auto rocksAt = [sp](float u, float v, int n, float size, uint32_t seed) {
        return [=](Sdf::Scene& sc) { Rocks(*sp, sc, Iso::World(u, v, 0), n, size, seed); };
    };
    switch (index) {
        case 1:  // CoinBD: a few stones where the void's right vertex meets the floor
            return EdgePiece(
                st, {}, 0.5f, 0.5f, [](float u, float v) { return !InCell(u, v, 0, 0); },
                rocksAt(0.5f, 0.5f, 3, 7, 1));
        case 2:  // CoinBG
            return EdgePiece(
                st, {}, -0.5f, -0.5f, [](float u, float v) { return !InCell(u, v, 0, 0); },
                rocksAt(-0.5f, -0.5f, 3, 7, 2));
        case 3: {
            // CoinHD: the cliff under the upper-right neighbour, seen through the void cell; the rim
            // of the cell below hides its foot.
            Edge e{Side::VoidHD, -0.5f, 0.5f, 0};
            std::vector<Sdf::Box3> rim = {{Iso::World(-1, 0.45f, 0), Iso::World(0.5f, 0.55f, 14)}};
            return EdgePiece(
                st, {e}, 0.5f, 0.5f, [](float u, float v) { return !InCell(u, v, 0, 0); }, {}, rim);
        }
        case 4: {
            Edge e{Side::VoidHG, -0.5f, 0.5f, 0};
            std::vector<Sdf::Box3> rim = {{Iso::World(-0.55f, -0.5f, 0), Iso::World(-0.45f, 1, 14)}};
            return EdgePiece(
                st, {e}, -0.5f, -0.5f, [](float u, float v) { return !InCell(u, v, 0, 0); }, {}, rim);
        }
        case 5:  // CoinD: east tip, the cell's own right-hand edges
            return EdgePiece(st, {Run(Side::HD, 1), {Side::BD, -0.5f, 0.54f, 0}}, 0.5f, 0.5f,
                             [](float u, float v) { return InCell(u, v, 0, 0); });
        case 6:  // CoinG: west tip
            return EdgePiece(st, {Run(Side::HG, 1), {Side::BG, -0.54f, 0.5f, 0}}, -0.5f, -0.5f,
                             [](float u, float v) { return InCell(u, v, 0, 0); });
        case 7:  // CoinB: south tip, both cliffs meeting at the bottom vertex
            return EdgePiece(st, {{Side::BG, -0.5f, 0.54f, 0}, {Side::BD, -0.54f, 0.5f, 0}}, 0, 0,
                             [](float u, float v) { return InCell(u, v, 0, 0); });
        case 8:  // CoinH: north tip, both rims
            return EdgePiece(st, {Run(Side::HG, 4), Run(Side::HD, 0)}, 0, 0,
                             [](float u, float v) { return InCell(u, v, 0, 0); });
        case 9:  // CoinGBD: the notch at the top vertex
            return EdgePiece(
                st, {}, 0, 0, [](float, float) { return true; }, rocksAt(0.5f, -0.5f, 3, 8, 9));
        case 10:  // CoinGHD: the notch at the bottom vertex
            return EdgePiece(
                st, {}, 0, 0, [](float u, float v) { return !InCell(u, v, -1, 1); },
                rocksAt(-0.5f, 0.5f, 4, 7, 10));
        default:
            return EdgePiece(st, {Run(Side::HG, 1)}, 0, 0,
                             [](float u, float v) { return InCell(u, v, 0, 0); });
    }
}
