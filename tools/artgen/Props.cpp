/*
 * Builds decor solids as distance functions in a scene, colours the points the tracer hits and
 * turns a filled scene into a Piece. The builders place their shapes round a ground point given in
 * lattice coordinates; those that burn or shine also append to the caller's halos. Surface then
 * picks a colour from a hit's material number and the level's style. ShootProp comes last: it
 * traces the scene with Surface, paints the halos over the result and sets the pivot.
 */
#include "Props.h"

#include <algorithm>
#include <cmath>

#include "Tex.h"

namespace Props {
namespace {
constexpr float kPi = 3.14159265f;
// Clamps t, so callers can add up noise weights that go past 1 without overshooting either colour.
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp01(t));
}
Rgba Mul(const Rgba& a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a};
}
V3 W(float u, float v, float hs = 0) {
    return Iso::World(u, v, hs);
}
}  // namespace

// c is the middle of the box and reach its half size on each axis. The box must cover the whole
// solid, since the scene is told nothing else about its extent. f gets scene points, not points
// relative to c.
void AddShape(Sdf::Scene& sc, V3 c, V3 reach, int mat, std::function<float(V3)> f) {
    sc.Add({c - reach, c + reach}, std::move(f), mat);
}

void AddCapsule(Sdf::Scene& sc, V3 a, V3 b, float r, int mat) {
    // The ends may come in any order, so the limits are taken axis by axis, with the radius and
    // one unit to spare.
    V3 lo{std::min(a.x, b.x) - r - 1, std::min(a.y, b.y) - r - 1, std::min(a.z, b.z) - r - 1};
    V3 hi{std::max(a.x, b.x) + r + 1, std::max(a.y, b.y) + r + 1, std::max(a.z, b.z) + r + 1};
    // Shapes capture by value because the scene keeps the function and calls it while tracing,
    // after this call has returned.
    sc.Add(
        {lo, hi}, [=](V3 p) { return Sdf::Capsule(p, a, b, r); }, mat);
}

// A square block whose half width goes from halfBase at z0 to halfTop at z1; z1 must be above z0.
// With 10 and 6 over heights 0 to 20, the half width at height 10 is 8.
void AddTaper(Sdf::Scene& sc, V3 c, float halfBase, float halfTop, float z0, float z1, int mat) {
    float hm = std::max(halfBase, halfTop);
    sc.Add(
        {{c.x - hm - 1, c.y - hm - 1, z0 - 1}, {c.x + hm + 1, c.y + hm + 1, z1 + 1}},
        [=](V3 p) {
            float t = Clamp01((p.z - z0) / (z1 - z0));
            float half = halfBase + (halfTop - halfBase) * t;
            float dx = std::fabs(p.x - c.x) - half, dy = std::fabs(p.y - c.y) - half;
            // A sideways distance to a sloping face is longer than the true one, so it is scaled
            // down to keep the tracer from stepping past the surface.
            float side = std::max(dx, dy) * 0.95f;
            return std::max(side, std::max(z0 - p.z, p.z - z1));
        },
        mat);
}

// An ellipsoid with noise relief. The box reaches 1.5 times the largest radius to leave room for
// the bumps.
void AddRock(Sdf::Scene& sc, V3 c, V3 r, int mat, uint32_t seed, float rough) {
    float m = std::max(r.x, std::max(r.y, r.z));
    sc.Add(
        {c - V3{m * 1.5f, m * 1.5f, m * 1.5f}, c + V3{m * 1.5f, m * 1.5f, m * 1.5f}},
        [=](V3 p) {
            float d = Sdf::Ellipsoid(p, c, r);
            // Far points skip the costly noise. The fade below has reached 0 at this distance, so
            // the two results meet without a jump.
            if (d > m * 0.6f) return d;
            float w = 1 - Smooth(m * 0.3f, m * 0.6f, d);  // relief fades out away from the surface
            // The noise is centred on 0, so the surface moves both in and out: with m 20 and rough
            // 0.45, by at most about 4.5. Near the surface the result is cut to 0.8, because
            // relief makes the distance change faster than a plain ellipsoid's would.
            return (d + (Tex::Fractal3(p, m * 0.7f, 3, seed) - 0.5f) * m * rough * w) * (1 - 0.2f * w);
        },
        mat);
}

void AddFlame(Sdf::Scene& sc, Halos& halos, V3 base, float size, const Rgba& glow) {
    // A teardrop: a round body and a point drawn up, with a smaller tongue beside it.
    V3 c = base + V3{0, 0, size * 0.9f};
    AddShape(sc, c, {size * 1.4f, size * 1.4f, size * 3}, WallKit::Flame, [=](V3 p) {
        V3 q = p - c;
        // k is 0 at the middle of the bulb and 1 at the tip, 2.4 sizes higher. The radius shrinks
        // to nothing on the way: halfway up it is 0.5 * 0.85 = 0.425 of the size.
        float k = Clamp01(q.z / (size * 2.4f));
        float r = size * (1 - k) * (1 - k * 0.3f);
        float body = std::hypot(q.x, q.y) - r;
        float cap = std::max(body, std::max(-q.z - size * 0.9f, q.z - size * 2.4f));
        float bulb = Sdf::Sphere(p, c, size);
        return std::min(cap, bulb);
    });
    AddShape(sc, c + V3{size * 0.6f, -size * 0.4f, 0}, {size, size, size * 2}, WallKit::Flame, [=](V3 p) {
        return Sdf::Ellipsoid(p, c + V3{size * 0.6f, -size * 0.4f, size * 0.3f},
                              {size * 0.5f, size * 0.5f, size * 1.2f});
    });
    // The halo is only noted here; ShootProp paints it once the solids have been traced.
    halos.push_back({c + V3{0, 0, size}, size * 5.5f, glow, 0.5f});
}

// Stacks two base slabs, a shaft, a flaring capital and a top slab that ends exactly at heightHs.
// The base takes 16 and the capital and slab 14, so the height must be more than 30 for a shaft to
// remain.
void Pillar(Sdf::Scene& sc, const Style& st, float u, float v, float heightHs, float radius, bool square) {
    V3 b = W(u, v);
    float h = Z(heightHs);
    sc.AddBox(b + V3{0, 0, Z(6)}, {radius * 1.45f, radius * 1.45f, Z(6)}, WallKit::Cap, 1.5f);
    sc.AddBox(b + V3{0, 0, Z(14)}, {radius * 1.25f, radius * 1.25f, Z(2.5f)}, WallKit::Cap, 1);
    if (square) {
        // The shaft runs from 16 to 14 below the top: for a height of 100 that is 16 to 86, a
        // middle of 51 and a half height of 35.
        sc.AddBox(b + V3{0, 0, (Z(16) + h - Z(14)) / 2}, {radius, radius, (h - Z(30)) / 2}, WallKit::Stone,
                  2);
    } else {
        // Fluted round shaft.
        float z0 = Z(16), z1 = h - Z(14);
        AddShape(sc, b + V3{0, 0, (z0 + z1) / 2}, {radius + 3, radius + 3, (z1 - z0) / 2 + 2}, WallKit::Stone,
                 [=](V3 p) {
                     float a = std::atan2(p.y - b.y, p.x - b.x);
                     // The absolute cosine of 8 times the angle peaks sixteen times round the
                     // shaft, giving sixteen ridges and grooves, up to 6% of the radius deep.
                     float r = radius * (1 - 0.06f * std::fabs(std::cos(a * 8)));
                     return Sdf::CylinderZ(p, b, r, z0, z1);
                 });
    }
    float top = h - Z(14);
    sc.AddCone(b, radius, radius * 1.5f, top, top + Z(8), WallKit::Cap);
    sc.AddBox(b + V3{0, 0, top + Z(11)}, {radius * 1.6f, radius * 1.6f, Z(3)}, WallKit::Cap, 1);
    (void)st;
}

void Brazier(Sdf::Scene& sc, Halos& halos, const Style& st, float u, float v, float scale, const Rgba& fire) {
    V3 b = W(u, v);
    float s = scale;
    for (int k = 0; k < 3; ++k) {
        float a = k * 2 * kPi / 3 + 0.5f;
        // The feet stand 14 out and the legs lean in to 6 at the top, just inside the bowl's lower
        // radius of 7, so they join it without a gap.
        V3 foot = b + V3{std::cos(a) * 14 * s, std::sin(a) * 14 * s, 0};
        AddCapsule(sc, foot, b + V3{std::cos(a) * 6 * s, std::sin(a) * 6 * s, Z(48) * s}, 1.8f * s,
                   WallKit::Metal);
    }
    float z = Z(48) * s;
    sc.AddCone(b, 7 * s, 17 * s, z, z + Z(12) * s, WallKit::Metal);
    // The embers fill the top 2 units of the bowl, with a radius of 15 inside the rim's 17. The
    // flame starts at their underside, so no gap shows between them.
    sc.AddCylinder(b, 15 * s, z + Z(10) * s, z + Z(12) * s, WallKit::Glow);
    AddFlame(sc, halos, b + V3{0, 0, z + Z(10) * s}, 8 * s, fire);
    (void)st;
}

// Shard 0 is the tall, nearly upright middle one; the others are shorter, thinner and lean outward
// round it.
void Crystals(Sdf::Scene& sc, Halos& halos, const Style& st, float u, float v, float scale, uint32_t seed) {
    V3 b = W(u, v);
    for (int k = 0; k < 6; ++k) {
        // Each property takes its random number from its own range of indexes (k, 10 + k, 20 + k,
        // 30 + k), so changing one leaves the others as they were.
        float a = Noise::Hash01(seed, static_cast<uint32_t>(k)) * 2 * kPi;
        float off = k == 0 ? 0 : (6 + 10 * Noise::Hash01(seed, 10u + static_cast<uint32_t>(k))) * scale;
        float len =
            (k == 0 ? Z(120) : Z(40 + 50 * Noise::Hash01(seed, 20u + static_cast<uint32_t>(k)))) * scale;
        float r = (k == 0 ? 11 : 5 + 3 * Noise::Hash01(seed, 30u + static_cast<uint32_t>(k))) * scale;
        // The base is sunk 2 units, because the flat end of a leaning prism would otherwise lift
        // off the ground on one side.
        V3 base = b + V3{std::cos(a) * off, std::sin(a) * off, -2};
        // A sideways part of 0.45 against 1 upward leans a shard about 24 degrees; the middle one
        // leans about 6.
        V3 dir = V3{std::cos(a) * (k == 0 ? 0.1f : 0.45f), std::sin(a) * (k == 0 ? 0.1f : 0.45f), 1}.Norm();
        V3 tip = base + dir * len;
        // A six-sided prism tapering to a point.
        V3 mid = (base + tip) * 0.5f, ext = Abs(tip - base) * 0.5f + V3{r + 2, r + 2, r + 2};
        AddShape(sc, mid, ext, WallKit::Crystal, [=](V3 p) {
            V3 ba = tip - base, pa = p - base;
            float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
            V3 axis = ba * (1 / ba.Len());
            V3 radial = pa - axis * Dot(pa, axis);
            float rr = radial.Len();
            float ang = std::atan2(radial.y, radial.x);
            // Folds the angle into one sixth of a turn centred on a face, so one cosine measures
            // the distance toward whichever face is nearest. At 30 degrees the fold is 0 and hex
            // is rr; at 0 degrees, on an edge, it is 0.87 rr.
            float hex = rr * std::cos(std::fmod(std::fabs(ang), kPi / 3) - kPi / 6);
            // Full width for the first three quarters of the length, then straight to a point: at
            // h 0.9 the width is 0.4 r.
            float width = r * (h < 0.75f ? 1 : (1 - h) / 0.25f);
            float cap = std::max(-Dot(pa, axis), Dot(pa, axis) - ba.Len());
            return std::max(hex - width, cap) * 0.8f;
        });
    }
    halos.push_back({b + V3{0, 0, Z(50) * scale}, 60 * scale, st.glow, 0.4f});
}

// Every figure stands on a plinth 20 high, so its parts are measured up from z. Any kind other
// than 0, 1 or 2 gives the warrior, and all sizes grow with scale.
void Statue(Sdf::Scene& sc, const Style& st, float u, float v, float scale, int kind) {
    V3 b = W(u, v);
    float s = scale;
    sc.AddBox(b + V3{0, 0, Z(10) * s}, {19 * s, 19 * s, Z(10) * s}, WallKit::Cap, 2);
    float z = Z(20) * s;
    // On ice levels the body takes the crystal material; horns, collar and spear keep their own.
    int stone = st.theme == Theme::Ice ? WallKit::Crystal : WallKit::Stone;
    switch (kind) {
        case 0: {  // a seated beast with tall ears, watching the room
            sc.AddEllipsoid(b + V3{4 * s, -4 * s, z + Z(22) * s}, {13 * s, 13 * s, Z(22) * s}, stone);
            sc.AddEllipsoid(b + V3{-6 * s, 6 * s, z + Z(34) * s}, {8 * s, 8 * s, Z(22) * s}, stone);
            // The head is moved toward -x and +y, away from the side where ShootProp leaves room
            // for the shadow, so the beast faces the light.
            V3 head = b + V3{-8 * s, 8 * s, z + Z(62) * s};
            sc.AddEllipsoid(head, {7 * s, 7 * s, Z(8) * s}, stone);
            AddCapsule(sc, head, head + V3{-8 * s, 8 * s, -Z(3) * s}, 3.2f * s, stone);
            // One pass for each ear. A cone's two heights are absolute, so head.z is added to
            // both.
            for (int e = -1; e <= 1; e += 2)
                sc.AddCone(head + V3{e * 4 * s, e * 4 * s, Z(4) * s}, 2.8f * s, 0.4f, head.z + Z(4) * s,
                           head.z + Z(20) * s, stone);
            sc.AddCylinder(b + V3{-6 * s, 6 * s, 0}, 8.5f * s, z + Z(44) * s, z + Z(48) * s, WallKit::Gold);
            break;
        }
        case 1: {  // a hooded figure with folded hands
            sc.AddCone(b, 16 * s, 8 * s, z, z + Z(78) * s, stone);
            sc.AddSphere(b + V3{0, 0, z + Z(86) * s}, 8.5f * s, stone);
            sc.AddEllipsoid(b + V3{1.5f * s, -1.5f * s, z + Z(90) * s}, {10.5f * s, 10.5f * s, Z(12) * s},
                            stone);
            sc.AddEllipsoid(b + V3{-8 * s, 8 * s, z + Z(52) * s}, {6 * s, 6 * s, Z(7) * s}, stone);
            break;
        }
        case 2: {  // a horned bust
            sc.AddEllipsoid(b + V3{0, 0, z + Z(30) * s}, {17 * s, 12 * s, Z(26) * s}, stone);
            V3 head = b + V3{-2 * s, 2 * s, z + Z(68) * s};
            sc.AddEllipsoid(head, {9 * s, 9 * s, Z(11) * s}, stone);
            for (int e = -1; e <= 1; e += 2) {
                V3 root = head + V3{e * 7 * s, -e * 3 * s, Z(6) * s};
                // The horn is a capsule whose radius shrinks from 3.5 s at the root to 0 at the
                // tip. e is captured by value, so each horn keeps its own side.
                AddShape(sc, root, {30 * s, 30 * s, 30 * s}, WallKit::Bone, [=](V3 p) {
                    V3 tip = root + V3{e * 10 * s, -e * 6 * s, Z(26) * s};
                    V3 pa = p - root, ba = tip - root;
                    float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
                    return (pa - ba * h).Len() - 3.5f * s * (1 - h);
                });
            }
            break;
        }
        default: {  // a standing warrior holding a spear
            sc.AddCone(b, 11 * s, 9 * s, z, z + Z(60) * s, stone);
            sc.AddEllipsoid(b + V3{0, 0, z + Z(66) * s}, {12 * s, 9 * s, Z(10) * s}, stone);
            sc.AddSphere(b + V3{0, 0, z + Z(82) * s}, 7 * s, stone);
            AddCapsule(sc, b + V3{-12 * s, -4 * s, z}, b + V3{-12 * s, -4 * s, z + Z(112) * s}, 1.8f * s,
                       WallKit::Metal);
            // The spearhead starts at 108, below the shaft's end at 112, so the two overlap and
            // the joint is hidden.
            sc.AddCone(b + V3{-12 * s, -4 * s, 0}, 3.5f * s, 0.3f, z + Z(108) * s, z + Z(124) * s,
                       WallKit::Metal);
            break;
        }
    }
}

void Pine(Sdf::Scene& sc, float u, float v, float scale, bool snow) {
    V3 b = W(u, v);
    float s = scale;
    sc.AddCylinder(b, 4 * s, 0, Z(40) * s, Bark);
    for (int k = 0; k < 4; ++k) {
        // The tiers start at 26, 56, 86 and 116 and end at 82, 106, 130 and 154, so each one
        // covers the start of the next. Their radii shrink from 34 to 13.
        float z0 = Z(26 + k * 30.f) * s, z1 = z0 + Z(56 - k * 6.f) * s;
        float r = (34 - k * 7.f) * s;
        // Snowy trees use the Ice material because Surface paints it white on upward faces and
        // dark green on steep ones, so one solid shows both snow and needles.
        AddShape(sc, b + V3{0, 0, (z0 + z1) / 2}, {r + 6, r + 6, (z1 - z0) / 2 + 6},
                 snow ? static_cast<int>(Ice) : static_cast<int>(WallKit::Leaf), [=](V3 p) {
                     float d = Sdf::ConeZ(p, b, r, 1, z0, z1);
                     float a = std::atan2(p.y - b.y, p.x - b.x);
                     // Pushes ten lobes out round the tier, up to 2.5 at the bottom edge and
                     // fading to none at the top. Adding k turns each tier's lobes so they don't
                     // line up, and the box's spare 6 leaves room for them.
                     return d - 2.5f * std::fabs(std::sin(a * 5 + k)) * Clamp01(1 - (p.z - z0) / (z1 - z0));
                 });
    }
}

void Broadleaf(Sdf::Scene& sc, float u, float v, float scale, uint32_t seed) {
    V3 b = W(u, v);
    float s = scale;
    AddCapsule(sc, b, b + V3{2 * s, -2 * s, Z(70) * s}, 6 * s, Bark);
    AddCapsule(sc, b + V3{1 * s, -1 * s, Z(50) * s}, b + V3{14 * s, -4 * s, Z(84) * s}, 3.2f * s, Bark);
    // Six clumps in a rough ring 20 out from the trunk, with random turns and heights; one larger
    // clump at height 120 closes the crown.
    for (int k = 0; k < 6; ++k) {
        float a = k * 1.1f + Noise::Hash01(seed, static_cast<uint32_t>(k));
        V3 c = b + V3{std::cos(a) * 20 * s, std::sin(a) * 20 * s,
                      Z(96 + 22 * Noise::Hash01(seed, 9u + static_cast<uint32_t>(k))) * s};
        float r = (22 + 8 * Noise::Hash01(seed, 20u + static_cast<uint32_t>(k))) * s;
        // Each clump gets its own seed, so no two share the same relief.
        AddRock(sc, c, {r, r, r * 0.85f}, WallKit::Leaf, seed + static_cast<uint32_t>(k), 0.45f);
    }
    AddRock(sc, b + V3{0, 0, Z(120) * s}, {26 * s, 26 * s, 22 * s}, WallKit::Leaf, seed + 40, 0.45f);
}

void Palm(Sdf::Scene& sc, float u, float v, float scale, uint32_t seed) {
    V3 b = W(u, v);
    float s = scale;
    V3 prev = b;
    V3 top;
    for (int k = 1; k <= 6; ++k) {
        float t = k / 6.f;
        // The sideways shift grows with t squared, so the trunk bends more toward the top: halfway
        // up it has moved 2.5 of its 10. Each piece starts where the last one ended, which leaves
        // no gaps.
        V3 p = b + V3{-10 * s * t * t, 10 * s * t * t, Z(150) * s * t};
        AddCapsule(sc, prev, p, (6.5f - 2 * t) * s, Bark);
        prev = p;
        top = p;
    }
    for (int k = 0; k < 7; ++k) {
        float a = k * 2 * kPi / 7 + Noise::Hash01(seed, static_cast<uint32_t>(k)) * 0.4f;
        V3 dir{std::cos(a), std::sin(a), 0};
        // A frond rises 6 to its middle, then droops to 22 below the crown. Its two capsules share
        // the middle point, and the second is thinner.
        V3 mid = top + dir * (22 * s) + V3{0, 0, Z(6) * s};
        V3 end = top + dir * (44 * s) + V3{0, 0, -Z(22) * s};
        AddShape(sc, mid, {50 * s, 50 * s, 40 * s}, Frond, [=](V3 p) {
            float d1 = Sdf::Capsule(p, top, mid, 5 * s);
            float d2 = Sdf::Capsule(p, mid, end, 3 * s);
            return std::min(d1, d2);
        });
    }
    // A ball over the spot where the fronds meet the trunk hides their joints.
    sc.AddSphere(top, 6 * s, Bark);
}

void DeadTree(Sdf::Scene& sc, float u, float v, float scale, uint32_t seed) {
    V3 b = W(u, v);
    float s = scale;
    V3 top = b + V3{3 * s, -3 * s, Z(110) * s};
    // Written out by hand because a capsule has one radius, while this trunk narrows from 7 at the
    // foot to 2.5 at the top.
    AddShape(sc, (b + top) * 0.5f, {20 * s, 20 * s, Z(70) * s}, Bark, [=](V3 p) {
        V3 pa = p - b, ba = top - b;
        float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
        return (pa - ba * h).Len() - (7 - 4.5f * h) * s;
    });
    // The branches leave the trunk at heights 50, 68, 86 and 104, all below its top at 110. They
    // start inside the wood and get thinner going up, from 2.6 to 1.7.
    for (int k = 0; k < 4; ++k) {
        float a = k * 1.7f + Noise::Hash01(seed, static_cast<uint32_t>(k)) * 1.2f;
        float z = Z(50 + 18 * k) * s;
        V3 from = b + V3{2 * s, -2 * s, z};
        V3 to = from + V3{std::cos(a) * 28 * s, std::sin(a) * 28 * s, Z(22) * s};
        AddCapsule(sc, from, to, (2.6f - 0.3f * k) * s, Bark);
    }
}

void Urn(Sdf::Scene& sc, float u, float v, float scale, int mat) {
    V3 b = W(u, v);
    float s = scale;
    // The body ends at 28, the neck spans 24 to 32 and the lip 31 to 33; the overlaps keep the
    // parts joined.
    sc.AddEllipsoid(b + V3{0, 0, Z(14) * s}, {10 * s, 10 * s, Z(14) * s}, mat);
    sc.AddCylinder(b, 5 * s, Z(24) * s, Z(32) * s, mat);
    sc.AddCylinder(b, 7 * s, Z(31) * s, Z(33) * s, mat);
}

// Gives the colour, and for some materials the emitted light, at one hit point. Patterns are
// computed from the point's position, so they run unbroken across neighbouring solids of the same
// material.
Sdf::Surface Surface(const Style& st, const Sdf::Hit& h) {
    Sdf::Surface s;
    V3 p = h.p;
    // The material number shifts the seed, so two materials that touch don't show the same grain.
    float n = Tex::Fractal3(p, 6, 3, st.seed + static_cast<uint32_t>(h.mat) * 7u);
    switch (h.mat) {
        case WallKit::Stone: {
            float big = Tex::Fractal3(p, 18, 3, st.seed + 2);
            s.color = Mix(st.stoneDark, st.stoneLight, 0.25f + 0.5f * big + 0.2f * n);
            // The accent colour grows in patches where the coarse noise is high, at full strength
            // on upward faces and at 0.6 elsewhere.
            if (st.theme == Theme::Crypt || st.theme == Theme::Ruins)
                s.color = Mix(s.color, Mul(st.accent, 0.8f),
                              Smooth(0.62f, 0.75f, big) * (h.n.z > 0.3f ? 1.f : 0.6f));
            // Only faces within about 57 degrees of straight up are whitened; walls keep their
            // stone.
            if (st.theme == Theme::Snow || st.theme == Theme::Ice)
                if (h.n.z > 0.55f) s.color = Mix(s.color, Rgba::Hex(0xf2f8ff), 0.85f);
            if (st.theme == Theme::Basalt || st.theme == Theme::Ash) {
                // Marks where the noise passes through 0.5. Those places form thin winding lines,
                // which take the glow colour and emit light.
                float crack = 1 - Smooth(0.0f, 0.05f, std::fabs(Tex::Fractal3(p, 14, 2, st.seed + 5) - 0.5f));
                s.color = Mix(s.color, st.glow, crack * 0.8f);
                s.emit = crack * 0.7f;
            }
            return s;
        }
        case Plaster: {
            Rgba base = st.theme == Theme::Sand  ? Rgba::Hex(0xd8b88a)
                        : st.theme == Theme::Ash ? Rgba::Hex(0x5a4a44)
                                                 : Rgba::Hex(0xe4dcc8);
            s.color = Mul(base, 0.88f + 0.16f * n);
            return s;
        }
        case Thatch: {
            // Sampling faster across than upward stretches the noise into long vertical streaks,
            // like straw.
            float streak = Tex::Noise3({p.x * 3, p.y * 3, p.z * 0.4f}, 2, st.seed + 3);
            s.color = Mix(Rgba::Hex(0x8a6a30), Rgba::Hex(0xc8a050), streak * 0.7f + n * 0.3f);
            return s;
        }
        case Shingle: {
            // Rows are 4 units high and the lowest fifth of each is darkened as the gap. The 100
            // keeps the remainder positive just below the ground: height 10 gives 0.5, plain, and
            // 8.4 gives 0.1, dark.
            float row = std::fmod(Iso::Hs(p) * 0.25f + 100, 1.f);
            s.color = Mul(Mix(Rgba::Hex(0x5a3a2e), Rgba::Hex(0x8a4a36), n), row < 0.2f ? 0.7f : 1.f);
            if (st.theme == Theme::Ash)
                s.color = Mul(Mix(Rgba::Hex(0x2a2428), Rgba::Hex(0x4a4048), n), row < 0.2f ? 0.7f : 1.f);
            return s;
        }
        case Snow:
            s.color = Mix(Rgba::Hex(0xdce8f4), Rgba::Hex(0xffffff), n);
            return s;
        case Ice:
            // Flat enough faces are snow and steeper ones dark needles; the snowy pines rely on
            // this split.
            s.color = h.n.z > 0.35f ? Mix(Rgba::Hex(0xe8f2fc), Rgba::Hex(0xffffff), n)
                                    : Mix(Rgba::Hex(0x1e3a2a), Rgba::Hex(0x3a5a40), n);
            return s;
        case Hide:
            s.color = Mix(Rgba::Hex(0x8a6a4a), Rgba::Hex(0xb08a62), n);
            return s;
        case Stripes: {
            float band = std::sin((p.x - p.y) * 0.18f + p.z * 0.05f);
            s.color = Mul(band > 0 ? st.cloth : Rgba::Hex(0xe8dcc0), 0.88f + 0.16f * n);
            return s;
        }
        case Log: {
            // The absolute sine falls to 0 about every 7.5 units of height, which draws a dark
            // seam between stacked logs.
            float ring = std::fabs(std::sin(Iso::Hs(p) * 0.42f));
            s.color = Mul(Mix(Rgba::Hex(0x5a3a22), Rgba::Hex(0x8a5e36), n), 0.75f + 0.3f * ring);
            return s;
        }
        case Bark:
            s.color = Mix(Rgba::Hex(0x3a2a1c), Rgba::Hex(0x6a4e34),
                          Tex::Noise3({p.x * 2, p.y * 2, p.z * 0.3f}, 2, 9));
            if (st.theme == Theme::Ash) s.color = Mul(s.color, 0.45f);
            return s;
        case Frond:
            s.color = Mix(Rgba::Hex(0x3a6a22), Rgba::Hex(0x7aa040), n);
            return s;
        case Obsidian: {
            // The eighth power keeps the highlight narrow: a normal 60 degrees off the lit
            // direction gives only about 0.004.
            float gloss = std::pow(Clamp01(Dot(h.n, V3{-0.5f, 0.5f, 0.7f}.Norm())), 8.f);
            s.color = Mix(Rgba::Hex(0x141018), Rgba::Hex(0x4a3a5a), gloss + 0.2f * n);
            return s;
        }
        case Chitin: {
            float band = std::fabs(std::sin(Iso::Hs(p) * 0.2f));
            s.color = Mix(Rgba::Hex(0x3a2a10), Rgba::Hex(0x8a6a2a), 0.3f + 0.5f * band * n + 0.2f * n);
            return s;
        }
        case Resin:
            s.color = Mix(Rgba::Hex(0x8a5a18), Rgba::Hex(0xd0a040), n);
            s.emit = 0.15f;
            return s;
        case Marble:
            s.color = Mix(Rgba::Hex(0xb8c0b8), Rgba::Hex(0xe0e6e0), n);
            if (st.theme == Theme::Ruins) s.color = Mix(s.color, st.accent, Smooth(0.6f, 0.75f, n) * 0.7f);
            return s;
        case Window:
            s.color = Mix(Rgba::Hex(0xffc060), Rgba::Hex(0xffe8a0), n);
            s.emit = 0.9f;
            return s;
        case Door:
            s.color = Mul(Mix(Rgba::Hex(0x3a2414), Rgba::Hex(0x5a3a20), n), 0.9f);
            return s;
        case Sand:
            s.color = Mix(st.floorMid, st.floorLight, n);
            return s;
        case Lava:
            s.color = Mix(st.glow, Rgba::Hex(0xffe080), n * 0.6f);
            s.emit = 1;
            return s;
        case Rope:
            s.color = Mix(Rgba::Hex(0x8a7450), Rgba::Hex(0xb89a68), n);
            return s;
        // Materials without a case above, such as Cap, Metal and Flame, are coloured by WallKit. A
        // new material of this kit needs its own case, or it lands here too.
        default:
            return WallKit::Common(st, h.mat, h);
    }
}

// Call it after the scene and halos are filled. (pu, pv) is the lattice point that becomes the
// pivot, normally the one the piece was built round.
Piece ShootProp(const Sdf::Scene& sc, const Style& st, const Halos& halos, float pu, float pv,
                float groundReach, int ss) {
    // Limits only the extra room in the view: a request of 0.9 is treated as 0.7. The shadow's own
    // length is fixed by o.groundReach below.
    groundReach = std::min(groundReach, 0.7f);
    Sdf::Options o;
    o.ss = ss;
    o.shadows = true;
    o.ground = true;
    o.groundDark = 0.5f;
    o.groundAt = [](float, float) { return true; };
    // Short shadows: a long one would fall across walls and actors drawn before the piece.
    o.groundReach = 80;
    Sdf::Box3 b = sc.Bounds();
    // Room for the shadow on the ground behind and to the right of the solids (the light comes from
    // the front left).
    V3 g = {groundReach * Iso::kSide, groundReach * Iso::kSide, 0};
    o.hasView = true;
    // The view grows toward +x and -y, where the shadow falls, and gets just a small margin
    // elsewhere. Its floor is at -1 or lower, so the ground is included even when the solids float
    // above it.
    o.view = {{b.lo.x - 4, b.lo.y - g.y, std::min(b.lo.z, -1.f)}, {b.hi.x + g.x, b.hi.y + 4, b.hi.z + 2}};
    // The material function only borrows the style, which is enough because the tracing is done
    // before Shoot returns.
    const Style* sp = &st;
    Piece p = Shoot(
        sc, [sp](const Sdf::Hit& h) { return Surface(*sp, h); }, o);
    // Halos go on after the trace, since they are light laid over the finished picture and need
    // its frame to find their place.
    DrawHalos(p, halos);
    p.meta = p.frame.PivotAt(pu, pv);
    return p;
}
}  // namespace Props
