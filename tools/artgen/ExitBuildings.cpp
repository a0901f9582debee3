// The camps' exits and the quest ruins, each pivoted on the cell it is placed at (the exit cell, or
// the quest entrance), which stays open: the hero walks in from the lower left and stands in the
// doorway.
//   "Art/Decors/Pyramide"  Desert: covers i 0..2, j -1..1 around the exit cell (0, 0) but that cell
//   "Art/Decors/Grotte"    Tundra: the same footprint, a snowbound hill with a cave mouth
//   "Art/Decors/Mausoleum" Meadow: the tomb on i 1..2, j -1..1, an avenue of cypresses on i -2..2 at
//                          j -1 and j 1 leading to its door
//   "Art/Decors/Volcano"   Volcanic lands: the cone on i 1..2, j -2..1 and (2, -3)
//   "Art/Decors/Ruine"     the quest ruins, the Pyramide footprint
#include <cmath>

#include "Output.h"
#include "Props.h"
#include "Style.h"
#include "Tex.h"

using namespace Props;

namespace {
constexpr float kPi = 3.14159265f;
V3 W(float u, float v, float hs = 0) {
    return Iso::World(u, v, hs);
}

Piece Pyramid() {
    Style st = StyleOf(4);
    Sdf::Scene sc;
    Halos halos;
    // A stepped base and a smooth pyramid over the 3 x 3 cells centred on (1, 0); a passage is cut
    // into its lower-left face down to the exit cell.
    V3 c = W(1, 0);
    const float half = 1.42f * Iso::kSide, apex = Z(250);
    V3 door = W(0.5f, 0);
    sc.Add(
        {c - V3{half + 2, half + 2, 2}, c + V3{half + 2, half + 2, apex + 2}},
        [=](V3 p) {
            float py = Sdf::Pyramid(p, c, half, half, 0, apex);
            // Courses of blocks: a small step every 14 pixels of height.
            float step = std::fmod(Iso::Hs(p) + 1000, 14.f) / 14;
            py += step * 1.6f;
            // The passage: a box from the front face in to the doorway.
            float cut = Sdf::Box(p, W(0.1f, 0, 40), {0.62f * Iso::kSide, 0.3f * Iso::kSide, Z(40)});
            return std::max(py, -cut);
        },
        Sand);
    // Capstone of gold.
    sc.Add(
        {c - V3{30, 30, -apex + 60}, c + V3{30, 30, apex + 4}},
        [=](V3 p) { return Sdf::Pyramid(p, c, half * 0.12f, half * 0.12f, apex * 0.88f, apex); },
        WallKit::Gold);
    // The doorway: a dark opening with a lintel, and two lamps at the passage mouth.
    sc.AddBox(door + V3{0, 0, Z(32)}, {3, 0.24f * Iso::kSide, Z(32)}, WallKit::Dark);
    sc.AddBox(W(0.45f, 0, 70) + V3{0, 0, 0}, {6, 0.34f * Iso::kSide, Z(6)}, WallKit::Cap, 1);
    for (int s = -1; s <= 1; s += 2) {
        V3 at = W(-0.45f, s * 0.38f);
        sc.AddBox(at + V3{0, 0, Z(14)}, {6, 6, Z(14)}, WallKit::Cap, 1);
        AddFlame(sc, halos, at + V3{0, 0, Z(28)}, 4, st.glow);
    }
    return ShootProp(sc, st, halos, 0, 0, 0.4f);
}

Piece Cave() {
    Style st = StyleOf(6);
    Sdf::Scene sc;
    Halos halos;
    V3 c = W(1.05f, 0);
    // A broad hill of ice-bound rock under snow, with a dark mouth facing the exit cell and blue
    // ice growing round it.
    AddShape(sc, c + V3{0, 0, 100}, {1.8f * Iso::kSide, 1.8f * Iso::kSide, Z(200)}, WallKit::Stone,
             [=](V3 p) {
                 float hill =
                     Sdf::Ellipsoid(p, c + V3{0, 0, -30}, {1.5f * Iso::kSide, 1.45f * Iso::kSide, Z(160)});
                 float peak =
                     Sdf::Ellipsoid(p, W(1.4f, -0.5f, 30), {0.85f * Iso::kSide, 0.8f * Iso::kSide, Z(150)});
                 float d = Sdf::SmoothMin(hill, peak, 24);
                 if (d < 16)
                     d += (Tex::Fractal3(p, 34, 3, 61) - 0.5f) * 18 *
                          (1 - Smooth(8, 16, d));  // relief near the surface only
                 // A passage into the hill over the exit cell, arched, ending in the dark.
                 float arch = std::hypot(Iso::V(p) / 0.3f, std::max(p.z - Z(40), 0.f) / Z(34)) - 1;
                 float passage = std::max(arch * 24, (std::fabs(Iso::U(p) - 0.05f) - 0.56f) * Iso::kSide);
                 return std::max(std::max(d * 0.7f, -p.z), -passage);
             });
    sc.AddBox(W(0.62f, 0, 0) + V3{0, 0, Z(37)}, {3, 0.3f * Iso::kSide, Z(37)}, WallKit::Dark);
    // A frame of old timbers at the mouth.
    for (int side = -1; side <= 1; side += 2)
        sc.AddBox(W(-0.42f, side * 0.27f, 0) + V3{0, 0, Z(40)}, {3.5f, 3.5f, Z(40)}, WallKit::Wood, 1);
    sc.AddBox(W(-0.42f, 0, 80), {4, 0.33f * Iso::kSide, Z(4)}, WallKit::Wood, 1);
    sc.AddBox(W(-0.42f, 0, 86), {5, 0.35f * Iso::kSide, Z(3)}, Snow, 2);
    // Icicles along the lip of the mouth, ice spires either side.
    for (int k = 0; k < 7; ++k) {
        float v = -0.26f + 0.087f * k;
        float len = 14 + 16 * Noise::Hash01(static_cast<uint32_t>(k), 5);
        V3 top = W(0.25f, v, 84 - 200 * v * v);
        sc.AddCone(top, 0.5f, 4, top.z - Z(len), top.z, WallKit::Crystal);
    }
    Crystals(sc, halos, st, -0.1f, -0.62f, 0.8f, 3);
    Crystals(sc, halos, st, -0.15f, 0.6f, 0.65f, 4);
    halos.push_back({W(0.5f, 0, 30), 50, st.glow, 0.25f});
    return ShootProp(sc, st, halos, 0, 0, 0.4f);
}

Piece Mausoleum() {
    Style st = StyleOf(5);
    Sdf::Scene sc;
    Halos halos;
    // The tomb: a stepped base, a cella with a portico of columns toward the avenue, a pediment.
    V3 c = W(1.5f, 0);
    float hu = 0.9f * Iso::kSide, hv = 1.35f * Iso::kSide;
    sc.AddBox(c + V3{0, 0, Z(5)}, {hu + 6, hv + 6, Z(5)}, WallKit::Cap, 1);
    sc.AddBox(c + V3{0, 0, Z(12)}, {hu + 2, hv + 2, Z(3)}, WallKit::Cap, 1);
    V3 cella = W(1.75f, 0);
    sc.AddBox(cella + V3{0, 0, Z(66)}, {0.6f * Iso::kSide, 1.1f * Iso::kSide, Z(52)}, Marble, 1);
    for (int k = 0; k < 4; ++k) {
        V3 at = W(0.78f, -0.9f + 0.6f * k);
        sc.AddCylinder(at, 8, Z(15), Z(118), Marble);
        sc.AddBox(at + V3{0, 0, Z(120)}, {10, 10, Z(3)}, WallKit::Cap, 1);
    }
    sc.AddBox(c + V3{0, 0, Z(126)}, {hu + 2, hv + 2, Z(6)}, WallKit::Cap, 1);
    sc.Add(
        {c - V3{hu + 8, hv + 8, -Z(126)}, c + V3{hu + 8, hv + 8, Z(190)}},
        [=](V3 p) {
            return Sdf::GableY(p, c, {hu + 4, hv + 4, 0}, Z(130), Z(132), Z(172));
        },
        Shingle);
    sc.AddBox(W(1.16f, 0, 0) + V3{0, 0, Z(46)}, {2, 0.3f * Iso::kSide, Z(32)}, WallKit::Dark);
    AddFlame(sc, halos, W(0.78f, -0.35f, 84), 3, Rgba::Hex(0xffb050));
    AddFlame(sc, halos, W(0.78f, 0.35f, 84), 3, Rgba::Hex(0xffb050));
    // The avenue: cypresses on the far side, low grave stones and a hedge on the near side.
    for (int k = -2; k <= 0; ++k) {
        V3 b = W(static_cast<float>(k), -1);
        AddCapsule(sc, b, b + V3{0, 0, Z(20)}, 3, Bark);
        AddShape(sc, b + V3{0, 0, Z(80)}, {24, 24, Z(80)}, WallKit::Leaf, [=](V3 p) {
            float d = Sdf::Ellipsoid(p, b + V3{0, 0, Z(78)}, {17, 17, Z(72)});
            return d + (Tex::Noise3(p, 5, static_cast<uint32_t>(k + 9)) - 0.5f) * 5;
        });
        V3 g = W(static_cast<float>(k), 1);
        sc.AddBox(g + V3{0, 0, Z(14)}, {4, 12, Z(14)}, WallKit::Stone, 2);
        AddShape(sc, g + V3{0, 0, Z(8)}, {0.6f * Iso::kSide, 0.2f * Iso::kSide, Z(16)}, WallKit::Leaf,
                 [=](V3 p) {
                     float d = Sdf::Box(p, g + V3{0, 6, Z(8)}, {0.45f * Iso::kSide, 7, Z(8)}, 5);
                     return d + (Tex::Noise3(p, 4, 3) - 0.5f) * 4;
                 });
    }
    return ShootProp(sc, st, halos, 0, 0, 0.4f);
}

Piece Volcano() {
    Style st = StyleOf(7);
    Sdf::Scene sc;
    Halos halos;
    V3 c = W(1.7f, -0.9f);
    const float r0 = 1.9f * Iso::kSide, top = Z(300);
    // The cone, its crater, and a glowing tunnel at its foot facing the exit cell.
    AddShape(sc, c + V3{0, 0, top / 2}, {r0 + 20, r0 + 20, top / 2 + 20}, WallKit::Stone, [=](V3 p) {
        V3 q = p - c;
        float r = std::hypot(q.x, q.y);
        float h = p.z;
        float slope = top / r0;
        float cone = (r - (top - h) / slope * 0.98f) * 0.6f - 0.0f;
        float crater = Sdf::Sphere(p, c + V3{0, 0, top + 30}, 0.55f * Iso::kSide);
        float d = std::max(std::max(cone, h - top), -crater);
        if (d < 18)
            d += (Tex::Fractal3(p, 30, 3, 71) - 0.5f) * 22 *
                 (1 - Smooth(9, 18, d));  // relief near the surface only
        float tunnel = Sdf::Ellipsoid(p, W(0.55f, 0, 16), {0.7f * Iso::kSide, 0.3f * Iso::kSide, Z(52)});
        return std::max(std::max(d * 0.75f, -p.z), -tunnel);
    });
    sc.AddEllipsoid(W(0.95f, 0, 0), {0.25f * Iso::kSide, 0.25f * Iso::kSide, Z(44)}, WallKit::Glow);
    sc.AddCylinder(c, 0.45f * Iso::kSide, top - 18, top - 14, Lava);
    // Lava running down the front flanks.
    for (int k = 0; k < 2; ++k) {
        float a = 2.4f + k * 0.6f;
        AddShape(sc, c + V3{0, 0, top / 2}, {r0, r0, top / 2 + 10}, Lava, [=](V3 p) {
            V3 q = p - c;
            float r = std::hypot(q.x, q.y);
            float ang = std::atan2(q.y, q.x) + 0.15f * std::sin(r * 0.05f);
            float along = std::fabs(std::remainder(ang - a, 2 * kPi)) * r;
            float surface = (r - (top - p.z) / (top / r0) * 0.98f) * 0.6f;
            return std::max(std::max(along - 5, std::fabs(surface + 1) - 3),
                            std::max(p.z - top + 12, 20 - p.z));
        });
    }
    halos.push_back({c + V3{0, 0, top}, 110, st.glow, 0.45f});
    halos.push_back({W(0.9f, 0, 30), 70, st.glow, 0.45f});
    // Smoke over the crater.
    Piece p = ShootProp(sc, st, halos, 0, 0, 0.4f);
    Pt crater = p.frame.Pixel(Iso::U(c), Iso::V(c), 300);
    for (int k = 0; k < 6; ++k) {
        float x = crater.x + 10 * std::sin(k * 1.3f) + 6 * k, y = crater.y - 16 - 22 * k;
        DrawHalo(p.canvas, x, y, 22 + 6 * k, Rgba::Hex(0x3a3030), 0.8f);
    }
    return p;
}

Piece Ruins() {
    Style st = StyleOf(8);
    Sdf::Scene sc;
    Halos halos;
    // A cracked marble platform on the 3 x 3 cells round (1, 0), broken walls on its far sides,
    // columns, and a stair going down into violet light at the entrance cell.
    V3 c = W(1, 0);
    const float half = 1.4f * Iso::kSide;
    AddShape(sc, c + V3{0, 0, 6}, {half + 4, half + 4, 10}, Marble, [=](V3 p) {
        float slab = Sdf::Box(p, c + V3{0, 0, Z(4)}, {half, half, Z(4)}, 1);
        float stair = Sdf::Box(p, W(0.05f, 0, 0), {0.42f * Iso::kSide, 0.3f * Iso::kSide, 40});
        return std::max(slab, -stair);
    });
    // The far walls, their tops broken.
    for (int side = 0; side < 2; ++side) {
        AddShape(sc, c, {half + 8, half + 8, Z(120)}, WallKit::Stone, [=](V3 p) {
            float w = side == 0 ? Sdf::Box(p, W(1, -1.3f) + V3{0, 0, Z(60)}, {half, 8, Z(60)})
                                : Sdf::Box(p, W(2.3f, 0) + V3{0, 0, Z(60)}, {8, half, Z(60)});
            float along = side == 0 ? Iso::U(p) : -Iso::V(p);
            float top = Z(40 + 60 * std::fabs(std::sin(along * 2.3f + side)) + 20 * Tex::Noise3(p, 6, 17));
            return std::max(w, p.z - top);
        });
    }
    for (int k = 0; k < 3; ++k) {
        V3 at = W(0.15f, -1.15f + 2.3f * (k / 2.f));
        float h = k == 1 ? 0 : 150 - 50 * k;
        if (h > 0) sc.AddCylinder(at, 10, 0, Z(h), Marble);
    }
    AddCapsule(sc, W(1.4f, 0.9f, 12), W(2.1f, 0.5f, 12), 11, Marble);
    AddRock(sc, W(1.9f, -0.9f, 10), {22, 20, 14}, WallKit::Stone, 8);
    // Steps down and the light below.
    for (int k = 0; k < 4; ++k)
        sc.AddBox(W(-0.25f + 0.12f * k, 0, 0) + V3{0, 0, Z(-8.f * k) - 20},
                  {0.06f * Iso::kSide, 0.28f * Iso::kSide, 20}, Marble);
    halos.push_back({W(0.1f, 0, 4), 60, st.glow, 0.55f});
    halos.push_back({W(0.15f, -1.15f, 150), 26, st.glow, 0.3f});
    return ShootProp(sc, st, halos, 0, 0, 0.4f);
}
}  // namespace

ART_PAINTER("Decors/Exits") {
    auto put = [&](const char* path, const Piece& p) { out.Png(path, p.canvas, p.meta); };
    put("Art/Decors/Pyramide", Pyramid());
    put("Art/Decors/Grotte", Cave());
    put("Art/Decors/Mausoleum", Mausoleum());
    put("Art/Decors/Volcano", Volcano());
    put("Art/Decors/Ruine", Ruins());
}
