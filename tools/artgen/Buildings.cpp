// Building pictures "Building00" .. "Building13" of each level. A building stands on a cyan layout
// cell and blocks a 2 x 2 square of cells: its own cell and the three toward lower i and j, so on
// screen the square is the diamond whose right corner is the building's cell. The pivot is the
// centre of that cell. Camps get houses, tents and huts; dungeons get big props (DungeonProps.cpp).
#include <cmath>
#include <cstdio>
#include <string>

#include "Output.h"
#include "Parallel.h"
#include "Props.h"
#include "Style.h"
#include "Tex.h"

using namespace Props;

// Declared at global scope on purpose. Inside the unnamed namespace below, the same line would
// name a different function local to this file, and the call in the painter would not link.
Piece DungeonProp(const Style& st, int index);  // DungeonProps.cpp

namespace {
constexpr float kPi = 3.14159265f;
// The footprint's centre, in lattice units from the building's own cell.
constexpr float kCu = -0.5f, kCv = -0.5f;

// Lattice position to scene position. Widths given in lattice units are turned into scene lengths
// with Iso::kSide, and heights written as hs numbers go through Z() when they are added to a V3 by
// hand. Shapes sit around (kCu, kCv): the four cells have u and v of 0 or -1, which average to
// -0.5.
V3 W(float u, float v, float hs = 0) {
    return Iso::World(u, v, hs);
}

// AddHouse gives a round body a roof for Cone and Dome only. On a rectangular body, a value
// without its own case in the switch adds no roof.
enum class Roof { GableU, GableV, Cone, Dome, Flat, Tent, None };

// The recipe AddHouse builds from. Each theme fills one in as a template and each case changes a
// few fields before the call, so a new default here reaches every house that does not override it.
struct House {
    float hu = 0.62f, hv = 0.5f;  // half extent of the walls along u and v (lattice)
    float wallHs = 60;
    int wall = Plaster;
    Roof roof = Roof::GableU;
    float roofHs = 50;
    int roofMat = Thatch;
    float overhang = 0.08f;
    // The radius is the smaller of hu and hv, so round recipes set both to the same value. The
    // round path returns early and ignores timber, windows and chimney.
    bool round = false;  // a round body (huts, yurts)
    bool chimney = false;
    bool timber = false;  // dark beams on the walls
    // Counts the windows on the +v wall only. The -u wall of a rectangular house gets its single
    // window whatever this says.
    int windows = 2;
    bool snowCap = false;
    float du = 0, dv = 0;  // offset of the house inside the footprint
};

// Adds one house standing on the ground to sc, and at most one window glow to halos. The half
// extents are scaled from lattice units and the heights pass through Z(), while small figures such
// as 0.6f or 2.2f are plain scene lengths that do not grow with the house.
void AddHouse(Sdf::Scene& sc, Halos& halos, const House& h) {
    float cu = kCu + h.du, cv = kCv + h.dv;
    V3 c = W(cu, cv);
    float hu = h.hu * Iso::kSide, hv = h.hv * Iso::kSide, wall = Z(h.wallHs);
    if (h.round) {
        float r = std::min(hu, hv);
        sc.AddCylinder(c, r, 0, wall, h.wall);
        // Door on the front, toward the viewer's lower left.
        V3 door = c + V3{-r * 0.7071f - 1, r * 0.7071f * 0.2f, 0};
        sc.AddBox(door + V3{0, 0, Z(20)}, {3, 8, Z(20)}, Door, 1);
        float top = wall;
        if (h.roof == Roof::Cone)
            sc.AddCone(c, r + h.overhang * Iso::kSide, 2, top, top + Z(h.roofHs), h.roofMat);
        if (h.roof == Roof::Dome) sc.AddEllipsoid(c + V3{0, 0, top}, {r, r, Z(h.roofHs)}, h.roofMat);
        // A cone narrows evenly, so 45% of the way up it has about 55% of its base radius left.
        // The cap starts there with that radius and ends 2 above the tip, which makes it follow
        // the slope. The roof type is not tested here, so snowCap on a round house assumes
        // Roof::Cone.
        if (h.snowCap)
            sc.AddCone(c, (r + h.overhang * Iso::kSide) * 0.55f, 1, top + Z(h.roofHs) * 0.45f,
                       top + Z(h.roofHs) + 2, Snow);
        return;
    }
    // Boxes are given by centre and half extents, so a centre at wall / 2 with a half height of
    // wall / 2 stands on the ground and ends at wall.
    sc.AddBox(c + V3{0, 0, wall / 2}, {hu, hv, wall / 2}, h.wall, 1);
    if (h.timber) {
        // Corner posts, a sill and a beam under the eaves.
        for (int a = -1; a <= 1; a += 2)
            for (int b = -1; b <= 1; b += 2)
                sc.AddBox(c + V3{a * hu, b * hv, wall / 2}, {2.2f, 2.2f, wall / 2}, WallKit::Wood);
        // The beams are 1 to 1.2 wider than the walls on each side. With the walls' own extents
        // they would lie inside the plaster and not show.
        sc.AddBox(c + V3{0, 0, wall - 2}, {hu + 1.2f, hv + 1.2f, 2}, WallKit::Wood);
        sc.AddBox(c + V3{0, 0, Z(18)}, {hu + 1, hv + 1, 1.6f}, WallKit::Wood);
    }
    // Door on the lower-left face (normal -x), windows on both faces that face the viewer.
    sc.AddBox(c + V3{-hu - 0.6f, hv * 0.35f, Z(19)}, {1.6f, 8, Z(19)}, Door, 1);
    // Spreads the windows evenly about the middle of the wall. For two, along is -0.225 and 0.225,
    // which puts them at about a third of hu either side; for three it is -0.3, 0 and 0.3; a
    // single one is centred. With zero the loop does not run, so the division by h.windows is
    // never reached.
    for (int k = 0; k < h.windows; ++k) {
        float along = -0.45f + 0.9f * (k + 0.5f) / h.windows;
        // The box is centred 0.6 outside the wall with a half depth of 1.4, so it is sunk 0.8 into
        // the wall and stands 2 proud of it. The halo below sits at that outer face.
        sc.AddBox(c + V3{along * hu * 1.5f, hv + 0.6f, wall * 0.55f}, {5, 1.4f, Z(9)}, Window, 1);
        if (k == 0)
            halos.push_back(
                {c + V3{along * hu * 1.5f, hv + 2, wall * 0.55f}, 16, Rgba::Hex(0xffb050), 0.25f});
    }
    // Placed on the other side of the middle from the door, which is at +0.35 hv on this same
    // wall. Moving either one along the wall must keep them apart.
    sc.AddBox(c + V3{-hu - 0.6f, -hv * 0.45f, wall * 0.55f}, {1.4f, 5, Z(9)}, Window, 1);
    float top = wall, ov = h.overhang * Iso::kSide;
    V3 half{hu + ov, hv + ov, 0};
    // The scene keeps these distance functions after AddHouse has returned, so they capture by
    // value. With [=] even h, a reference parameter, is copied as a whole House; capturing by
    // reference would leave them reading dead locals.
    switch (h.roof) {
        case Roof::GableU:
            // The lower corner is c minus a vector whose z is -top + 2, so it lands at top - 2 and
            // not below the ground. The other bounds in this file that subtract a negative z work
            // the same way.
            sc.Add(
                {c - V3{half.x + 2, half.y + 2, -top + 2},
                 c + V3{half.x + 2, half.y + 2, top + Z(h.roofHs) + 2}},
                [=](V3 p) { return Sdf::GableX(p, c, half, top - 4, top - 2, top + Z(h.roofHs)); },
                h.roofMat);
            // The snow is the same gable made 1 wider on each side and 2.5 higher, so that it
            // covers the roof instead of coinciding with it.
            if (h.snowCap)
                sc.Add(
                    {c - V3{half.x + 3, half.y + 3, -top},
                     c + V3{half.x + 3, half.y + 3, top + Z(h.roofHs) + 4}},
                    [=](V3 p) {
                        float roof =
                            Sdf::GableX(p, c, half + V3{1, 1, 0}, top - 2, top, top + Z(h.roofHs) + 2.5f);
                        // The larger of two distances is the overlap of the shapes. The second
                        // term is negative only above 35% of the roof's height, so the snow stops
                        // there and leaves the eaves bare.
                        return std::max(roof, -(p.z - top - Z(h.roofHs) * 0.35f));
                    },
                    Snow);
            break;
        // The same roof with the ridge turned to run along v. Keep its numbers in step with the
        // GableU case.
        case Roof::GableV:
            sc.Add(
                {c - V3{half.x + 2, half.y + 2, -top + 2},
                 c + V3{half.x + 2, half.y + 2, top + Z(h.roofHs) + 2}},
                [=](V3 p) { return Sdf::GableY(p, c, half, top - 4, top - 2, top + Z(h.roofHs)); },
                h.roofMat);
            if (h.snowCap)
                sc.Add(
                    {c - V3{half.x + 3, half.y + 3, -top},
                     c + V3{half.x + 3, half.y + 3, top + Z(h.roofHs) + 4}},
                    [=](V3 p) {
                        float roof =
                            Sdf::GableY(p, c, half + V3{1, 1, 0}, top - 2, top, top + Z(h.roofHs) + 2.5f);
                        return std::max(roof, -(p.z - top - Z(h.roofHs) * 0.35f));
                    },
                    Snow);
            break;
        case Roof::Dome:
            // A slab from top to top + 4 closes the walls, and the dome is centred on the slab's
            // middle, so its lower half is buried in the house. That holds while roofHs stays
            // below wallHs, as with 36 over 62. Three quarters of the smaller half extent keeps
            // the dome inside the roof's edge.
            sc.AddBox(c + V3{0, 0, top + 2}, {hu + 1, hv + 1, 2}, WallKit::Cap, 1);
            sc.AddEllipsoid(c + V3{0, 0, top + 2},
                            {std::min(hu, hv) * 0.75f, std::min(hu, hv) * 0.75f, Z(h.roofHs)}, h.roofMat);
            break;
        case Roof::Flat:
            // The roof deck. The hollowed box added after it forms the rim around the deck, and
            // roofHs plays no part in this shape.
            sc.AddBox(c + V3{0, 0, top + Z(4)}, {hu + 1, hv + 1, Z(4)}, h.wall, 1);
            sc.Add(
                {c - V3{hu, hv, -top}, c + V3{hu, hv, top + Z(12)}},
                [=](V3 p) {
                    float outer = Sdf::Box(p, c + V3{0, 0, top + Z(8)}, {hu + 1, hv + 1, Z(8)});
                    float inner = Sdf::Box(p, c + V3{0, 0, top + Z(12)}, {hu - 4, hv - 4, Z(8)});
                    // Taking the larger of one distance and the negated other cuts the inner box
                    // out of the outer one. The inner box is 5 narrower on each side, which is the
                    // rim's thickness, and reaches Z(12) + Z(8) against the outer Z(8) + Z(8), so
                    // the hollow is open at the top.
                    return std::max(outer, -inner);
                },
                h.wall);
            break;
        case Roof::Cone:
            sc.AddCone(c, std::max(hu, hv) * 1.15f, 2, top, top + Z(h.roofHs), h.roofMat);
            break;
        default:
            break;
    }
    if (h.chimney) {
        V3 ch = c + V3{hu * 0.5f, -hv * 0.3f, 0};
        // Centre and half height are the same number, so the chimney starts on the ground and runs
        // up through the house, with only its upper part showing. It ends 16 above nine tenths of
        // the roof's height, so it clears the ridge as long as a tenth of Z(roofHs) is below 16.
        sc.AddBox(ch + V3{0, 0, (top + Z(h.roofHs) * 0.9f) / 2 + 8},
                  {5, 5, (top + Z(h.roofHs) * 0.9f) / 2 + 8}, WallKit::Stone, 1);
    }
}

// A ridge tent: cloth over a ridge pole, open front.
void AddTent(Sdf::Scene& sc, float hu, float hv, float hs, int mat, bool alongU) {
    // hu and hv are half extents in lattice units and hs is the ridge height. The cloth reaches
    // the ground, as the gable's lower edges are at 0. With alongU the ridge runs along u,
    // otherwise along v.
    V3 c = W(kCu, kCv);
    V3 half{hu * Iso::kSide, hv * Iso::kSide, 0};
    sc.Add(
        {c - half - V3{2, 2, 2}, c + half + V3{2, 2, Z(hs) + 2}},
        [=](V3 p) {
            float g = alongU ? Sdf::GableX(p, c, half, 0, 0, Z(hs)) : Sdf::GableY(p, c, half, 0, 0, Z(hs));
            // Hollow, with a flap open toward the viewer.
            float in = alongU ? Sdf::GableX(p, c + V3{-4, 0, 0}, half - V3{2, 2, 0}, -1, -1, Z(hs) - 3)
                              : Sdf::GableY(p, c + V3{0, 4, 0}, half - V3{2, 2, 0}, -1, -1, Z(hs) - 3);
            // The inner gable is 2 shorter at each end but shifted 4 toward the viewer. With
            // alongU it therefore spans from 2 beyond the front end to 6 short of the back, so the
            // front is cut open and the back stays closed. Its ridge is 3 lower, which leaves a
            // layer of cloth, and its base at -1 leaves no floor.
            return std::max(g, -in);
        },
        mat);
    // The poles stand at the two ends of the ridge and rise 6 above it, so their tips show over
    // the cloth.
    V3 a = alongU ? c + V3{-half.x, 0, 0} : c + V3{0, -half.y, 0};
    V3 b = alongU ? c + V3{half.x, 0, 0} : c + V3{0, half.y, 0};
    AddCapsule(sc, a, a + V3{0, 0, Z(hs) + 6}, 1.5f, WallKit::Wood);
    AddCapsule(sc, b, b + V3{0, 0, Z(hs) + 6}, 1.5f, WallKit::Wood);
}

// Builds a well around the lattice point (u, v): a stone ring, two posts with a crossbeam, and a
// bucket on a rope. When roofed is set, a small gable starts at Z(78), just above the beam at
// Z(72).
void AddWell(Sdf::Scene& sc, float u, float v, bool roofed) {
    V3 c = W(u, v);
    sc.Add(
        {c - V3{24, 24, 1}, c + V3{24, 24, Z(32)}},
        [=](V3 p) {
            // Cuts a shaft of radius 14 from a cylinder of radius 20, leaving a ring 6 thick. The
            // shaft runs on to Z(40), past the rim at Z(30), so that no skin of stone closes the
            // top.
            return std::max(Sdf::CylinderZ(p, c, 20, 0, Z(30)), -Sdf::CylinderZ(p, c, 14, 2, Z(40)));
        },
        WallKit::Stone);
    // A dark disc as wide as the shaft, below the rim, hides the stone floor and makes the well
    // look deep.
    sc.AddCylinder(c, 14, Z(20), Z(22), WallKit::Dark);
    // At 18 from the centre with a radius of 2, the posts stand within the ring, which lies
    // between 14 and 20. They start at Z(28), just under the rim, so no gap shows at their feet.
    AddCapsule(sc, c + V3{-18, 0, Z(28)}, c + V3{-18, 0, Z(80)}, 2, WallKit::Wood);
    AddCapsule(sc, c + V3{18, 0, Z(28)}, c + V3{18, 0, Z(80)}, 2, WallKit::Wood);
    AddCapsule(sc, c + V3{-18, 0, Z(72)}, c + V3{18, 0, Z(72)}, 2, WallKit::Wood);
    AddCapsule(sc, c + V3{0, 0, Z(72)}, c + V3{0, 0, Z(44)}, 0.8f, Rope);
    sc.AddCylinder(c, 4, Z(38), Z(46), WallKit::Wood);
    if (roofed)
        sc.Add(
            {c - V3{30, 30, -Z(76)}, c + V3{30, 30, Z(110)}},
            [=](V3 p) {
                return Sdf::GableX(p, c, {28, 26, 0}, Z(78), Z(80), Z(104));
            },
            Shingle);
}

// Four crates in a 2 x 2 square with one more on top. k % 2 picks the side along u and k / 2, an
// integer division, the side along v, each 0.09 from the middle. The seed decides only the sizes
// of the lower four, so the same seed gives the same pile.
void AddCrates(Sdf::Scene& sc, float u, float v, uint32_t seed) {
    for (int k = 0; k < 4; ++k) {
        float a = Noise::Hash01(seed, static_cast<uint32_t>(k));
        V3 c = W(u + 0.18f * (k % 2) - 0.09f, v + 0.18f * (k / 2) - 0.09f, 0);
        float s = 7 + 3 * a;
        sc.AddBox(c + V3{0, 0, s}, {s, s, s}, WallKit::Wood, 1);
    }
    sc.AddBox(W(u, v, 0) + V3{0, 0, 24}, {7, 7, 7}, WallKit::Wood, 1);
}

// Builds one camp picture: the theme picks a set of recipes and k picks one of them. Each recipe
// only adds shapes to sc and glows to halos, and the single ShootProp call at the end turns both
// into the picture. Index 13 takes the default recipe of its theme.
Piece CampBuilding(const Style& st, int index) {
    Sdf::Scene sc;
    Halos halos;
    // Index 0 draws the same building as index 1. The seed below is taken from k, not index, so
    // the two do not differ in their random details either.
    int k = index < 1 ? 1 : index;
    // Nineteen per step of st.seed keeps neighbouring styles apart. k goes up to 13 and the
    // largest value used here is seed + 8 with k = 9, so a style takes offsets 1 to 17 and the
    // next one starts at 20.
    uint32_t seed = st.seed * 19u + static_cast<uint32_t>(k);
    switch (st.theme) {
        case Theme::Sand: {
            House h;
            h.wall = Plaster;
            h.roof = Roof::Flat;
            h.wallHs = 62;
            switch (k) {
                case 1:
                    AddHouse(sc, halos, h);
                    break;
                case 2:
                    h.roof = Roof::Dome, h.roofHs = 36, h.roofMat = Plaster;
                    AddHouse(sc, halos, h);
                    break;
                case 3:
                    AddTent(sc, 0.62f, 0.42f, 62, Stripes, true);
                    AddCrates(sc, 0.25f, -1.2f, seed);
                    break;
                case 4:
                    h.round = true, h.roof = Roof::Cone, h.roofMat = Stripes, h.wallHs = 28, h.roofHs = 64;
                    h.hu = h.hv = 0.55f;
                    AddHouse(sc, halos, h);
                    break;
                case 5:
                    h.hu = 0.5f, h.hv = 0.42f, h.wallHs = 110;
                    AddHouse(sc, halos, h);
                    sc.AddBox(W(kCu + 0.2f, kCv + 0.2f, 0) + V3{0, 0, Z(20)}, {30, 22, Z(20)}, Plaster, 1);
                    break;
                case 6: {
                    // Market stall: posts, a striped awning, jars.
                    for (int a = -1; a <= 1; a += 2)
                        for (int b = -1; b <= 1; b += 2)
                            AddCapsule(sc, W(kCu + a * 0.45f, kCv + b * 0.35f),
                                       W(kCu + a * 0.45f, kCv + b * 0.35f, 70), 1.6f, WallKit::Wood);
                    sc.Add(
                        {W(kCu, kCv) - V3{50, 40, -Z(60)}, W(kCu, kCv) + V3{50, 40, Z(96)}},
                        [](V3 p) {
                            // Nothing is captured, because kCu and kCv are constants of the
                            // namespace. A function that uses locals, such as a loop's a, has to
                            // copy them with [=].
                            return Sdf::GableX(p, W(kCu, kCv), {48, 38, 0}, Z(66), Z(68), Z(90));
                        },
                        Stripes);
                    sc.AddBox(W(kCu, kCv, 0) + V3{0, 0, Z(14)}, {40, 14, Z(14)}, WallKit::Wood, 1);
                    Urn(sc, kCu - 0.1f, kCv + 0.05f, 0.8f, WallKit::Cap);
                    Urn(sc, kCu + 0.2f, kCv + 0.05f, 0.7f, WallKit::Cap);
                    break;
                }
                case 7:
                    AddWell(sc, kCu, kCv, false);
                    Palm(sc, kCu + 0.45f, kCv - 0.45f, 0.8f, seed);
                    break;
                case 8:
                    Palm(sc, kCu - 0.3f, kCv + 0.2f, 1, seed);
                    Palm(sc, kCu + 0.35f, kCv - 0.3f, 0.85f, seed + 1);
                    AddRock(sc, W(kCu + 0.3f, kCv + 0.35f, 6), {14, 12, 9}, WallKit::Cap, seed);
                    break;
                case 9:
                    h.hu = 0.7f, h.hv = 0.45f, h.windows = 3;
                    AddHouse(sc, halos, h);
                    sc.Add(
                        {W(kCu, kCv + 0.6f) - V3{70, 20, -Z(40)}, W(kCu, kCv + 0.6f) + V3{70, 20, Z(60)}},
                        [](V3 p) {
                            // A cloth hung outside the +v wall, whose face is 0.45 from the centre
                            // against 0.58 here. The windows are centred at 55% of a wall 62 high
                            // and reach about 43, so the awning at 50 clears them.
                            return Sdf::Box(p, W(kCu, kCv + 0.58f, 50), {58, 9, 1.5f});
                        },
                        Stripes);
                    break;
                case 10:
                    AddTent(sc, 0.45f, 0.6f, 56, Stripes, false);
                    Urn(sc, kCu + 0.45f, kCv + 0.5f, 0.9f, WallKit::Cap);
                    break;
                case 11:
                    AddCrates(sc, kCu - 0.2f, kCv - 0.2f, seed);
                    Urn(sc, kCu + 0.35f, kCv + 0.1f, 1.1f, WallKit::Cap);
                    Urn(sc, kCu + 0.1f, kCv + 0.4f, 0.9f, WallKit::Cap);
                    Urn(sc, kCu - 0.4f, kCv + 0.4f, 1.0f, WallKit::Cap);
                    break;
                case 12:
                    h.hu = h.hv = 0.42f, h.roof = Roof::Dome, h.roofHs = 48, h.roofMat = Plaster,
                    h.windows = 0;
                    AddHouse(sc, halos, h);
                    break;
                default:
                    AddTent(sc, 0.8f, 0.55f, 72, Stripes, true);
                    break;
            }
            break;
        }
        case Theme::Grass: {
            House h;
            // Timber is on for the whole theme, so the recipes with stone or log walls below
            // switch it off again. Otherwise they would get the beams meant for plaster.
            h.wall = Plaster, h.timber = true, h.roof = Roof::GableU, h.roofMat = Thatch, h.roofHs = 56;
            switch (k) {
                case 1:
                    AddHouse(sc, halos, h);
                    break;
                case 2:
                    h.wall = WallKit::Stone, h.timber = false, h.roofMat = Shingle, h.chimney = true;
                    AddHouse(sc, halos, h);
                    break;
                case 3:
                    h.wall = Log, h.timber = false, h.roofMat = Shingle, h.hu = 0.78f, h.hv = 0.6f,
                    h.wallHs = 78, h.roofHs = 62, h.windows = 1;
                    AddHouse(sc, halos, h);
                    break;
                case 4:
                    h.roof = Roof::GableV, h.hu = 0.48f, h.hv = 0.66f;
                    AddHouse(sc, halos, h);
                    break;
                case 5:
                    AddWell(sc, kCu, kCv, true);
                    Broadleaf(sc, kCu + 0.5f, kCv - 0.45f, 0.8f, seed);
                    break;
                case 6: {
                    // Haystacks inside a fence.
                    AddShape(sc, W(kCu, kCv, 30), {40, 40, 60}, Thatch, [](V3 p) {
                        return Sdf::Ellipsoid(p, W(kCu - 0.1f, kCv, 0), {30, 30, Z(64)});
                    });
                    sc.AddEllipsoid(W(kCu + 0.4f, kCv - 0.3f, 0), {18, 18, Z(40)}, Thatch);
                    // Five posts, 0.4 apart, from -0.8 to 0.8 along u, joined by the single rail
                    // added after the loop.
                    for (int a = 0; a < 5; ++a)
                        AddCapsule(sc, W(kCu - 0.8f + 0.4f * a, kCv + 0.75f),
                                   W(kCu - 0.8f + 0.4f * a, kCv + 0.75f, 30), 1.8f, WallKit::Wood);
                    sc.AddBox(W(kCu, kCv + 0.75f, 22), {74, 1.5f, 2}, WallKit::Wood);
                    break;
                }
                case 7: {
                    // A small chapel with a bell tower.
                    h.wall = WallKit::Stone, h.timber = false, h.roofMat = Shingle, h.hu = 0.7f, h.hv = 0.42f,
                    h.windows = 3;
                    AddHouse(sc, halos, h);
                    V3 t = W(kCu + 0.62f, kCv - 0.1f);
                    sc.AddBox(t + V3{0, 0, Z(70)}, {14, 14, Z(70)}, WallKit::Stone, 1);
                    sc.AddCone(t, 20, 1, Z(140), Z(190), Shingle);
                    // The tower's face is 14 from its centre and this slab spans 13.5 to 15.5, so
                    // it bites into the stone and stands 1.5 proud. Change it together with the
                    // tower's width.
                    sc.AddBox(t + V3{0, 14.5f, Z(118)}, {6, 1, Z(10)}, WallKit::Dark);
                    break;
                }
                case 8:
                    h.hu = 0.42f, h.hv = 0.36f, h.wallHs = 44, h.roofHs = 36, h.windows = 1, h.wall = Log,
                    h.timber = false;
                    AddHouse(sc, halos, h);
                    AddCrates(sc, kCu + 0.45f, kCv + 0.45f, seed);
                    break;
                case 9:
                    h.chimney = true, h.hu = 0.7f, h.windows = 3;
                    AddHouse(sc, halos, h);
                    break;
                case 10:
                    h.wallHs = 100, h.hu = 0.55f, h.hv = 0.45f, h.roofMat = Shingle;
                    AddHouse(sc, halos, h);
                    break;
                case 11:
                    Broadleaf(sc, kCu - 0.3f, kCv + 0.25f, 1.1f, seed);
                    Broadleaf(sc, kCu + 0.35f, kCv - 0.3f, 0.9f, seed + 3);
                    break;
                case 12: {
                    // A cart and barrels.
                    sc.AddBox(W(kCu, kCv, 28), {40, 22, 5}, WallKit::Wood, 1);
                    for (int a = -1; a <= 1; a += 2)
                        sc.Add(
                            {W(kCu, kCv) + V3{-20, a * 24.f - 4, 0}, W(kCu, kCv) + V3{20, a * 24.f + 4, 40}},
                            [=](V3 p) {
                                // A TorusZ ring lies flat, so y and z of the point are swapped to
                                // stand it upright with its axle along y. The centre is at height
                                // 18, and 15 + 2.5 below that is 0.5, so the wheel just clears the
                                // ground. At 24 to either side the wheels are outside the cart's
                                // body, which ends at 22.
                                return Sdf::TorusZ(
                                    {p.x - W(kCu, kCv).x, p.z - 18, p.y - W(kCu, kCv).y - a * 24.f},
                                    {0, 0, 0}, 15, 2.5f);
                            },
                            WallKit::Wood);
                    AddCapsule(sc, W(kCu - 0.45f, kCv), W(kCu - 0.9f, kCv, 10), 1.6f, WallKit::Wood);
                    for (int a = 0; a < 3; ++a)
                        sc.AddCylinder(W(kCu + 0.2f * a - 0.1f, kCv - 0.6f), 9, 0, Z(26), WallKit::Wood);
                    break;
                }
                default:
                    // The template's timber flag is still set here, but it has no effect on a
                    // round body.
                    h.round = true, h.roof = Roof::Cone, h.wall = Hide, h.roofMat = Hide, h.wallHs = 20,
                    h.roofHs = 70;
                    h.hu = h.hv = 0.5f;
                    AddHouse(sc, halos, h);
                    break;
            }
            break;
        }
        case Theme::Snow: {
            House h;
            h.wall = Log, h.roof = Roof::GableU, h.roofMat = Shingle, h.snowCap = true, h.roofHs = 58,
            h.windows = 1;
            switch (k) {
                case 1:
                    AddHouse(sc, halos, h);
                    break;
                case 2:
                    h.chimney = true, h.roof = Roof::GableV, h.hu = 0.5f, h.hv = 0.66f;
                    AddHouse(sc, halos, h);
                    break;
                case 3:
                    h.hu = 0.75f, h.hv = 0.55f, h.wallHs = 72, h.chimney = true, h.windows = 2;
                    AddHouse(sc, halos, h);
                    break;
                case 4:
                // Two sizes of the same hide hut; only the radius depends on k.
                case 5:
                    h.round = true, h.wall = Hide, h.roof = Roof::Cone, h.roofMat = Hide, h.wallHs = 34,
                    h.roofHs = 36;
                    h.hu = h.hv = k == 4 ? 0.62f : 0.5f;
                    AddHouse(sc, halos, h);
                    break;
                case 6:
                case 7: {
                    // An igloo of snow blocks with a low tunnel.
                    float r = (k == 6 ? 0.6f : 0.48f) * Iso::kSide;
                    V3 c = W(kCu, kCv);
                    AddShape(sc, c, {r + 4, r + 4, r + 4}, Snow, [=](V3 p) {
                        float d = Sdf::Ellipsoid(p, c, {r, r, r * 0.85f});
                        // Adding to the distance pulls the surface inward, here by up to 0.8. The
                        // sine's absolute value returns to zero every pi / 0.35, about 9 units of
                        // height, which gives the courses of blocks.
                        float rows = std::fabs(std::sin(p.z * 0.35f)) * 0.8f;
                        // Keeps only what is above the ground, as the ellipsoid is centred on it.
                        return std::max(d + rows, -p.z);
                    });
                    V3 t = c + V3{-r * 0.9f, r * 0.25f, 0};
                    sc.Add(
                        {t - V3{20, 14, 1}, t + V3{20, 14, 24}},
                        [=](V3 p) {
                            // The coordinates are passed as y, z, x, so the cylinder's own axis
                            // lies along x and the tunnel runs from t.x - 18 to t.x + 18. It is
                            // centred on the ground and cut at zero height, which leaves an arch
                            // 12 high.
                            return std::max(
                                Sdf::CylinderZ({p.y, p.z, p.x}, {t.y, 0, t.x}, 12, t.x - 18, t.x + 18), -p.z);
                        },
                        Snow);
                    // The dark box spans 15 to 19 in front of the tunnel's middle, so it reaches 1
                    // beyond the end at 18 and shows as the opening.
                    sc.AddBox(t + V3{-17, 0, 7}, {2, 6, 7}, WallKit::Dark);
                    break;
                }
                case 8: {
                    // A teepee of hides.
                    V3 c = W(kCu, kCv);
                    sc.AddCone(c, 40, 4, 0, Z(110), Hide);
                    // Four poles a quarter turn apart. They lean in from radius 8 to 2 and end at
                    // Z(130), above the cone's top at Z(110), so they appear to come out through
                    // the hides.
                    for (int a = 0; a < 4; ++a) {
                        float ang = a * kPi / 2 + 0.4f;
                        AddCapsule(sc, c + V3{std::cos(ang) * 8, std::sin(ang) * 8, Z(100)},
                                   c + V3{std::cos(ang) * 2, std::sin(ang) * 2, Z(130)}, 1.4f, WallKit::Wood);
                    }
                    sc.AddBox(c + V3{-30, 10, Z(20)}, {6, 8, Z(20)}, WallKit::Dark);
                    break;
                }
                case 9: {
                    // A store hut on stilts.
                    for (int a = -1; a <= 1; a += 2)
                        for (int b = -1; b <= 1; b += 2)
                            AddCapsule(sc, W(kCu + a * 0.3f, kCv + b * 0.3f),
                                       W(kCu + a * 0.3f, kCv + b * 0.3f, 40), 2.4f, Log);
                    House s = h;
                    // Windows must stay at 0. AddHouse would put a window's glow straight into the
                    // shared halos at ground height, and the loop below raises only the shapes.
                    s.hu = s.hv = 0.36f, s.wallHs = 40, s.roofHs = 34, s.windows = 0;
                    Sdf::Scene part;
                    AddHouse(part, halos, s);
                    // AddHouse can only build on the ground, so the hut is made in a scene of its
                    // own and every shape is added again, raised by Z(40). Evaluating the old
                    // function at p minus the lift moves the shape up, and its bounds have to move
                    // by the same amount.
                    for (const Sdf::Prim& pr : part.Prims()) {
                        // A copy, because part is destroyed at the end of this case while sc still
                        // holds the new function.
                        auto f = pr.f;
                        float lift = Z(40);
                        sc.Add(
                            {pr.bounds.lo + V3{0, 0, lift}, pr.bounds.hi + V3{0, 0, lift}},
                            [f, lift](V3 p) {
                                return f(p - V3{0, 0, lift});
                            },
                            pr.mat);
                    }
                    break;
                }
                case 10:
                    Pine(sc, kCu - 0.3f, kCv + 0.25f, 1.1f, true);
                    Pine(sc, kCu + 0.35f, kCv - 0.3f, 0.8f, true);
                    break;
                case 11: {
                    // Firewood stacked under a lean-to.
                    for (int a = 0; a < 4; ++a)
                        for (int b = 0; b < 4 - a; ++b)
                            sc.Add(
                                {W(kCu, kCv) + V3{-44, -44, 0}, W(kCu, kCv) + V3{44, 44, 50}},
                                [=](V3 p) {
                                    // Rows of 4, 3, 2 and 1 logs. Each row starts 3.5 further
                                    // along, half the spacing of 7, so its logs rest over the gaps
                                    // below: the first row is at -10, -3, 4 and 11, the second at
                                    // -6.5, 0.5 and 7.5. The spacing is less than the log's width
                                    // of 9, so neighbours overlap and no gaps show.
                                    V3 c = W(kCu, kCv) + V3{-10.f + 7 * b + 3.5f * a, 0, 5.f + 9 * a};
                                    // y and z are swapped, so the logs lie along y, 32 to each
                                    // side of the middle.
                                    return Sdf::CylinderZ({p.x, p.z, p.y}, {c.x, c.z, c.y}, 4.5f, c.y - 32,
                                                          c.y + 32);
                                },
                                Log);
                    sc.Add(
                        {W(kCu, kCv) + V3{-40, -44, 50}, W(kCu, kCv) + V3{40, 44, 110}},
                        [](V3 p) {
                            return Sdf::Box(p, W(kCu, kCv) + V3{6, 0, Z(58)}, {30, 40, 2});
                        },
                        Snow);
                    for (int a = -1; a <= 1; a += 2)
                        AddCapsule(sc, W(kCu, kCv) + V3{24, a * 36.f, 0},
                                   W(kCu, kCv) + V3{24, a * 36.f, Z(58)}, 2, WallKit::Wood);
                    break;
                }
                case 12:
                    h.hu = 0.4f, h.hv = 0.35f, h.wallHs = 42, h.roofHs = 36, h.windows = 0;
                    AddHouse(sc, halos, h);
                    Pine(sc, kCu + 0.5f, kCv - 0.45f, 0.7f, true);
                    break;
                default:
                    h.hu = 0.8f, h.hv = 0.5f, h.windows = 3;
                    AddHouse(sc, halos, h);
                    break;
            }
            break;
        }
        default: {  // Ash: stone huts, forges, hide tents on black ground
            House h;
            // The template is a round hut, so a recipe that wants straight walls has to clear
            // round, as case 7 does, or start from a new House.
            h.wall = WallKit::Stone, h.round = true, h.roof = Roof::Cone, h.roofMat = Shingle, h.wallHs = 50,
            h.roofHs = 54;
            h.hu = h.hv = 0.58f;
            switch (k) {
                case 1:
                    AddHouse(sc, halos, h);
                    break;
                case 2:
                    h.hu = h.hv = 0.46f;
                    h.wallHs = 60;
                    AddHouse(sc, halos, h);
                    break;
                case 3: {
                    // A forge: a stone block with a chimney and a glowing mouth.
                    House f;
                    // Starts from its own House, not from h: with round set, AddHouse would return
                    // before reaching the gable and the chimney.
                    f.wall = WallKit::Stone, f.roof = Roof::GableU, f.roofMat = Shingle, f.chimney = true,
                    f.windows = 0;
                    AddHouse(sc, halos, f);
                    // 0.62 is the default hu, which f keeps, so the mouth is centred on the face
                    // of the -u wall. If the forge gets another width, this has to follow or the
                    // mouth will sink into the wall or float in front of it.
                    V3 mouth = W(kCu - 0.62f, kCv - 0.2f, 22);
                    sc.AddBox(mouth, {2, 10, Z(10)}, WallKit::Glow);
                    halos.push_back({mouth, 50, st.glow, 0.5f});
                    sc.AddBox(W(kCu - 0.85f, kCv + 0.3f, 0) + V3{0, 0, Z(14)}, {8, 12, Z(14)}, WallKit::Metal,
                              1);
                    break;
                }
                case 4:
                    AddTent(sc, 0.6f, 0.45f, 60, Hide, true);
                    break;
                case 5: {
                    // A dome of hides held by great tusks.
                    V3 c = W(kCu, kCv);
                    sc.AddEllipsoid(c, {46, 46, Z(70)}, Hide);
                    for (int a = -1; a <= 1; a += 2) {
                        V3 root = c + V3{-40, a * 22.f, 0};
                        AddShape(sc, root, {40, 40, 60}, WallKit::Bone, [=](V3 p) {
                            V3 tip = root + V3{-10, a * 4.f, Z(80)};
                            V3 pa = p - root, ba = tip - root;
                            float t = Clamp01(Dot(pa, ba) / Dot(ba, ba));
                            // Distance to the nearest point on the line from root to tip, less a
                            // radius that shrinks from 5 at the root to 1 at the tip. Clamping t
                            // keeps that point on the tusk beyond either end.
                            return (pa - ba * t).Len() - 5 * (1 - t * 0.8f);
                        });
                    }
                    break;
                }
                case 6: {
                    // A watchtower.
                    V3 c = W(kCu, kCv);
                    // The legs lean inward, from 18 off the centre at the ground to 14 at Z(130),
                    // where the platform's underside begins.
                    for (int a = -1; a <= 1; a += 2)
                        for (int b = -1; b <= 1; b += 2)
                            AddCapsule(sc, c + V3{a * 18.f, b * 18.f, 0}, c + V3{a * 14.f, b * 14.f, Z(130)},
                                       2.5f, WallKit::Wood);
                    sc.AddBox(c + V3{0, 0, Z(134)}, {22, 22, Z(4)}, WallKit::Wood, 1);
                    sc.AddCone(c, 28, 2, Z(150), Z(190), Shingle);
                    Brazier(sc, halos, st, kCu, kCv, 0.5f, st.glow);
                    break;
                }
                case 7:
                    h.round = false, h.roof = Roof::GableV, h.hu = 0.5f, h.hv = 0.68f, h.windows = 1;
                    AddHouse(sc, halos, h);
                    break;
                case 8:
                    AddRock(sc, W(kCu - 0.2f, kCv + 0.1f, 20), {40, 34, 34}, WallKit::Stone, seed);
                    AddRock(sc, W(kCu + 0.4f, kCv - 0.35f, 12), {24, 22, 22}, WallKit::Stone, seed + 1);
                    break;
                case 9: {
                    // A pool of lava in a ring of rock.
                    V3 c = W(kCu, kCv);
                    sc.AddEllipsoid(c, {60, 50, 4}, Lava);
                    // Nine rocks, 40 degrees apart, on an oval 2 wider than the lava each way, so
                    // they cover its edge. Each takes its own seed, from seed to seed + 8.
                    for (int a = 0; a < 9; ++a) {
                        float ang = a * 2 * kPi / 9;
                        AddRock(sc, c + V3{std::cos(ang) * 62, std::sin(ang) * 52, 4}, {14, 14, 12},
                                WallKit::Stone, seed + static_cast<uint32_t>(a));
                    }
                    halos.push_back({c + V3{0, 0, 10}, 90, st.glow, 0.35f});
                    break;
                }
                case 10:
                    DeadTree(sc, kCu - 0.25f, kCv + 0.2f, 1.1f, seed);
                    DeadTree(sc, kCu + 0.35f, kCv - 0.3f, 0.8f, seed + 1);
                    break;
                case 11: {
                    // A cauldron on a fire.
                    V3 c = W(kCu, kCv);
                    sc.AddEllipsoid(c + V3{0, 0, Z(24)}, {24, 24, Z(20)}, WallKit::Metal);
                    // The pot spans Z(4) to Z(44) and has narrowed to a radius of about 19 at
                    // Z(36) and 14 at Z(40). A disc of radius 20 therefore pokes out all round,
                    // and the glow shows as a band below the top.
                    sc.AddCylinder(c, 20, Z(36), Z(40), WallKit::Glow);
                    for (int a = 0; a < 3; ++a) {
                        float ang = a * 2 * kPi / 3;
                        AddCapsule(sc, c + V3{std::cos(ang) * 30, std::sin(ang) * 30, 0}, c + V3{0, 0, Z(80)},
                                   2, WallKit::Wood);
                    }
                    AddFlame(sc, halos, c, 8, st.glow);
                    break;
                }
                case 12:
                    h.hu = h.hv = 0.7f;
                    h.wallHs = 40;
                    h.roofHs = 60;
                    AddHouse(sc, halos, h);
                    break;
                default:
                    AddTent(sc, 0.5f, 0.7f, 66, Hide, false);
                    break;
            }
            break;
        }
    }
    return ShootProp(sc, st, halos, 0, 0, 0.35f);
}
}  // namespace

ART_PAINTER("Decors/Buildings") {
    // One job per picture, with level and index packed into k: 31 gives level 2, index 3. The 14
    // in the count, the division and the remainder must stay equal. Each job builds its own scene
    // and writes under its own name, so the order in which they finish does not matter.
    ParallelFor(kLevels * 14, [&](int k) {
        int level = k / 14, index = k % 14;
        const Style& st = StyleOf(level);
        // The index goes to DungeonProp unchanged, from 0 to 13; only CampBuilding folds 0 into 1.
        Piece p = st.camp ? CampBuilding(st, index) : DungeonProp(st, index);
        char name[20];
        std::snprintf(name, sizeof name, "Building%02d", index);
        out.Png(std::string(LevelFolder(level)) + "/Buildings/" + name, p.canvas, p.meta);
    });
}
