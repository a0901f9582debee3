// The "buildings" of the dungeon levels: big props on the same 2 x 2 footprint as a camp house
// (tombs, altars, rubble, statues, crystal growths, egg clutches...), in each dungeon's materials.
#include <cmath>

#include "Pieces.h"
#include "Props.h"
#include "Style.h"
#include "Tex.h"

using namespace Props;

namespace {
constexpr float kPi = 3.14159265f;
// Builders place their pieces as offsets from this point, so changing it shifts whole props
// together. Offsets passed to W, Urn, Statue, Pillar and Crystals are in ground units u and v,
// while vectors added to a V3 from W are in world units.
constexpr float kCu = -0.5f, kCv = -0.5f;
V3 W(float u, float v, float hs = 0) {
    return Iso::World(u, v, hs);
}

// Ruins, Hive and Basalt have their own wall material, and Sandstone, Ice and Crypt share plain
// stone. The result is an int because the materials come from more than one enum and callers mix
// them in conditional expressions.
int StoneOf(const Style& st) {
    switch (st.theme) {
        case Theme::Ruins:
            return Marble;
        case Theme::Hive:
            return Chitin;
        case Theme::Basalt:
            return Obsidian;
        default:
            return WallKit::Stone;
    }
}

// hu and hv are half extents in ground units, scaled here to world size. Centring the box at half
// its height puts its underside at ground level and its top at Z(hs). A caller that stands
// something on the dais has to pass the same height to W, as Tomb does with 10.
void Dais(Sdf::Scene& sc, float hu, float hv, float hs) {
    sc.AddBox(W(kCu, kCv, 0) + V3{0, 0, Z(hs) / 2}, {hu * Iso::kSide, hv * Iso::kSide, Z(hs) / 2},
              WallKit::Cap, 2);
}

void Tomb(Sdf::Scene& sc, const Style& st, bool open) {
    Dais(sc, 0.72f, 0.55f, 10);
    V3 c = W(kCu, kCv, 10);
    int m = st.theme == Theme::Sandstone ? int(WallKit::Gold) : StoneOf(st);
    // Half height Z(18) around a centre at Z(18) makes the chest run from the dais top to Z(36).
    // The pieces below are placed against that 36.
    sc.AddBox(c + V3{0, 0, Z(18)}, {46, 26, Z(18)}, m, 3);
    if (open) {
        // A thin dark plate just above the chest top stands in for the hollow, so nothing has to
        // be carved out. The lid slab is then set low against the side at y -34, and the skull is
        // centred at Z(36), so only its upper half shows above the plate.
        sc.AddBox(c + V3{0, 0, Z(36.5f)}, {40, 20, 1}, WallKit::Dark);
        sc.AddBox(c + V3{18, -34, Z(8)}, {44, 24, Z(5)}, m, 3);
        sc.AddSphere(c + V3{-12, 0, Z(36)}, 7, WallKit::Bone);
    } else {
        // The lid spans Z(35) to Z(45), sinking one unit into the chest so that no gap shows
        // between them. The ellipsoid is centred near its top face and reads as a low mound.
        sc.AddBox(c + V3{0, 0, Z(40)}, {48, 28, Z(5)}, m, 3);
        sc.AddEllipsoid(c + V3{0, 0, Z(46)}, {34, 14, Z(6)}, m);
    }
}

void Altar(Sdf::Scene& sc, Halos& halos, const Style& st) {
    Dais(sc, 0.7f, 0.7f, 8);
    V3 c = W(kCu, kCv, 8);
    sc.AddBox(c + V3{0, 0, Z(26)}, {30, 22, Z(26)}, StoneOf(st), 2);
    sc.AddBox(c + V3{0, 0, Z(54)}, {36, 28, Z(4)}, WallKit::Cap, 2);
    // Crypt and Ruins get a row of candles, the other themes a single fire bowl. Both stand at
    // Z(58), the upper face of the slab, which is centred at 54 with half height 4.
    if (st.theme == Theme::Crypt || st.theme == Theme::Ruins) {
        for (int k = 0; k < 4; ++k) {
            // Candles stand at x -22, -8, 6 and 20, with y alternating between -12 and 10. Odd
            // ones are 15 high and even ones 10, and the flame repeats the same height expression,
            // so the two must change together.
            V3 at = c + V3{-22.f + 14 * k, (k % 2 ? 10.f : -12.f), Z(58)};
            sc.AddCylinder(at, 2.6f, at.z, at.z + Z(10 + 5 * (k % 2)), WallKit::Bone);
            AddFlame(sc, halos, at + V3{0, 0, Z(10 + 5 * (k % 2))}, 2.4f, st.glow);
        }
    } else {
        V3 bowl = c + V3{0, 0, Z(58)};
        // The bowl widens from radius 8 at the slab to 16 at the rim, and the flame starts at the
        // rim height.
        sc.AddCone(bowl, 8, 16, bowl.z, bowl.z + Z(8), WallKit::Metal);
        AddFlame(sc, halos, bowl + V3{0, 0, Z(8)}, 9, st.glow);
    }
    Urn(sc, kCu - 0.55f, kCv + 0.5f, 1, WallKit::Cap);
}

void Rubble(Sdf::Scene& sc, const Style& st, uint32_t seed) {
    int m = StoneOf(st);
    // Each stone takes its position and size from separate hash inputs: k, k + 20 and k + 40 can't
    // collide while k stays below 20. A draw of 0.75 moves a stone 0.3 units off centre, and a
    // size draw of 0.5 gives r = 17. The same seed therefore rebuilds the same heap.
    for (int k = 0; k < 9; ++k) {
        auto kk = static_cast<uint32_t>(k);
        float ru = kCu + (Noise::Hash01(seed, kk) - 0.5f) * 1.2f,
              rv = kCv + (Noise::Hash01(seed, kk + 20) - 0.5f) * 1.2f;
        float r = 10 + 14 * Noise::Hash01(seed, kk + 40);
        // Stones 0, 3 and 6 use the cap material and the other six the theme's stone. Adding k to
        // the seed gives each rock its own shape seed.
        AddRock(sc, W(ru, rv, r * 0.3f), {r * 1.2f, r, r * 0.75f}, k % 3 ? m : int(WallKit::Cap), seed + kk,
                0.25f);
    }
    // A fallen column drum or two.
    AddCapsule(sc, W(kCu - 0.4f, kCv + 0.1f, 10), W(kCu + 0.2f, kCv + 0.45f, 10), 10, m);
    // Unlike the capsule before it, which lies at a constant height, this drum stands upright from
    // the ground to Z(60).
    sc.AddCylinder(W(kCu + 0.35f, kCv - 0.35f), 12, 0, Z(60), m);
}

// Statue is given no height to stand at, so the figure is built in a scene of its own and its
// primitives are then copied into sc, raised by the height of the dais.
void BigStatue(Sdf::Scene& sc, const Style& st, int kind) {
    Dais(sc, 0.6f, 0.6f, 12);
    Sdf::Scene part;
    Statue(part, st, kCu, kCv, 2.0f, kind);
    for (const Sdf::Prim& pr : part.Prims()) {
        // The distance function is copied because the new primitive outlives the temporary scene,
        // which is destroyed on return.
        auto f = pr.f;
        // The lift must match the dais height of 12. It is added to the bounds but subtracted from
        // the sample point: a point at Z(12) + 5 in the final scene asks the original shape about
        // height 5. Shifting just one of the two would leave the shape outside its own bounds.
        float lift = Z(12);
        sc.Add(
            {pr.bounds.lo + V3{0, 0, lift}, pr.bounds.hi + V3{0, 0, lift}},
            [f, lift](V3 p) {
                return f(p - V3{0, 0, lift});
            },
            pr.mat);
    }
}

void Boulders(Sdf::Scene& sc, const Style& st, uint32_t seed) {
    // Only the middle-sized boulder takes this material, so an Ice level shows one crystal block
    // between two stone ones.
    int m = st.theme == Theme::Ice ? int(WallKit::Crystal) : int(WallKit::Stone);
    AddRock(sc, W(kCu - 0.15f, kCv + 0.1f, 24), {46, 40, 40}, WallKit::Stone, seed, 0.4f);
    AddRock(sc, W(kCu + 0.45f, kCv - 0.35f, 14), {26, 24, 24}, m, seed + 1, 0.4f);
    AddRock(sc, W(kCu - 0.55f, kCv + 0.55f, 8), {16, 14, 12}, WallKit::Stone, seed + 2, 0.4f);
}

void Pile(Sdf::Scene& sc, Halos& halos, const Style& st, uint32_t seed) {
    // Only Sandstone and Hive have a pile of their own. The other themes fall through to the
    // bones, which add no halo.
    switch (st.theme) {
        case Theme::Sandstone:
            // Urns and a heap of gold.
            AddRock(sc, W(kCu, kCv, 4), {40, 36, 16}, WallKit::Gold, seed, 0.2f);
            // Steps of 1.3 radians put the last urn at 5.2, short of a full turn of about 6.28, so
            // it doesn't land on the first. Sizes alternate between 0.9 and 1.2.
            for (int k = 0; k < 5; ++k)
                Urn(sc, kCu + 0.5f * std::cos(k * 1.3f), kCv + 0.45f * std::sin(k * 1.3f),
                    0.9f + 0.3f * (k % 2), WallKit::Cap);
            halos.push_back({W(kCu, kCv, 20), 60, Rgba::Hex(0xffd060), 0.2f});
            break;
        case Theme::Hive:
            for (int k = 0; k < 9; ++k) {
                // The first egg sits in the centre. The rest cycle through radii 0.4, 0.55 and
                // 0.25 while the angle grows by 0.9, which breaks up what would otherwise be a
                // plain ring.
                float a = k * 0.9f, r = k == 0 ? 0 : 0.25f + 0.15f * (k % 3);
                sc.AddEllipsoid(W(kCu + r * std::cos(a), kCv + r * std::sin(a), 14), {11, 11, Z(16)},
                                WallKit::Accent);
            }
            AddRock(sc, W(kCu, kCv, 2), {50, 46, 10}, Resin, seed);
            break;
        default:
            // Bones and skulls.
            for (int k = 0; k < 10; ++k) {
                auto kk = static_cast<uint32_t>(k);
                // Half a turn is enough, because a bone looks the same from either end: directions
                // a and a + pi give the same capsule.
                float a = Noise::Hash01(seed, kk) * kPi;
                // The height grows with k from 3 to 12, so later bones lie on top of earlier ones.
                V3 c = W(kCu + (Noise::Hash01(seed, kk + 9) - 0.5f) * 0.9f,
                         kCv + (Noise::Hash01(seed, kk + 19) - 0.5f) * 0.9f, 3 + k);
                AddCapsule(sc, c - V3{std::cos(a) * 14, std::sin(a) * 14, 0},
                           c + V3{std::cos(a) * 14, std::sin(a) * 14, 0}, 2.4f, WallKit::Bone);
            }
            for (int k = 0; k < 3; ++k)
                sc.AddSphere(W(kCu + 0.2f * k - 0.2f, kCv - 0.1f * k, 10 + 6 * k), 7, WallKit::Bone);
            break;
    }
}

void Growth(Sdf::Scene& sc, Halos& halos, const Style& st, uint32_t seed) {
    switch (st.theme) {
        case Theme::Hive:
            // Cocoons hanging from a resin arch.
            AddCapsule(sc, W(kCu - 0.6f, kCv - 0.6f), W(kCu - 0.1f, kCv - 0.1f, 130), 9, Resin);
            AddCapsule(sc, W(kCu + 0.5f, kCv + 0.5f), W(kCu - 0.1f, kCv - 0.1f, 130), 9, Resin);
            // The middle cocoon hangs from height 118 and the outer two from 106, following the
            // slope of the arch. Each thread is Z(20) long, and the cocoon's centre lies Z(44)
            // down with a half height of Z(24), so its tip meets the end of the thread exactly.
            for (int k = 0; k < 3; ++k) {
                V3 top = W(kCu - 0.3f + 0.25f * k, kCv - 0.3f + 0.25f * k, 118 - 12 * std::fabs(k - 1.f));
                AddCapsule(sc, top, top - V3{0, 0, Z(20)}, 1.5f, Resin);
                sc.AddEllipsoid(top - V3{0, 0, Z(44)}, {12, 12, Z(24)}, Chitin);
            }
            AddRock(sc, W(kCu, kCv, 3), {56, 50, 9}, Resin, seed);
            break;
        case Theme::Sandstone:
            // Twin obelisks on a dais.
            Dais(sc, 0.75f, 0.5f, 10);
            for (int s = -1; s <= 1; s += 2) {
                V3 b = W(kCu + s * 0.4f, kCv + s * 0.4f, 10);
                AddTaper(sc, b, 11, 6, b.z, b.z + Z(130), WallKit::Stone);
                // The gold tip continues the shaft: its base half width of 6 equals the taper's
                // upper size, and it starts where the shaft ends, at Z(130). The bounds leave a
                // margin on all sides of the pyramid and have to grow with it.
                sc.Add(
                    {b + V3{-8, -8, Z(129)}, b + V3{8, 8, Z(145)}},
                    [=](V3 p) {
                        return Sdf::Pyramid(p, b + V3{0, 0, Z(130)}, 6, 6, b.z + Z(130), b.z + Z(142));
                    },
                    WallKit::Gold);
            }
            break;
        case Theme::Crypt:
            // A dead tree split through the flagstones.
            DeadTree(sc, kCu, kCv, 1.3f, seed);
            // The tree and the rubble share the footprint, and the shifted seed keeps their random
            // draws apart.
            Rubble(sc, st, seed + 1);
            break;
        // The braces are required: without them the jump to the default label would cross the
        // initialization of c, which C++ rejects.
        case Theme::Basalt: {
            V3 c = W(kCu, kCv);
            sc.AddEllipsoid(c, {56, 46, 4}, Lava);
            // Eight rocks, 45 degrees apart, follow an ellipse of 58 by 48, just outside the 56 by
            // 46 pool, and so hide its edge.
            for (int a = 0; a < 8; ++a) {
                float ang = a * 2 * kPi / 8;
                AddRock(sc, c + V3{std::cos(ang) * 58, std::sin(ang) * 48, 4}, {13, 13, 11}, WallKit::Stone,
                        seed + static_cast<uint32_t>(a));
            }
            halos.push_back({c + V3{0, 0, 10}, 90, st.glow, 0.35f});
            break;
        }
        default:
            // Ice and Ruins end here, with a large cluster and a smaller one beside it. The second
            // seed offset keeps the small one from being a scaled copy.
            Crystals(sc, halos, st, kCu, kCv, 1.7f, seed);
            Crystals(sc, halos, st, kCu + 0.45f, kCv - 0.35f, 0.9f, seed + 3);
            break;
    }
}

void Gate(Sdf::Scene& sc, const Style& st) {
    // Two pillars across the footprint (along the screen) and a lintel: a doorway to nowhere.
    for (int s = -1; s <= 1; s += 2)
        Pillar(sc, st, kCu + s * 0.45f, kCv + s * 0.45f, 150, 12, st.theme != Theme::Ruins);
    // Both ends lie at height 150, the height given to the pillars. Being level also makes along
    // horizontal, so swapping its x and y with one sign change yields a perpendicular of unit
    // length.
    V3 a = W(kCu - 0.45f, kCv - 0.45f, 150), b = W(kCu + 0.45f, kCv + 0.45f, 150);
    V3 c = (a + b) * 0.5f, along = (b - a).Norm(), across{along.y, -along.x, 0};
    // The beam reaches 20 world units past each pillar's centre.
    float half = (b - a).Len() / 2 + 20;
    // The beam runs diagonally to the world axes, so it is written as its own distance function.
    // The axis-aligned bounds are fixed numbers and must still enclose it if the pillars move
    // apart or the overhang grows.
    sc.Add(
        {c - V3{70, 70, 2}, c + V3{70, 70, 30}},
        [=](V3 p) {
            V3 q = p - c;
            // Each component tells how far the point lies beyond one pair of faces, negative when
            // between them. Vertically the beam covers 2 to 22 above c.
            V3 l{std::fabs(Dot(q, along)) - half, std::fabs(Dot(q, across)) - 15, std::fabs(q.z - 12) - 10};
            // Outside, the distance is the length of the positive parts: (3, 4, -5) gives 5.
            // Inside, the first term is zero and the nearest face counts: (-3, -4, -5) gives -3.
            return Max(l, 0).Len() + std::min(std::max(l.x, std::max(l.y, l.z)), 0.f);
        },
        StoneOf(st));
}

void Cage(Sdf::Scene& sc, const Style& st) {
    V3 c = W(kCu, kCv);
    sc.AddCylinder(c, 34, 0, Z(6), WallKit::Metal);
    sc.AddCylinder(c, 34, Z(96), Z(102), WallKit::Metal);
    // Bars stand 36 degrees apart at radius 32, inside the plates' 34. They end at Z(100), within
    // the top plate that spans Z(96) to Z(102), so they join it without a gap.
    for (int k = 0; k < 10; ++k) {
        float a = k * 2 * kPi / 10;
        AddCapsule(sc, c + V3{std::cos(a) * 32, std::sin(a) * 32, 0},
                   c + V3{std::cos(a) * 32, std::sin(a) * 32, Z(100)}, 1.4f, WallKit::Metal);
    }
    sc.AddSphere(c + V3{0, 0, Z(10)}, 8, WallKit::Bone);
    (void)st;
}

void Ribs(Sdf::Scene& sc, const Style& st) {
    // The bones of something huge, frozen into the floor.
    V3 c = W(kCu, kCv);
    AddCapsule(sc, c + V3{-60, 30, 6}, c + V3{50, -30, 12}, 6, WallKit::Bone);
    for (int k = 0; k < 6; ++k) {
        // t runs from -0.8 to 0.8 in six even steps, and the roots follow the line of the spine
        // from (-48, 24) to (48, -24).
        float t = -0.8f + 0.32f * k;
        V3 root = c + V3{t * 60, -t * 30, 8};
        for (int side = -1; side <= 1; side += 2) {
            // Each root carries two ribs that lean to opposite sides. Ribs near the middle are
            // slightly taller: Z(68.7) at t = 0.16 against Z(63.6) at the ends.
            V3 top = root + V3{side * 18.f, side * 30.f, Z(70 - 8 * std::fabs(t))};
            AddShape(sc, (root + top) * 0.5f, {50, 50, 60}, WallKit::Bone, [=](V3 p) {
                V3 pa = p - root, ba = top - root;
                // h is the position along the rib of the point nearest to p, clamped so that the
                // ends are rounded. The radius shrinks with it from 3.2 at the root to 1.28 at the
                // tip.
                float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
                return (pa - ba * h).Len() - 3.2f * (1 - 0.6f * h);
            });
        }
    }
    // The fixed seed gives the ice sheet the same shape seed in every dungeon.
    if (st.theme == Theme::Ice) AddRock(sc, c + V3{0, 0, 2}, {70, 50, 8}, WallKit::Crystal, 5, 0.2f);
}
}  // namespace

Piece DungeonProp(const Style& st, int index) {
    Sdf::Scene sc;
    Halos halos;
    // Indexes below 1 count as 1, while those above 12 all reach the default case, still with
    // seeds of their own.
    int k = index < 1 ? 1 : index;
    // Multiplying by 23 keeps the thirteen seeds of neighbouring dungeons apart: dungeon seed 1
    // gives 24 to 36, seed 2 gives 47 to 59. The sum is unsigned, so a large seed wraps around
    // harmlessly.
    uint32_t seed = st.seed * 23u + static_cast<uint32_t>(k);
    // Thirteen props per dungeon, from the kinds that suit it.
    switch (k) {
        case 1:
            Tomb(sc, st, false);
            break;
        case 2:
            Altar(sc, halos, st);
            break;
        case 3:
            Rubble(sc, st, seed);
            break;
        case 4:
            // The statue kind must differ from the one chosen in the default case, or a dungeon
            // shows the same figure twice. Sandstone, for example, gets 0 here and 3 there, and
            // Ice gets 3 here and 1 there.
            BigStatue(sc, st,
                      st.theme == Theme::Sandstone ? 0
                      : st.theme == Theme::Basalt  ? 2
                      : st.theme == Theme::Ice     ? 3
                                                   : 1);
            break;
        case 5:
            Growth(sc, halos, st, seed);
            break;
        case 6:
            Pile(sc, halos, st, seed);
            break;
        case 7:
            Boulders(sc, st, seed);
            break;
        case 8:
            Gate(sc, st);
            break;
        case 9:
            if (st.theme == Theme::Ice || st.theme == Theme::Hive)
                Ribs(sc, st);
            else
                Cage(sc, st);
            break;
        case 10:
            Tomb(sc, st, true);
            break;
        case 11:
            // Combined props call the same builders one after another on the same centre, with
            // different seed offsets, so the parts overlap without repeating each other's random
            // draws.
            Rubble(sc, st, seed + 7);
            Pile(sc, halos, st, seed + 3);
            break;
        case 12:
            Growth(sc, halos, st, seed + 11);
            Boulders(sc, st, seed + 5);
            break;
        default:
            // Hive gets eggs under its cocoon arch in place of a second statue.
            if (st.theme == Theme::Hive) {
                Pile(sc, halos, st, seed + 9);
                Growth(sc, halos, st, seed);
            } else {
                BigStatue(sc, st, st.theme == Theme::Ice ? 1 : 3);
            }
            break;
    }
    // Builders only collect shapes and halos. The picture is made here, so everything has to be
    // added before this call.
    return ShootProp(sc, st, halos, 0, 0, 0.35f);
}
