// Wall and corner pictures of the dungeon levels (0-3, 8, 9): "Wall00" .. "Wall20" and "Corner00" ..
// "Corner10" under each level's "Walls" and "Corners" folders. Walls 1-4 are MurBD, 5-8 MurBG, 9-14
// MurHD, 15-20 MurHG; corners 1 CoinBD, 2 CoinBG, 3 CoinHD, 4 CoinHG, 5 CoinD, 6 CoinG (7-10 are
// camp pieces, filled with a pillar here). Each sidecar puts the pivot on the point the stage places
// the piece at: the middle of its edge for walls, the cell vertex for corners.
#include <cmath>
#include <cstdio>
#include <string>

#include "Halo.h"
#include "Output.h"
#include "Parallel.h"
#include "Pieces.h"
#include "Style.h"
#include "Tex.h"
#include "WallKit.h"

using namespace WallKit;

namespace {
// WallKit.cpp keeps its helpers of the same names in an unnamed namespace, so they cannot be
// reached from here. The weight is clamped, which lets callers pass sums that overshoot 1.
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp01(t));
}
Rgba Mul(const Rgba& a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a};
}
float Fract(float x) {
    return x - std::floor(x);
}

// Some decorations are solids added in WallPiece, some are paint applied in Overlay. LavaFall and
// Damage need both places: a glowing pool with a painted stream, and a bite out of the top with a
// painted crack. A new entry must be handled in at least one of them to be seen.
enum class Deco {
    None,
    Torch,
    Glyphs,
    Niche,
    Damage,
    Relief,
    Banner,
    Grate,
    Icicles,
    Crystals,
    LavaFall,
    Chains,
    Vines,
    Rune,
    Eggs,
    Pustules,
    Web,
    Spikes
};

// Variant 0 is the plain wall and variants 1 to 5 take the five columns in order; a sixth would
// wrap round to the first. Themes without a row of their own fall through to the hive row, so a
// new theme needs both a table row and a branch in the chain below, in matching order.
Deco UpperDeco(Theme t, int variant) {
    static const Deco table[6][5] = {
        {Deco::Torch, Deco::Glyphs, Deco::Niche, Deco::Damage, Deco::Relief},     // sandstone
        {Deco::Torch, Deco::Banner, Deco::Grate, Deco::Niche, Deco::Damage},      // crypt
        {Deco::Icicles, Deco::Crystals, Deco::Niche, Deco::Torch, Deco::Damage},  // ice
        {Deco::Torch, Deco::LavaFall, Deco::Chains, Deco::Niche, Deco::Damage},   // basalt
        {Deco::Vines, Deco::Rune, Deco::Damage, Deco::Niche, Deco::Banner},       // ruins
        {Deco::Eggs, Deco::Pustules, Deco::Web, Deco::Niche, Deco::Spikes},       // hive
    };
    if (variant <= 0) return Deco::None;
    int row = t == Theme::Sandstone ? 0
              : t == Theme::Crypt   ? 1
              : t == Theme::Ice     ? 2
              : t == Theme::Basalt  ? 3
              : t == Theme::Ruins   ? 4
                                    : 5;
    return table[row][(variant - 1) % 5];
}

// Marks painted on the stone itself: cracks, carved signs, ivy, webs, runes.
Rgba Overlay(const Style& st, Deco d, float s, float hs, Rgba c, float* emit) {
    // The emission is only ever raised, through max, so a second overlay on the same point cannot
    // dim an earlier one. Decorations without paint hand the colour back unchanged.
    switch (d) {
        case Deco::Glyphs: {
            // The panel holds three rows of 16 pixels and eight columns of 0.075 cells. At s =
            // 0.01, hs = 70 the point is in row 1, column 4, at lx = -0.37, ly = 0.125 from the
            // middle of its sign.
            if (hs > 44 && hs < 92 && std::fabs(s) < 0.3f) {
                float row = std::floor((hs - 44) / 16), col = std::floor((s + 0.3f) / 0.075f);
                float lx = Fract((s + 0.3f) / 0.075f) - 0.5f, ly = Fract((hs - 44) / 16) - 0.5f;
                // The hash takes only row, column and seed, so all points of one sign agree on its
                // shape, and pieces of the same level repeat the same text.
                uint32_t k = Noise::Hash(static_cast<uint32_t>(row), static_cast<uint32_t>(col), st.seed);
                float sign;
                // Each case measures the distance to the strokes of one sign: a ring, crossed
                // lines, a slanted stroke, or a small disc. The disc's distance is negative
                // inside, which is why the carving depth below takes the absolute value.
                switch (k % 5) {
                    case 0:
                        sign = std::fabs(std::hypot(lx, ly) - 0.3f);
                        break;
                    case 1:
                        sign = std::min(std::fabs(lx), std::fabs(ly - 0.3f));
                        break;
                    case 2:
                        sign = std::fabs(lx - ly * 0.7f);
                        break;
                    case 3:
                        sign = std::min(std::fabs(ly), std::fabs(lx + 0.25f));
                        break;
                    default:
                        sign = std::hypot(lx, ly + 0.15f) - 0.12f;
                        break;
                }
                float g = 1 - Smooth(0.07f, 0.14f, std::fabs(sign));
                c = Mix(c, Mul(c, 0.55f), g);
                // Higher bits of the hash choose the paint, so colour is not tied to the sign's
                // shape; about one sign in four gets it.
                if ((k >> 8) % 4 == 0) c = Mix(c, Rgba::Hex(0x2f6f8f), g * 0.6f);  // old paint
            }
            // Two engraved lines at 42 and 94, just outside the rows of signs, close the panel
            // above and below.
            float band = std::min(std::fabs(hs - 42), std::fabs(hs - 94));
            c = Mix(c, Mul(c, 0.7f), (1 - Smooth(0.5f, 1.5f, band)) * (std::fabs(s) < 0.32f ? 1.f : 0.f));
            return c;
        }
        case Deco::Relief: {
            // An eye in a cartouche.
            float x = s / 0.22f, y = (hs - 66) / 22;
            float frame = std::fabs(std::max(std::fabs(x), std::fabs(y)) - 1);
            float lid = std::fabs(std::hypot(x * 0.8f, y * 1.9f) - 0.55f);
            float iris = std::hypot(x, y * 1.1f);
            // The factors set how thin each line is, since all share one threshold. The frame's 4
            // makes it fade out at 0.25 / 4 = 0.0625 units, about 1.4 pixels up or down.
            float line = std::min(std::min(frame * 4, lid * 3), std::fabs(iris - 0.2f) * 4);
            float g = 1 - Smooth(0.1f, 0.25f, line);
            c = Mix(c, Mul(c, 0.55f), g);
            if (iris < 0.16f) c = Mix(c, Rgba::Hex(0x2f6f8f), 0.8f);
            return c;
        }
        case Deco::Damage: {
            float crack =
                std::fabs(s - 0.05f - 0.12f * std::sin(hs * 0.07f) - 0.05f * Tex::PNoise(s, hs / 100, 8, 3));
            // The crack fades in between 10 and 30 pixels, so it never touches the floor.
            // WallPiece shifts the height it passes for bottom walls to get past this fade.
            float on = (1 - Smooth(0.004f, 0.012f, crack)) * Smooth(10, 30, hs);
            c = Mix(c, Mul(st.stoneDark, 0.4f), on);
            if (st.theme == Theme::Ice)
                c = Mix(c, Rgba::Hex(0xf4fbff),
                        Smooth(0.5f, 0.65f, Tex::PFractal(s, hs / 128, 8, 3, 4)) * 0.8f);
            return c;
        }
        case Deco::Vines: {
            float vine = 1e9f;
            for (int k = 0; k < 3; ++k) {
                float x0 = -0.25f + 0.25f * k;
                // Three stems 0.25 cells apart, each swaying by 0.05, start two radians out of
                // step so that they do not run parallel. The nearest one decides the distance used
                // for both stem and leaves.
                float x = x0 + 0.05f * std::sin(hs * 0.09f + k * 2.f);
                vine = std::min(vine, std::fabs(s - x));
            }
            float leaves = Tex::PNoise(s, hs / 60, 20, 9);
            float top = Smooth(kHigh - 10, kHigh - 40, hs) < 1 ? 1.f : 0.f;
            // Stems are full strength above 42 pixels and gone below 17, so they look as if they
            // hang from the top.
            float on = (1 - Smooth(0.006f, 0.014f, vine)) * Smooth(kHigh - 95, kHigh - 70, hs);
            float leaf = (1 - Smooth(0.02f, 0.05f, vine)) * Smooth(0.55f, 0.65f, leaves) *
                         Smooth(kHigh - 100, kHigh - 60, hs);
            c = Mix(c, Rgba::Hex(0x2e4a1e), on);
            c = Mix(c, Mix(Rgba::Hex(0x3a6a24), Rgba::Hex(0x6a9a3a), leaves), std::max(leaf, top * 0.f));
            return c;
        }
        case Deco::Rune: {
            float x = s / 0.16f, y = (hs - 62) / 22;
            float r = std::hypot(x, y);
            float ring = std::fabs(r - 0.8f);
            // Outside the ring the added step brings the cross distance to at least 1, far beyond
            // the line threshold, so the arms end at the ring.
            float cross = std::min(std::fabs(x), std::fabs(y)) + Smooth(0.7f, 0.8f, r);
            // The larger of the slanted-side and base distances, less 0.4, is zero along a
            // triangle with its base at y = -0.4 and its tip at y = 0.8, where it meets the ring.
            float tri = std::fabs(std::max(std::fabs(x) * 0.866f + y * 0.5f, -y) - 0.4f);
            float line = std::min(std::min(ring * 5, cross * 6), tri * 6);
            float g = 1 - Smooth(0.2f, 0.45f, line);
            float halo = (1 - Smooth(0.0f, 1.4f, r)) * 0.35f;
            c = Mix(c, st.glow, std::max(g, halo));
            *emit = std::max(*emit, std::max(g, halo * 0.8f));
            return c;
        }
        case Deco::Web: {
            float x = s + 0.3f, y = kHigh - hs;  // a web spun in the upper corner
            // A cell counts as 140 units across, bringing s to a scale comparable with the pixel
            // height, so that the web spreads round its corner instead of being squashed.
            float r = std::hypot(x * 140, y), a = std::atan2(y, x * 140);
            float spokes = std::fabs(std::sin(a * 7));
            float rings = std::fabs(std::sin(r * 0.35f));
            float fade = 1 - Smooth(40, 70, r);
            // An angle covers more distance further out, so the spoke term is multiplied by r to
            // keep the threads equally thin along their length. The rings cross zero about every 9
            // units, and the web is gone by 70.
            float on =
                std::max(1 - Smooth(0.0f, 0.08f, spokes * r / 30), 1 - Smooth(0.0f, 0.1f, rings)) * fade;
            return Mix(c, Rgba::Hex(0xe8e8d8), on * 0.65f);
        }
        case Deco::LavaFall: {
            float x = std::fabs(s + 0.04f * std::sin(hs * 0.05f)) / 0.05f;
            float stream = (1 - Smooth(0.6f, 1.0f, x)) * Smooth(kHigh - 20, kHigh - 30, hs + 0.f) * 0 +
                           (1 - Smooth(0.6f, 1.0f, x)) * (hs < kHigh - 22 ? 1.f : 0.f);
            // The dark crust is wider than the stream and is laid first, so only its edges remain
            // visible beside the lava. Emission follows the stream alone and leaves the crust
            // unlit.
            float crust = 1 - Smooth(1.0f, 1.8f, x);
            c = Mix(c, Mul(st.stoneDark, 0.5f), crust);
            float flow = 0.7f + 0.3f * std::sin(hs * 0.3f + s * 40);
            c = Mix(c, Mix(st.glow, Rgba::Hex(0xffd060), flow * 0.5f), stream);
            *emit = std::max(*emit, stream);
            return c;
        }
        default:
            return c;
    }
}

struct Design {
    enum class Kind { HG, HD, BG, BD } kind;
    int variant = 0;
};

// The origin is half a thickness off the cell edge, so the body, which reaches back from d = 0 to
// d = -kT, sits centred on that edge. For HG the face is at v = -0.42 and the back at v = -0.58.
// Axes and normals are whole units, as Frame::Box needs.
Frame FrameOf(Design::Kind k) {
    const float t = kT;
    switch (k) {
        case Design::Kind::HG:
            return {0, -0.5f + t / 2, 1, 0, 0, 1};
        case Design::Kind::HD:
            return {0.5f - t / 2, 0, 0, 1, -1, 0};
        case Design::Kind::BG:
            return {-0.5f - t / 2, 0, 0, 1, -1, 0};
        case Design::Kind::BD:
            return {0, 0.5f + t / 2, 1, 0, 0, 1};
    }
    return {};
}

bool Upper(Design::Kind k) {
    return k == Design::Kind::HG || k == Design::Kind::HD;
}

// The stretch of the run this piece shows: faces stop where a neighbouring run's face takes over,
// tops reach into the shared corner squares.
void ClipOf(Design::Kind k, float* f0, float* f1, float* t0, float* t1) {
    // With h = 0.08, HD and BG show faces from -0.42 to 0.58, HG and BD from -0.58 to 0.42. Both
    // stretches are exactly one cell long, so copies in a row meet without a gap or overlap. Tops
    // run from -0.58 to 0.58 and overlap at corners.
    const float h = kT / 2;
    bool startCut = k == Design::Kind::HD || k == Design::Kind::BG;  // runs along v
    *f0 = startCut ? -0.5f + h : -0.5f - h;
    *f1 = startCut ? 0.5f + h : 0.5f - h;
    *t0 = -0.5f - h;
    *t1 = 0.5f + h;
}

// Builds the piece as a scene of distance shapes, then renders it with a material callback that
// colours each hit and makes everything beyond the piece's own stretch transparent. The shapes are
// measured in the wall's frame, so the same code serves all four directions. Only upper walls get
// a Deco; bottom walls read the variant number directly.
Piece WallPiece(const Style& st, Design dz) {
    Frame f = FrameOf(dz.kind);
    bool upper = Upper(dz.kind);
    float h0 = upper ? 0 : -kDrop, h1 = upper ? kHigh : kLow;
    Deco deco = upper ? UpperDeco(st.theme, dz.variant) : Deco::None;
    Sdf::Scene sc;
    Halos halos;
    // The run itself, with an optional niche cut into it.
    {
        // The run is six cells long although about one is shown, so its modelled ends stay far
        // from the cut and the joint is continuous with the next piece.
        Sdf::Box3 b = f.Box(-3, 3, -kT, 0, h0, h1);
        V3 c = (b.lo + b.hi) * 0.5f, half = (b.hi - b.lo) * 0.5f;
        bool niche = deco == Deco::Niche || deco == Deco::Grate;
        // The opening goes three quarters into the wall and leaves a back of 0.04 cells. It also
        // reaches 0.2 in front of the face, so that the cut surely breaks through the surface.
        Sdf::Box3 nb = f.Box(-0.11f, 0.11f, -kT * 0.75f, 0.2f, deco == Deco::Grate ? 58 : 30,
                             deco == Deco::Grate ? 90 : 74);
        V3 nc = (nb.lo + nb.hi) * 0.5f, nh = (nb.hi - nb.lo) * 0.5f;
        // A damaged top loses a bite in the middle of the piece.
        bool bite = deco == Deco::Damage && st.theme != Theme::Ice;
        Sdf::Box3 bb = f.Box(-0.22f, 0.16f, -0.5f, 0.5f, h1 - 16, h1 + 10);
        V3 bc = (bb.lo + bb.hi) * 0.5f, bh = (bb.hi - bb.lo) * 0.5f;
        uint32_t seed = st.seed;
        sc.Add(
            {b.lo - V3{1, 1, 1}, b.hi + V3{1, 1, 1}},
            [=](V3 p) {
                float d = Sdf::Box(p, c, half);
                // The larger of the wall's distance and the negated niche distance keeps what is
                // in the wall and not in the niche. The bite is removed the same way, with noise
                // roughening its edge.
                if (niche) d = std::max(d, -Sdf::Box(p, nc, nh, 3));
                if (bite) {
                    float wob = Tex::Noise3(p, 7, seed) * 8;
                    d = std::max(d, -(Sdf::Box(p, bc, bh) + wob - 4));
                }
                return d;
            },
            Stone);
        if (niche && deco == Deco::Niche) {
            // The object stands on the niche floor at 30 pixels, at a depth of 0.064, between the
            // face and the niche's back at 0.12. Changing the niche's size means moving this point
            // too.
            V3 at = f.At(0, -kT * 0.4f, 30);
            if (st.theme == Theme::Sandstone || st.theme == Theme::Ruins) {
                sc.AddEllipsoid(at + V3{0, 0, 14}, {6, 6, 14}, Cap);  // an urn
                sc.AddCylinder(at + V3{0, 0, 26}, 3.5f, 26, 30, Cap);
            } else if (st.theme == Theme::Hive) {
                sc.AddEllipsoid(at + V3{0, 0, 12}, {7, 7, 11}, Accent);
            } else {
                sc.AddSphere(at + V3{0, 0, 9}, 7.5f, Bone);  // a skull
                sc.AddBox(at + V3{0, 0, 2.5f}, {4, 4, 3}, Bone, 1);
            }
        }
        if (deco == Deco::Grate) {
            for (int k = -2; k <= 2; ++k)
                AddBox(sc, f, k * 0.04f - 0.006f, k * 0.04f + 0.006f, -0.01f, 0.005f, 58, 90, Metal);
            AddBox(sc, f, -0.11f, 0.11f, -0.01f, 0.005f, 72, 75, Metal);
        }
    }
    switch (deco) {
        case Deco::Torch: {
            bool brazier = st.theme == Theme::Basalt;
            AddBox(sc, f, -0.025f, 0.025f, 0, 0.03f, 58, 66, Metal, 0.5f);
            V3 a = f.At(0, 0.02f, 62), b = f.At(0, 0.075f, 76);
            // The ends are sorted in x and y because which one is larger depends on the wall's
            // direction; the height needs no sorting, as b is always above a. The margin of 4
            // leaves room for the capsule's radius of 2.2.
            sc.Add(
                {{std::min(a.x, b.x) - 4, std::min(a.y, b.y) - 4, a.z - 4},
                 {std::max(a.x, b.x) + 4, std::max(a.y, b.y) + 4, b.z + 4}},
                [=](V3 p) { return Sdf::Capsule(p, a, b, 2.2f); }, brazier ? Metal : Wood);
            if (brazier) sc.AddCone(f.At(0, 0.08f, 0), 5, 9, b.z - 2, b.z + 6, Metal);
            V3 fl = f.At(0, 0.08f, 86);
            sc.AddEllipsoid(fl, {4.5f, 4.5f, 12}, Flame);
            halos.push_back({fl, 46, st.theme == Theme::Ice ? Rgba::Hex(0x80d0ff) : st.glow, 0.45f});
            break;
        }
        case Deco::Banner: {
            V3 rodA = f.At(-0.15f, 0.015f, 98), rodB = f.At(0.15f, 0.015f, 98);
            sc.Add(
                {{std::min(rodA.x, rodB.x) - 3, std::min(rodA.y, rodB.y) - 3, rodA.z - 3},
                 {std::max(rodA.x, rodB.x) + 3, std::max(rodA.y, rodB.y) + 3, rodA.z + 3}},
                [=](V3 p) { return Sdf::Capsule(p, rodA, rodB, 1.6f); }, Wood);
            Sdf::Box3 cb = f.Box(-0.12f, 0.12f, 0.004f, 0.016f, 30, 97);
            V3 c = (cb.lo + cb.hi) * 0.5f, half = (cb.hi - cb.lo) * 0.5f;
            Frame ff = f;
            sc.Add(
                {cb.lo - V3{1, 1, 1}, cb.hi + V3{1, 1, 1}},
                [=](V3 p) {
                    float d = Sdf::Box(p, c, half);
                    // Swallow-tailed hem.
                    float s = ff.S(Iso::U(p), Iso::V(p)), hs = Iso::Hs(p);
                    // A positive value cuts cloth away. At s = 0.06 that happens below 40 - 8.4 =
                    // 31.6 pixels, at the middle and the outer edges already below 35.8, which
                    // leaves two points about 4 pixels long.
                    float cut = 40 - hs - 70 * (0.12f - std::fabs(std::fabs(s) - 0.06f));
                    return std::max(d, cut);
                },
                Cloth);
            break;
        }
        case Deco::Icicles: {
            // Seven icicles from -0.36 to 0.36 with a shift of at most 0.015 stay within every
            // piece's face stretch, so none is sliced at a seam. Lengths are screen pixels, turned
            // into world height through Iso::kCos.
            for (int k = 0; k < 7; ++k) {
                float s = -0.36f + 0.12f * k + 0.03f * (Noise::Hash01(k, st.seed) - 0.5f);
                float len = 14 + 22 * Noise::Hash01(k, st.seed + 1);
                V3 top = f.At(s, 0.012f, kHigh - 1);
                sc.AddCone(top, 0.6f, 4.2f, top.z - len / Iso::kCos, top.z, Crystal);
            }
            // The snow on the ledge stops short of the piece's ends, where the next piece takes over.
            AddBox(sc, f, -0.34f, 0.34f, -kT - 0.01f, 0.012f, kHigh - 2, kHigh + 5, Accent, 2);
            break;
        }
        case Deco::Crystals: {
            for (int k = 0; k < 4; ++k) {
                float s = -0.12f + 0.08f * k, h = 30 + 26 * Noise::Hash01(k, st.seed + 7);
                V3 b = f.At(s, 0.05f, 0);
                sc.AddCone(b, 5.5f - k * 0.5f, 0.5f, 0, h / Iso::kCos, Crystal);
            }
            halos.push_back({f.At(0, 0.06f, 30), 52, st.glow, 0.35f});
            break;
        }
        case Deco::Chains: {
            // Each chain has seven links, from 96 down to 42 pixels, while its offset shrinks from
            // 0.12 to 0.048, so the two hang toward each other.
            for (int side = -1; side <= 1; side += 2) {
                for (int k = 0; k < 7; ++k) {
                    float hs = 96 - k * 9.f;
                    float s = side * (0.12f - k * 0.012f);
                    V3 c = f.At(s, 0.02f, hs);
                    sc.Add(
                        {c - V3{6, 6, 7}, c + V3{6, 6, 7}},
                        [=](V3 p) {
                            // Reordering the coordinates stands the flat ring upright. Odd and
                            // even links are turned a quarter from each other, so neighbours
                            // interlock like a real chain.
                            V3 q = p - c;
                            return k % 2 ? Sdf::TorusZ({q.x, q.z, q.y}, {0, 0, 0}, 3.8f, 1.1f)
                                         : Sdf::TorusZ({q.y, q.z, q.x}, {0, 0, 0}, 3.8f, 1.1f);
                        },
                        Metal);
                }
            }
            AddBox(sc, f, -0.14f, -0.1f, 0, 0.02f, 96, 102, Metal);
            AddBox(sc, f, 0.1f, 0.14f, 0, 0.02f, 96, 102, Metal);
            break;
        }
        case Deco::LavaFall: {
            V3 pool = f.At(0, 0.06f, 0);
            sc.AddEllipsoid(pool, {14, 14, 3}, Glow);
            halos.push_back({f.At(0, 0.02f, 20), 60, st.glow, 0.4f});
            break;
        }
        case Deco::Eggs: {
            for (int k = 0; k < 5; ++k) {
                float s = -0.14f + 0.07f * k;
                float r = 7 + 3 * Noise::Hash01(k, st.seed);
                sc.AddEllipsoid(f.At(s, 0.06f + 0.03f * (k % 2), r * 1.1f), {r, r, r * 1.35f}, Accent);
            }
            break;
        }
        case Deco::Pustules: {
            for (int k = 0; k < 6; ++k) {
                float s = -0.25f + 0.1f * k, hs = 24 + 60 * Noise::Hash01(k, st.seed + 3);
                // The centre lies on the face itself, so the wall swallows half of the sphere and
                // a dome remains.
                V3 c = f.At(s, 0.0f, hs);
                sc.AddSphere(c, 4 + 3 * Noise::Hash01(k, st.seed + 4), Glow);
                if (k % 2 == 0) halos.push_back({c, 22, st.glow, 0.3f});
            }
            break;
        }
        case Deco::Spikes: {
            for (int k = 0; k < 5; ++k) {
                float s = -0.2f + 0.1f * k, hs = 30 + 40 * Noise::Hash01(k, st.seed + 5);
                V3 a = f.At(s, 0, hs), b = f.At(s, 0.14f, hs - 6);
                sc.Add(
                    {{std::min(a.x, b.x) - 6, std::min(a.y, b.y) - 6, b.z - 6},
                     {std::max(a.x, b.x) + 6, std::max(a.y, b.y) + 6, a.z + 6}},
                    [=](V3 p) {
                        // Finds the nearest point on the spike's axis, h from 0 at the wall to 1
                        // at the tip, and shrinks the radius along it: 5 at the root, 2.5 halfway,
                        // 0 at the tip. The two ends are 0.14 cells apart, so the division is
                        // never by zero.
                        V3 pa = p - a, ba = b - a;
                        float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
                        return (pa - ba * h).Len() - 5.f * (1 - h);
                    },
                    Bone);
            }
            break;
        }
        default:
            break;
    }
    // Variant 1 adds no solid here; its crack is painted by the material callback further down.
    if (!upper) {
        // Bottom walls: variants trade plain blocks for a crack, a drift on the ledge or a skull.
        if (dz.variant == 2) {
            Sdf::Box3 b = f.Box(-0.3f, 0.25f, -kT, 0, kLow - 2, kLow + 6);
            V3 c = (b.lo + b.hi) * 0.5f, half = (b.hi - b.lo) * 0.5f;
            sc.Add(
                {b.lo - V3{4, 4, 4}, b.hi + V3{4, 4, 4}},
                [=](V3 p) { return Sdf::Box(p, c, half, 3) + Tex::Noise3(p, 5, 4) * 2; }, Accent);
        } else if (dz.variant == 3) {
            // A few loose stones (or an icicle, an egg) on the ledge.
            V3 at = f.At(0.05f, -kT / 2, kLow);
            if (st.theme == Theme::Hive) {
                sc.AddEllipsoid(at + V3{0, 0, 8}, {6, 6, 8}, Accent);
            } else if (st.theme == Theme::Ice) {
                sc.AddCone(at, 4, 0.5f, at.z, at.z + 26, Crystal);
            } else {
                for (int k = 0; k < 3; ++k) {
                    V3 c = f.At(-0.12f + 0.1f * k, -kT / 2 + 0.02f * (k - 1), kLow + 2.5f);
                    sc.AddEllipsoid(c, {4.5f - k, 4.f - k * 0.5f, 3.2f}, Cap);
                }
            }
        }
    }

    float f0, f1, t0, t1;
    ClipOf(dz.kind, &f0, &f1, &t0, &t1);
    Sdf::Options o;
    o.ss = 2;
    // Self-shadows only matter where something stands out of the face.
    o.shadows = deco == Deco::Torch || deco == Deco::Banner || deco == Deco::Chains ||
                deco == Deco::Icicles || deco == Deco::Crystals || deco == Deco::Spikes ||
                deco == Deco::Eggs || deco == Deco::Niche || deco == Deco::Grate ||
                (!upper && dz.variant >= 2);
    o.ground = true;
    // The floor lies in front of an upper wall but behind a bottom one. Limiting it to the face
    // stretch keeps each piece to its own strip of floor, so that neighbours do not darken the
    // same ground twice.
    o.groundAt = [=](float u, float v) {
        float s = f.S(u, v), d = f.D(u, v);
        return upper ? (d > 0 && s >= f0 && s <= f1) : (d < -kT && s >= f0 && s <= f1);
    };
    o.hasView = true;
    // The box covers the wider top stretch plus a little, and for upper walls 0.3 cells in front
    // of the face. A decoration that stands out further or rises higher needs this box enlarged as
    // well.
    Sdf::Box3 vb =
        f.Box(t0 - 0.01f, t1 + 0.01f, -kT - 0.01f, upper ? 0.3f : 0.02f, h0 - 1, h1 + (upper ? 26 : 30));
    o.view = vb;
    const Style* sp = &st;
    Design::Kind kind = dz.kind;
    int variant = dz.variant;
    // The order of the tests matters: first everything outside the piece is made clear, then other
    // materials go to Common, and only the stone of the run reaches the top, masonry and overlay
    // steps.
    auto mat = [=](const Sdf::Hit& h) {
        float s = f.S(h.u, h.v);
        bool top = h.n.z > 0.6f;
        bool onRun = h.mat == Stone;
        // Stone on top uses the longer stretch, faces the shorter one, and decorations below use
        // the longer one as well. Hits outside become transparent, leaving those pixels to the
        // neighbouring piece.
        if (onRun && (s < (top ? t0 : f0) || s > (top ? t1 : f1))) return Sdf::Surface{{0, 0, 0, 0}};
        if (!onRun && (s < t0 || s > t1)) return Sdf::Surface{{0, 0, 0, 0}};
        if (h.mat != Stone) return Common(*sp, h.mat, h);
        Sdf::Surface out;
        // The height test keeps TopStone for the real top. Other level surfaces, such as a niche's
        // sill at 30 pixels or the floor of a bite, are coloured as ordinary masonry.
        if (top && h.hs > h1 - 3) {
            out.color = TopStone(*sp, h.u, h.v);
            if (kind == Design::Kind::BG || kind == Design::Kind::BD) {
                if (sp->theme == Theme::Ice) out.color = Rgba::Hex(0xf0f6fc);
            }
            return out;
        }
        // The salt is 1 for runs along v and 0 for runs along u, so two walls meeting in a corner
        // do not show the same blocks.
        Rgba c = Masonry(*sp, s, h.hs,
                         static_cast<uint32_t>(kind == Design::Kind::HD || kind == Design::Kind::BG));
        float emit = 0;
        c = Overlay(*sp, deco, s, h.hs, c, &emit);
        // Raising the height by 40 puts the whole parapet, 0 to 30, at 40 to 70, above the crack's
        // fade. On the slab below, the crack runs out at -30.
        if (!upper && variant == 1) c = Overlay(*sp, Deco::Damage, s, h.hs + 40, c, &emit);
        // Brightness drops from 0.65 at the floor to 0.25 at -46. Opacity is full down to about
        // -16, half near -31 and nothing at -46, so the lower edge has no hard line.
        if (h.hs < 0) {
            // The slab's edge below the floor falls away into the dark.
            float k = Smooth(-kDrop, 0, h.hs);
            c = Mul(c, 0.25f + 0.4f * k);
            c.a = Smooth(-kDrop, -kDrop * 0.35f, h.hs);
        }
        out.color = c;
        out.emit = emit;
        return out;
    };
    Piece p = Shoot(sc, mat, o);
    DrawHalos(p, halos);
    return p;
}

// Wall picture number index (0 .. 20) of a dungeon level.
Piece DungeonWall(const Style& st, int index) {
    // Index 0 matches no range and keeps this default, which makes it the same picture as index 1.
    // In the ranges below, the first index of each is variant 0, so 16 becomes HG variant 1.
    Design d{Design::Kind::BD, 0};
    if (index >= 1 && index <= 4)
        d = {Design::Kind::BD, index - 1};
    else if (index >= 5 && index <= 8)
        d = {Design::Kind::BG, index - 5};
    else if (index >= 9 && index <= 14)
        d = {Design::Kind::HD, index - 9};
    else if (index >= 15 && index <= 20)
        d = {Design::Kind::HG, index - 15};
    Piece p = WallPiece(st, d);
    // The pivot is the middle of the cell edge, not the frame's origin, which lies half a
    // thickness away on the visible face.
    switch (d.kind) {
        case Design::Kind::HG:
            p.meta = p.frame.PivotAt(0, -0.5f);
            break;
        case Design::Kind::HD:
            p.meta = p.frame.PivotAt(0.5f, 0);
            break;
        case Design::Kind::BG:
            p.meta = p.frame.PivotAt(-0.5f, 0);
            break;
        case Design::Kind::BD:
            p.meta = p.frame.PivotAt(0, 0.5f);
            break;
    }
    return p;
}

// A pillar at lattice point (pu, pv) of the piece's cell, with runs that hide its sides where they
// pass in front of them (occluders, never drawn), and the floor cells around it for its shadow.
Piece Pillar(const Style& st, float pu, float pv, const std::vector<Sdf::Box3>& hidden,
             std::function<bool(float, float)> floorAt) {
    Sdf::Scene sc;
    Halos halos;
    // Half a wall's thickness plus 0.015 lets the shaft stand slightly proud of the runs it joins,
    // so their surfaces never coincide. The shaft ends at 116 pixels, above the 112 of a tall
    // wall, and the foot at 34 rises above the 30 of a parapet.
    const float half = kT / 2 + 0.015f;
    Frame f{pu, pv, 1, 0, 0, 1};
    AddBox(sc, f, -half, half, -half, half, 0, kPost - 10, Stone);
    AddBox(sc, f, -half - 0.025f, half + 0.025f, -half - 0.025f, half + 0.025f, 0, kLow + 4, Cap, 1);
    AddBox(sc, f, -half - 0.03f, half + 0.03f, -half - 0.03f, half + 0.03f, kPost - 10, kPost, Cap, 1);
    V3 top = Iso::World(pu, pv, kPost);
    // The finial follows the theme; themes not listed keep the plain capital. The view box below
    // allows 40 above the post, which has to hold the tallest finial and its flame.
    switch (st.theme) {
        case Theme::Sandstone:
            sc.Add(
                {top - V3{12, 12, 1}, top + V3{12, 12, 16}},
                [=](V3 p) { return Sdf::Pyramid(p, top, 9, 9, top.z, top.z + 14); }, Gold);
            break;
        case Theme::Crypt:
        case Theme::Ruins:
            sc.AddSphere(top + V3{0, 0, 8}, 7.5f, Cap);
            break;
        case Theme::Ice:
            sc.AddCone(top, 7, 0.5f, top.z, top.z + 34, Crystal);
            halos.push_back({top + V3{0, 0, 14}, 26, st.glow, 0.3f});
            break;
        case Theme::Basalt:
            sc.AddCone(top, 5, 11, top.z, top.z + 9, Metal);
            sc.AddEllipsoid(top + V3{0, 0, 17}, {6, 6, 12}, Flame);
            halos.push_back({top + V3{0, 0, 16}, 44, st.glow, 0.45f});
            break;
        case Theme::Hive:
            sc.AddCone(top, 8, 0.5f, top.z, top.z + 26, Bone);
            break;
        default:
            break;
    }
    // Hidden runs are real solids in the scene, so a ray that meets one first stops there and
    // gives a clear pixel. This cuts the pillar's picture exactly where the wall will cover it.
    for (const Sdf::Box3& b : hidden) {
        V3 c = (b.lo + b.hi) * 0.5f, hb = (b.hi - b.lo) * 0.5f;
        sc.Add(
            {b.lo - V3{1, 1, 1}, b.hi + V3{1, 1, 1}}, [=](V3 p) { return Sdf::Box(p, c, hb); }, Occluder);
    }
    Sdf::Options o;
    o.ss = 2;
    o.shadows = true;
    o.ground = true;
    o.groundAt = std::move(floorAt);
    o.hasView = true;
    o.view = f.Box(-0.3f, 0.3f, -0.3f, 0.3f, -1, kPost + 40);
    const Style* sp = &st;
    auto mat = [=](const Sdf::Hit& h) {
        if (h.mat == Occluder) return Sdf::Surface{{0, 0, 0, 0}};
        if (h.mat != Stone) return Common(*sp, h.mat, h);
        Sdf::Surface s;
        // Quoins: the pillar's courses run round it.
        float along = h.n.x * h.n.x > h.n.y * h.n.y ? h.v : h.u;
        // The factor on the height lowers the courses: one of 14 pixels becomes about 10.8, which
        // suits the narrow shaft better than full wall blocks.
        s.color = Masonry(*sp, along * 0.5f + 0.25f, h.hs * 1.3f, 7);
        return s;
    };
    Piece p = Shoot(sc, mat, o);
    DrawHalos(p, halos);
    p.meta = p.frame.PivotAt(pu, pv);
    return p;
}

// Picks the vertex, the runs that cover the pillar and the floor round it. Indices 0, 6 and 7 to
// 10 share the default: a pillar at the left vertex with nothing in front.
Piece DungeonCorner(const Style& st, int index) {
    // The gap e ends each hidden run just before the pillar's side. For index 1 the run stops at
    // 0.393 while the shaft begins at 0.405, so the occluder cannot swallow the side it should
    // only cover.
    const float t = kT, e = 0.012f, far = 3;
    switch (index) {
        case 1: {
            // CoinBD: at the void cell's right vertex, closing the upper-left wall of the cell below.
            std::vector<Sdf::Box3> hide = {
                {Iso::World(-far, 0.5f - t / 2, 0),
                 Iso::World(0.5f - t / 2 - 0.015f - e, 0.5f + t / 2 - 0.002f, kHigh)}};
            // The floor is everything round the vertex except the void cell itself. Index 5 uses
            // the opposite test, as there only the piece's own cell has floor.
            return Pillar(st, 0.5f, 0.5f, hide, [](float u, float v) { return u > 0.5f || v > 0.5f; });
        }
        case 2: {
            // CoinBG: at the void cell's left vertex, closing the upper-right wall of the cell below.
            std::vector<Sdf::Box3> hide = {{Iso::World(-0.5f - t / 2 + 0.002f, -0.5f + t / 2 + 0.015f + e, 0),
                                            Iso::World(-0.5f + t / 2, far, kHigh)}};
            return Pillar(st, -0.5f, -0.5f, hide, [](float u, float v) { return u < -0.5f || v < -0.5f; });
        }
        case 3:
        case 4: {
            // CoinHD, CoinHG: the parts of an inner corner in front of the actors. The pillar behind
            // already closes the corner, and anything here would cover the hero, so they stay clear.
            Piece p;
            // A tiny empty picture is still returned, so the painter writes a file for these
            // numbers like for the rest.
            p.canvas = Canvas(4, 4);
            p.frame = {4, 4, 2, 2};
            p.meta = {};
            return p;
        }
        case 5:
            return Pillar(st, 0.5f, 0.5f, {}, [](float u, float v) { return u < 0.5f && v < 0.5f; });
        default:
            return Pillar(st, -0.5f, -0.5f, {}, [](float u, float v) { return u > -0.5f && v > -0.5f; });
    }
}
}  // namespace

bool IsCampLevel(int level) {
    return level >= 4 && level <= 7;
}

ART_PAINTER("Decors/Walls") {
    // Each level takes 32 jobs: 21 walls, then 11 corners. Job 55 is level 1, index 23, so
    // Corner02 of that level. The piece and name buffer are local to a job and each writes its own
    // file, so the jobs need no order among themselves. Adding pictures means changing both the 32
    // and the 21.
    ParallelFor(kLevels * 32, [&](int k) {
        int level = k / 32, index = k % 32;
        const Style& st = StyleOf(level);
        char name[16];
        if (index < 21) {
            Piece p = IsCampLevel(level) ? CampWall(st, index) : DungeonWall(st, index);
            std::snprintf(name, sizeof name, "Wall%02d", index);
            out.Png(std::string(LevelFolder(level)) + "/Walls/" + name, p.canvas, p.meta);
        } else {
            int c = index - 21;
            Piece p = IsCampLevel(level) ? CampCorner(st, c) : DungeonCorner(st, c);
            std::snprintf(name, sizeof name, "Corner%02d", c);
            out.Png(std::string(LevelFolder(level)) + "/Corners/" + name, p.canvas, p.meta);
        }
    });
}
