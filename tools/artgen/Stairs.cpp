// The pieces a hero steps on to change stage, drawn on the floor layer under the actors:
// "Art/Decors/Start" (the stairs up to the previous stage), "Art/Decors/End" (the stairwell down to
// the next), "Art/Decors/Camp" (the camp's waystone, where the hero arrives) and "Art/Decors/Entry"
// (the mouth of the insect nest a quest opens in a camp). Each is pivoted on its cell's centre.
//
// Entry and exit cells are dead ends whose corridor comes from the lower right (+j) with a one-cell
// alcove behind (-j): the stairs climb and the stairwell sinks toward that alcove, away from the
// hero who arrives facing them.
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

// A neutral stone for pieces shared by every dungeon: a level's style with grey-brown stone.
Style Neutral() {
    Style s = StyleOf(1);
    s.theme = Theme::Crypt;
    s.stoneDark = Rgba::Hex(0x4a4640);
    s.stoneLight = Rgba::Hex(0x8a8478);
    s.trim = Rgba::Hex(0x9a948a);
    s.accent = Rgba::Hex(0x5a6a3a);
    return s;
}

Piece Start() {
    const Style st = Neutral();
    Sdf::Scene sc;
    Halos halos;
    // Six steps rising toward -v, from just behind the cell centre into the alcove.
    const int steps = 6;
    for (int k = 0; k < steps; ++k) {
        float v0 = -0.08f - 0.16f * k, v1 = 0.1f - 0.16f * k;
        float top = 12.f * (k + 1);
        AddShape(sc, W(0, (v0 + v1) / 2, top / 2), {0.38f * Iso::kSide, 0.1f * Iso::kSide, Z(top) / 2 + 2},
                 WallKit::Cap, [=](V3 p) {
                     return Sdf::Box(p, W(0, (v0 + v1) / 2, 0) + V3{0, 0, Z(top) / 2},
                                     {0.36f * Iso::kSide, (v1 - v0) / 2 * Iso::kSide, Z(top) / 2}, 1);
                 });
    }
    // Low side walls with a post at the foot, and a lamp on each.
    for (int s = -1; s <= 1; s += 2) {
        float u = s * 0.42f;
        AddShape(sc, W(u, -0.4f, 40), {8, 0.6f * Iso::kSide, Z(60)}, WallKit::Stone, [=](V3 p) {
            // The wall's top follows the stairs up.
            float v = Iso::V(p);
            float top = 22 + 12 * std::clamp((0.05f - v) / 0.16f, 0.f, 6.f);
            return Sdf::Box(p, W(u, -0.4f, 0) + V3{0, 0, Z(top) / 2 + 1},
                            {5, 0.5f * Iso::kSide, Z(top) / 2 + 1}, 1);
        });
        sc.AddBox(W(u, 0.1f, 0) + V3{0, 0, Z(20)}, {7, 7, Z(20)}, WallKit::Cap, 1.5f);
        AddFlame(sc, halos, W(u, 0.1f, 40), 3.5f, Rgba::Hex(0xffb050));
    }
    // The way out at the top: a dark arch.
    sc.AddBox(W(0, -1.0f, 0) + V3{0, 0, Z(70)}, {0.3f * Iso::kSide, 4, Z(34)}, WallKit::Dark);
    Piece p = ShootProp(sc, st, halos, 0, 0, 0.3f);
    return p;
}

Piece End() {
    const Style st = Neutral();
    Sdf::Scene sc;
    Halos halos;
    // The stairwell sinks toward the upper right: from the viewer's side every riser faces the light.
    const float u0 = -0.44f, u1 = 0.36f, hv = 0.24f, depth = 70;
    const float cu = (u0 + u1) / 2;
    AddShape(sc, W(cu, 0, -depth / 2), {0.55f * Iso::kSide, 0.5f * Iso::kSide, Z(depth) / 2 + 2},
             WallKit::Stone, [=](V3 p) {
                 float slab =
                     Sdf::Box(p, W(cu, 0, -depth / 2), {0.5f * Iso::kSide, 0.45f * Iso::kSide, Z(depth) / 2});
                 float hole = Sdf::Box(p, W(cu, 0, -depth / 2),
                                       {(u1 - u0) / 2 * Iso::kSide, hv * Iso::kSide, Z(depth) / 2 + 4});
                 return std::max(slab, -hole);
             });
    for (int k = 0; k < 8; ++k) {
        float a = u0 + 0.1f * k;
        float top = -5.f - 7.f * k;
        sc.AddBox(W(a + 0.05f, 0, 0) + V3{0, 0, Z(top) - 30}, {0.05f * Iso::kSide, hv * Iso::kSide, 30},
                  WallKit::Cap);
    }
    // A kerb round the opening, lower on the viewer's side.
    sc.AddBox(W(cu, -hv - 0.04f, 0) + V3{0, 0, Z(5)},
              {((u1 - u0) / 2 + 0.08f) * Iso::kSide, 0.04f * Iso::kSide, Z(5)}, WallKit::Cap, 1);
    sc.AddBox(W(cu, hv + 0.04f, 0) + V3{0, 0, Z(3)},
              {((u1 - u0) / 2 + 0.08f) * Iso::kSide, 0.04f * Iso::kSide, Z(3)}, WallKit::Cap, 1);
    sc.AddBox(W(u1 + 0.04f, 0, 0) + V3{0, 0, Z(5)}, {0.04f * Iso::kSide, (hv + 0.08f) * Iso::kSide, Z(5)},
              WallKit::Cap, 1);
    sc.AddBox(W(u0 - 0.04f, 0, 0) + V3{0, 0, Z(3)}, {0.04f * Iso::kSide, (hv + 0.08f) * Iso::kSide, Z(3)},
              WallKit::Cap, 1);
    halos.push_back({W(u1 - 0.1f, 0, -30), 34, Rgba::Hex(0x5080ff), 0.2f});

    Sdf::Options o;
    o.ss = 2;
    o.shadows = false;  // a shaft in full shadow would read as a black square
    o.hasView = true;
    o.view = {W(u0 - 0.1f, -0.3f, -40), W(u1 + 0.1f, 0.3f, 14)};
    const Style* sp = &st;
    auto mat = [=](const Sdf::Hit& h) {
        // The floor tile shows round the hole; below the floor only the shaft's inner faces are seen.
        bool inside = h.u >= u0 - 0.01f && h.u <= u1 + 0.01f && std::fabs(h.v) <= hv + 0.01f;
        if (h.mat == WallKit::Stone && (!inside || (h.n.z > 0.7f && h.hs > -2)))
            return Sdf::Surface{{0, 0, 0, 0}};
        Sdf::Surface s = Surface(*sp, h);
        if (h.hs < -1) {
            float k = Smooth(-66, -2, h.hs);
            s.color = {s.color.r * k, s.color.g * k, s.color.b * k, 1};
        }
        return s;
    };
    Piece p = Shoot(sc, mat, o);
    DrawHalos(p, halos);
    p.meta = p.frame.PivotAt(0, 0);
    return p;
}

Piece Waystone() {
    const Style st = Neutral();
    Sdf::Scene sc;
    Halos halos;
    V3 c = W(0, 0);
    // A round stone platform with a ring of runes and a signpost behind it.
    sc.AddCylinder(c, 0.42f * Iso::kSide, 0, Z(5), WallKit::Cap);
    sc.AddCylinder(c, 0.32f * Iso::kSide, Z(5), Z(7), WallKit::Stone);
    for (int k = 0; k < 8; ++k) {
        float a = k * kPi / 4;
        sc.AddBox(c + V3{std::cos(a) * 0.37f * Iso::kSide, std::sin(a) * 0.37f * Iso::kSide, Z(6)}, {3, 3, 1},
                  WallKit::Glow);
    }
    V3 post = W(0.3f, -0.38f);
    sc.AddBox(post + V3{0, 0, Z(42)}, {2.5f, 2.5f, Z(42)}, WallKit::Wood);
    sc.AddBox(post + V3{-10, 0, Z(72)}, {14, 1.5f, Z(5)}, WallKit::Wood, 0.5f);
    sc.AddBox(post + V3{0, 9, Z(58)}, {1.5f, 13, Z(5)}, WallKit::Wood, 0.5f);
    Style lit = st;
    lit.glow = Rgba::Hex(0x70d0ff);
    return ShootProp(sc, lit, halos, 0, 0, 0.3f);
}

Piece Nest() {
    Style st = StyleOf(9);
    Sdf::Scene sc;
    Halos halos;
    V3 c = W(0, -0.05f);
    // A low mound of resin and earth round a dark hole, with eggs and threads.
    AddShape(sc, c, {0.55f * Iso::kSide, 0.55f * Iso::kSide, Z(30)}, WallKit::Earth, [=](V3 p) {
        float mound = Sdf::Ellipsoid(p, c, {0.46f * Iso::kSide, 0.42f * Iso::kSide, Z(16)});
        float hole = Sdf::Ellipsoid(p, c + V3{0, 0, Z(10)}, {0.22f * Iso::kSide, 0.2f * Iso::kSide, Z(40)});
        return std::max(mound + (Tex::Noise3(p, 6, 4) - 0.5f) * 4, -hole);
    });
    sc.AddEllipsoid(c, {0.2f * Iso::kSide, 0.18f * Iso::kSide, 2}, WallKit::Dark);
    for (int k = 0; k < 4; ++k) {
        float a = 2.2f + k * 0.5f;
        sc.AddEllipsoid(c + V3{std::cos(a) * 0.36f * Iso::kSide, std::sin(a) * 0.36f * Iso::kSide, Z(12)},
                        {6, 6, Z(8)}, WallKit::Accent);
    }
    halos.push_back({c + V3{0, 0, 4}, 40, st.glow, 0.25f});
    return ShootProp(sc, st, halos, 0, 0, 0.3f);
}
}  // namespace

ART_PAINTER("Decors/Stairs") {
    auto put = [&](const char* path, const Piece& p) { out.Png(path, p.canvas, p.meta); };
    put("Art/Decors/Start", Start());
    put("Art/Decors/End", End());
    put("Art/Decors/Camp", Waystone());
    put("Art/Decors/Entry", Nest());
}
