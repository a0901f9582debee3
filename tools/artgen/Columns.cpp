// Column pictures "Column0" .. "Column4" of each level: the things that stand on a blue layout cell
// (pillars, statues, crystals, braziers; trees and posts in the camps). Columns do not block the
// hero, so they stay slim; the pivot is the cell centre, where the piece stands.
#include <cstdio>
#include <string>

#include "Output.h"
#include "Parallel.h"
#include "Props.h"
#include "Style.h"
#include "Tex.h"

using namespace Props;

namespace {
V3 W(float u, float v, float hs = 0) {
    return Iso::World(u, v, hs);
}

void Obelisk(Sdf::Scene& sc, int bodyMat, int tipMat, float hs) {
    // The taper starts at 8, the top of the plinth below, which is centred at 4 with half-height
    // 4. Its upper size of 8 equals the pyramid's base, so shaft and tip meet flush.
    AddTaper(sc, W(0, 0), 13, 8, Z(8), Z(hs), bodyMat);
    sc.AddBox(W(0, 0, 4), {17, 17, Z(4)}, WallKit::Cap, 1);
    // The box leaves 2 units around the pyramid's sides and a little above and below, and must
    // grow with it. The lambda copies hs, so the shape stays valid after this function returns.
    sc.Add(
        {W(0, 0, hs) - V3{10, 10, 1}, W(0, 0, hs) + V3{10, 10, Z(16)}},
        [=](V3 p) { return Sdf::Pyramid(p, W(0, 0, hs), 8, 8, Z(hs), Z(hs + 14)); }, tipMat);
}

Piece Column(const Style& st, int index) {
    Sdf::Scene sc;
    Halos halos;
    // Index 0 draws the same piece as index 1, so Column0 and Column1 of a level look alike and
    // the cases below need only 1 to 4.
    int k = index < 1 ? 1 : index;
    switch (st.theme) {
        case Theme::Sandstone:
            if (k == 1) Pillar(sc, st, 0, 0, 168, 12, false);
            if (k == 2) Statue(sc, st, 0, 0, 1.35f, 0);
            if (k == 3) Obelisk(sc, WallKit::Stone, WallKit::Gold, 150);
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.25f, st.glow);
            break;
        case Theme::Crypt:
            if (k == 1) Pillar(sc, st, 0, 0, 170, 13, true);
            if (k == 2) Statue(sc, st, 0, 0, 1.35f, 1);
            if (k == 3) {
                // An iron candle stand.
                AddCapsule(sc, W(0, 0), W(0, 0, 110), 2.2f, WallKit::Metal);
                sc.AddCone(W(0, 0), 12, 3, 0, Z(10), WallKit::Metal);
                for (int a = -1; a <= 1; ++a) {
                    V3 arm = W(0.12f * a, 0.12f * a, 100);
                    // The middle candle, a = 0, stands on the stem itself and needs no arm.
                    if (a) AddCapsule(sc, W(0, 0, 92), arm, 1.6f, WallKit::Metal);
                    sc.AddCylinder(arm, 2.6f, arm.z, arm.z + Z(14), WallKit::Bone);
                    AddFlame(sc, halos, arm + V3{0, 0, Z(14)}, 2.6f, st.glow);
                }
            }
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.25f, st.glow);
            break;
        case Theme::Ice:
            if (k == 1) {
                // Stalagmite and icicle grown into one pillar.
                sc.AddCone(W(0, 0), 20, 5, 0, Z(110), WallKit::Crystal);
                // Starts at 95, inside the lower cone that ends at 110. Both have a radius of
                // about 6 near 103, so the waist stays unbroken.
                sc.AddCone(W(0, 0), 5, 15, Z(95), Z(175), WallKit::Crystal);
                AddRock(sc, W(0, 0, 6), {24, 24, 12}, WallKit::Stone, 3);
            }
            if (k == 2) Statue(sc, st, 0, 0, 1.35f, 3);
            if (k == 3) Crystals(sc, halos, st, 0, 0, 1, 31);
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.25f, Rgba::Hex(0x70c8ff));
            break;
        case Theme::Basalt:
            if (k == 1) {
                // A spire of black glass.
                AddShape(sc, W(0, 0, 80), {22, 22, Z(90)}, Obsidian, [](V3 p) {
                    V3 c = W(0, 0);
                    // The clamp stops the taper beyond the ends; the radius goes from 15 at the
                    // floor to 2.25 at the top.
                    float t = Clamp01(p.z / Z(170));
                    float r = 15 * (1 - t * 0.85f);
                    float a = std::atan2(p.y - c.y, p.x - c.x);
                    // Folds the angle into one 60-degree sector and projects onto that face's
                    // normal, which makes the outline a hexagon. At a face's middle the cosine is
                    // 1 and the surface lies at r; at a corner it is 0.866, putting the surface at
                    // about 1.155 r. Taking the absolute angle first keeps fmod from returning
                    // negative values.
                    float hex = std::hypot(p.x - c.x, p.y - c.y) *
                                std::cos(std::fmod(std::fabs(a), 3.14159f / 3) - 3.14159f / 6);
                    // The larger of the side, floor and top distances intersects the three.
                    // Scaling by 0.8 leaves the zero surface in place but shortens any step taken
                    // by this value, which helps because the tapered shape is not an exact
                    // distance.
                    return std::max(hex - r, std::max(-p.z, p.z - Z(170))) * 0.8f;
                });
                AddRock(sc, W(0, 0, 4), {22, 22, 10}, WallKit::Stone, 4);
            }
            if (k == 2) Statue(sc, st, 0, 0, 1.35f, 2);
            if (k == 3) {
                sc.AddCylinder(W(0, 0), 13, 0, Z(150), WallKit::Stone);
                sc.AddCone(W(0, 0), 13, 4, Z(150), Z(170), WallKit::Stone);
                halos.push_back({W(0, 0, 80), 50, st.glow, 0.3f});
            }
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.15f, st.glow);
            break;
        case Theme::Ruins:
            if (k == 1) {
                // A fluted column broken off at a slant, its drum lying beside it.
                sc.AddBox(W(0, 0, 6), {17, 17, Z(6)}, WallKit::Cap, 1.5f);
                AddShape(sc, W(0, 0, 70), {16, 16, Z(75)}, Marble, [](V3 p) {
                    V3 c = W(0, 0);
                    float a = std::atan2(p.y - c.y, p.x - c.x);
                    // The absolute cosine repeats 16 times around the shaft, giving 16 flutes that
                    // cut the radius from 12 to 11.28.
                    float r = 12 * (1 - 0.06f * std::fabs(std::cos(a * 8)));
                    // The break tilts along x: 10 units to either side of the axis move it by 9,
                    // and noise roughens it. The cylinder's own top at 140 is only an upper limit;
                    // the real end is this plane, cut in by the max below.
                    float top = Z(112) + (p.x - c.x) * 0.9f + (Tex::Noise3(p, 4, 3) - 0.5f) * 10;
                    return std::max(Sdf::CylinderZ(p, c, r, Z(12), Z(140)), p.z - top) * 0.8f;
                });
                AddShape(sc, W(0.35f, -0.3f, 10), {30, 30, 20}, Marble, [](V3 p) {
                    V3 a = W(0.2f, -0.38f, 10), b = W(0.52f, -0.18f, 10);
                    return Sdf::Capsule(p, a, b, 12) * 1.f;
                });
            }
            if (k == 2) Statue(sc, st, 0, 0, 1.35f, 1);
            if (k == 3) {
                Obelisk(sc, WallKit::Stone, WallKit::Glow, 140);
                // The halo sits at 150, within the glowing tip that runs from 140 to 154, so it
                // must move if the obelisk's height changes.
                halos.push_back({W(0, 0, 150), 40, st.glow, 0.45f});
            }
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.25f, st.glow);
            break;
        case Theme::Hive:
            if (k == 1) {
                AddShape(sc, W(0, 0, 80), {26, 26, Z(90)}, Chitin, [](V3 p) {
                    V3 c = W(0, 0);
                    float hs = Iso::Hs(p);
                    // Swells and narrows between 8 and 16 about every 52 units of height. The last
                    // term flares the foot, adding 5 at the floor and fading out at 30.
                    float r = 12 + 4 * std::sin(hs * 0.12f) + 5 * Clamp01(1 - hs / 30);
                    return Sdf::CylinderZ(p, c, r, 0, Z(165)) * 0.8f;
                });
                sc.AddSphere(W(0, 0, 165), 14, Chitin);
            }
            if (k == 2) {
                AddRock(sc, W(0, 0, 10), {24, 24, 16}, Resin, 7);
                // The remainders step the eggs around the axis while each rises by 22: offsets
                // (-1, 0), (0, 1), (1, -1), then (-1, 0) again for the fourth, 66 above the first.
                for (int e = 0; e < 5; ++e)
                    sc.AddEllipsoid(W(0.05f * (e % 3 - 1), 0.05f * ((e + 1) % 3 - 1), 30 + e * 22.f),
                                    {9, 9, 12}, WallKit::Accent);
            }
            if (k == 3) {
                AddCapsule(sc, W(0, 0), W(0, 0, 90), 4, Chitin);
                sc.AddSphere(W(0, 0, 118), 20, WallKit::Glow);
                halos.push_back({W(0, 0, 118), 70, st.glow, 0.45f});
            }
            if (k == 4) {
                AddShape(sc, W(0, 0, 80), {26, 26, Z(90)}, Resin, [](V3 p) {
                    V3 c = W(0, 0);
                    float hs = Iso::Hs(p);
                    // Adding height to the angle twists the three ridges below by about 1.35 turns
                    // over the full 170. The jump of atan2 at half a turn leaves no seam, since
                    // three times a full turn is still whole turns.
                    float a = std::atan2(p.y - c.y, p.x - c.x) + hs * 0.05f;
                    // Shrinks to zero at 170, just where the cylinder ends, so the spire closes in
                    // a point. At the floor the ridges reach 20.7, inside the bounds of 26; a
                    // wider radius needs wider bounds.
                    float r = 18 * (1 - hs / 170) * (1 + 0.15f * std::cos(a * 3));
                    return Sdf::CylinderZ(p, c, r, 0, Z(170)) * 0.7f;
                });
            }
            break;
        case Theme::Sand:
            if (k == 1) Palm(sc, 0, 0, 1, 11);
            if (k == 2) Statue(sc, st, 0, 0, 1.2f, 0);
            if (k == 3) {
                Urn(sc, 0, 0, 1.3f, WallKit::Cap);
                Urn(sc, 0.22f, -0.1f, 0.9f, WallKit::Cap);
            }
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.25f, st.glow);
            break;
        case Theme::Grass:
            if (k == 1) Broadleaf(sc, 0, 0, 1, 21);
            if (k == 2) Pine(sc, 0, 0, 0.9f, false);
            if (k == 3) {
                // A weathered grave cross.
                sc.AddBox(W(0, 0, 5), {14, 10, Z(5)}, WallKit::Stone, 1);
                // Spans 4 to 92, so its foot is sunk in the base block, which reaches 10, and no
                // gap can show.
                sc.AddBox(W(0, 0, 48), {4.5f, 4.5f, Z(44)}, WallKit::Stone, 1);
                sc.AddBox(W(0, 0, 70), {14, 4.5f, Z(5)}, WallKit::Stone, 1);
            }
            if (k == 4) {
                // A lamp post.
                sc.AddCylinder(W(0, 0), 3, 0, Z(120), WallKit::Wood);
                sc.AddBox(W(0, 0, 126), {6, 6, Z(8)}, WallKit::Metal, 1);
                sc.AddBox(W(0, 0, 126), {4.5f, 4.5f, Z(6)}, Window);
                halos.push_back({W(0, 0, 126), 44, Rgba::Hex(0xffc060), 0.45f});
            }
            break;
        case Theme::Snow:
            if (k == 1) Pine(sc, 0, 0, 1, true);
            if (k == 2) {
                // A carved totem.
                sc.AddCylinder(W(0, 0), 10, 0, Z(130), WallKit::Wood);
                for (int e = 0; e < 3; ++e)
                    sc.AddBox(W(-0.08f, 0.08f, 30 + e * 36.f), {6, 6, Z(8)}, WallKit::Cloth, 2);
                // The two branches start inside the pole and spread to either side of the
                // direction in which the carved blocks face.
                AddCapsule(sc, W(0, 0, 118), W(-0.3f, -0.1f, 128), 3, WallKit::Wood);
                AddCapsule(sc, W(0, 0, 118), W(0.1f, 0.3f, 128), 3, WallKit::Wood);
                sc.AddCone(W(0, 0), 16, 11, 0, Z(12), Snow);
            }
            if (k == 3) Pine(sc, 0, 0, 0.7f, true);
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.25f, st.glow);
            break;
        case Theme::Ash:
            if (k == 1) DeadTree(sc, 0, 0, 1, 41);
            if (k == 2) {
                sc.AddCone(W(0, 0), 18, 2, 0, Z(150), WallKit::Stone);
                sc.AddCone(W(0.15f, 0.05f), 9, 1, 0, Z(70), WallKit::Stone);
            }
            if (k == 3) {
                // A totem of bones and skulls.
                sc.AddCylinder(W(0, 0), 3, 0, Z(130), WallKit::Wood);
                // Centred just above the pole's end at 130, so the skull swallows the tip.
                sc.AddSphere(W(0, 0, 132), 8, WallKit::Bone);
                AddCapsule(sc, W(0, 0, 110), W(0.15f, -0.15f, 122), 2, WallKit::Bone);
                AddCapsule(sc, W(0, 0, 110), W(-0.15f, 0.15f, 122), 2, WallKit::Bone);
                AddRock(sc, W(0, 0, 5), {18, 18, 10}, WallKit::Stone, 8);
            }
            if (k == 4) Brazier(sc, halos, st, 0, 0, 1.1f, st.glow);
            break;
    }
    return ShootProp(sc, st, halos, 0, 0);
}
}  // namespace

ART_PAINTER("Decors/Columns") {
    // One task for each picture: k = 7 is level 1, index 2. Each builds its own scene and writes
    // its own file name, so tasks share no drawing state, but out.Png must accept calls from
    // several of them at once.
    ParallelFor(kLevels * 5, [&](int k) {
        int level = k / 5, index = k % 5;
        Piece p = Column(StyleOf(level), index);
        char name[16];
        std::snprintf(name, sizeof name, "Column%d", index);
        out.Png(std::string(LevelFolder(level)) + "/Columns/" + name, p.canvas, p.meta);
    });
}
