/*
 * Computes the look of one point on a square ground tile: colour, height and glow, as a function
 * of the style, the position (u, v) and a seed. A theme's base texture is built from periodic
 * noise, cells and slab joints, so copies of the tile join at their edges. Numbered floors from 2
 * to 24 then put one or two wear layers over that base, picked from a table per theme and faded
 * out before the tile's edge. Roads use their own textures and take no wear. Nothing is stored
 * here between calls: hashes of the seed place each stone or crack, so separate calls for
 * neighbouring pixels agree on where it lies.
 */
#include "Ground.h"

#include <array>
#include <cmath>

#include "Tex.h"

namespace Ground {
namespace {
constexpr float kPi = 3.14159265f;

// Clamps the weight first, so callers may pass sums and products that run past 0 or 1; such a
// weight acts as the nearer end.
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba::Mix(a, b, Clamp01(t));
}
// Scales brightness and leaves alpha alone. Channels are not clamped, so a factor above 1, such as
// the 1.05 used for ice, can lift them past 1.
Rgba Mul(const Rgba& a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a};
}
// Gives the k-th random number of a seed. It depends on nothing else, so a shape keeps its place
// and size for every pixel of the tile. Within one wear type, k must differ for each independent
// property; two properties that share a k move together.
float R(uint32_t seed, uint32_t k) {
    return Noise::Hash01(seed, k, 77);
}

// Distance from (x, y) to the segment a-b, and the position t along it.
float Seg(float x, float y, float ax, float ay, float bx, float by, float* tOut = nullptr) {
    float dx = bx - ax, dy = by - ay;
    float l2 = dx * dx + dy * dy;
    // Projects the point onto the line and clamps to the segment, so points past an end measure to
    // that end. For (1, 1) and the segment (0, 0) to (2, 0), t = 2 / 4 = 0.5 and the distance is
    // 1. A zero-length segment, which a path pinned in a corner can produce, takes t = 0 instead
    // of dividing by zero.
    float t = l2 > 0 ? Clamp01(((x - ax) * dx + (y - ay) * dy) / l2) : 0;
    if (tOut) *tOut = t;
    return std::hypot(x - ax - dx * t, y - ay - dy * t);
}

// How far a point is inside its cell, in lattice units (0 on the edge, 1/2 at the centre).
float Inner(float u, float v) {
    // The larger of the two offsets decides, so lines of equal value are squares parallel to the
    // tile's edge. Outside the cell the result is negative.
    return 0.5f - std::max(std::fabs(u), std::fabs(v));
}
// Wear fades out before the edge so that worn tiles still meet their neighbours cleanly.
float WearMask(float u, float v) {
    // No wear within 0.015 of the edge, full wear from 0.085 inward. At (0.45, 0) the inner
    // distance is 0.05, halfway through the fade. A feature that must show at full strength has to
    // stay within 0.415 of the centre on both axes.
    return Smooth(0.015f, 0.085f, Inner(u, v));
}

// Wrap a lattice coordinate into the cell, so base textures are periodic.
float Wrap(float x) {
    // The result lies in [-0.5, 0.5): 0.7 becomes -0.3, and 0.5 becomes -0.5, the same point as
    // the opposite edge.
    return x - std::floor(x + 0.5f);
}

// ---------------------------------------------------------------- bases

// Flagstones laid in a fixed pattern inside the cell, joints on the cell's edges: any layout inside
// still meets the neighbours, whose edge joints are the same.
GroundSample Slabs(const Style& s, float u, float v, int layout, float joint, uint32_t seed) {
    u = Wrap(u), v = Wrap(v);
    // Shifting to a corner origin lets the layouts below give joint positions as fractions of the
    // tile.
    float a = u + 0.5f, b = v + 0.5f;  // [0, 1)
    // Distance to the nearest joint line, and an id for the slab.
    float d = std::min(std::min(a, 1 - a), std::min(b, 1 - b));
    // Each layout lowers d to its own nearest joint and sets id. The id picks the slab's shade and
    // shifts its grain, so two slabs with the same id in one layout would look like one stone.
    uint32_t id = 0;
    switch (layout) {
        // The upright joint counts only in the row it divides; tested in both rows it would cut
        // the single slab as well. At a = 0.7, b = 0.3 the edges are 0.3 away and both inner
        // joints 0.2, so d = 0.2 and id = 2.
        case 0: {  // two rows, the upper split in two
            float row = b < 0.5f ? 0.f : 1.f;
            d = std::min(d, std::fabs(b - 0.5f));
            if (row == 0) {
                d = std::min(d, std::fabs(a - 0.5f));
                id = a < 0.5f ? 1 : 2;
            } else {
                id = 3;
            }
            break;
        }
        case 1: {  // four squares
            d = std::min(d, std::min(std::fabs(a - 0.5f), std::fabs(b - 0.5f)));
            // The column gives 1 or 2 and the second row adds 2, so the ids run from 1 to 4.
            id = (a < 0.5f ? 1u : 2u) + (b < 0.5f ? 0u : 2u);
            break;
        }
        // The joints at 0.66 bound the large slab. Those at 0.33 are measured only inside the arm
        // they divide, otherwise they would run across the large slab. The corner where both
        // coordinates reach 0.66 belongs to the column, as id 4.
        case 2: {  // one large slab and an L of small ones
            if (a < 0.66f && b < 0.66f) {
                d = std::min(d, std::min(std::fabs(a - 0.66f), std::fabs(b - 0.66f)));
                id = 1;
            } else {
                d = std::min(d, std::min(std::fabs(a - 0.66f), std::fabs(b - 0.66f)));
                if (a >= 0.66f) {
                    d = std::min(d, std::fabs(b - 0.33f));
                    id = b < 0.33f ? 2 : (b < 0.66f ? 3 : 4);
                } else {
                    d = std::min(d, std::fabs(a - 0.33f));
                    id = a < 0.33f ? 5 : 6;
                }
            }
            break;
        }
        // Layout 3 from the relayout wear lands here.
        default: {  // three strips
            d = std::min(d, std::min(std::fabs(b - 0.333f), std::fabs(b - 0.667f)));
            id = b < 0.333f ? 1 : (b < 0.667f ? 2 : 3);
            break;
        }
    }
    float pick = Noise::Hash01(id, static_cast<uint32_t>(layout), seed);
    Rgba stone = Mix(s.floorMid, s.floorLight, 0.15f + 0.6f * pick);
    // About one slab in five is taken from the darker half of the palette instead. A pick of 0.1
    // gives 0.5 + 0.2 = 0.7 of the way from dark to mid, while a pick of 0.5 stays on the first
    // formula, 0.45 of the way from mid to light.
    if (pick < 0.2f) stone = Mix(s.floorDark, s.floorMid, 0.5f + pick * 2);
    // The grain seed changes with the slab id, so the pattern breaks at each joint as it would
    // between separate stones. The fine noise below shares one seed across the tile.
    float grain = Tex::PFractal(u, v, 8, 4, seed + id * 13);
    float fine = Tex::PNoise(u, v, 48, seed + 5);
    stone = Mul(stone, 0.86f + 0.2f * grain + 0.06f * (fine - 0.5f));
    float bevel = Smooth(joint, joint + 0.03f, d);
    GroundSample g;
    // Colour turns from grout to stone a little nearer the joint than the height levels off. With
    // joint = 0.012 the colour changes between 0.0072 and 0.024, the height between 0.012 and
    // 0.042, which leaves a sloping rim already coloured as stone.
    g.c = Mix(s.grout, stone, Smooth(joint * 0.6f, joint + 0.012f, d));
    // The joint floor sits near -3 and the slab face near 0. The ruins base reads this height back
    // to find the joints, so its thresholds have to move with this depth.
    g.h = -3.0f * (1 - bevel) + 0.6f * grain;
    return g;
}

// Irregular flagstones from a cell pattern. The gap between the nearest and second nearest cell
// point is zero on the border of two cells and grows inward, so it serves as the distance to the
// joint.
GroundSample Flags(const Style& s, float u, float v, int n, float jitter, float joint, uint32_t seed) {
    Tex::Cells c = Tex::PVoronoi(u, v, n, seed, jitter);
    float edge = c.f2 - c.f1;
    // The low 16 bits of the cell id become a number from 0 to 1, constant over the stone, which
    // chooses its shade.
    float pick = static_cast<float>(c.id & 0xFFFF) / 65535.f;
    Rgba stone = Mix(s.floorMid, s.floorLight, 0.1f + 0.7f * pick);
    if (pick < 0.25f) stone = Mix(s.floorDark, s.floorMid, 0.4f + pick * 2);
    float grain = Tex::PFractal(u, v, 8, 4, seed + 3);
    stone = Mul(stone, 0.85f + 0.22f * grain);
    GroundSample g;
    g.c = Mix(s.grout, stone, Smooth(joint * 0.5f, joint + 0.015f, edge));
    // Joints go down to about -3.5 here, deeper than in the slab layouts. The crypt and basalt
    // themes test for that depth when they put moss or glow in the joints.
    g.h = -3.5f * (1 - Smooth(joint, joint + 0.04f, edge)) + 0.8f * grain;
    return g;
}

GroundSample BaseOf(const Style& s, float u, float v) {
    // The relayout wear starts from the same multiple of the style seed. Unsigned overflow simply
    // wraps, so large seeds are fine.
    const uint32_t seed = s.seed * 31u;
    switch (s.theme) {
        case Theme::Sandstone: {
            GroundSample g = Slabs(s, u, v, 0, 0.012f, seed);
            float sand = Tex::PFractal(u, v, 4, 3, seed + 9);
            g.c = Mix(g.c, s.accent, Smooth(0.62f, 0.8f, sand) * 0.35f);
            return g;
        }
        case Theme::Crypt: {
            GroundSample g = Flags(s, u, v, 3, 0.75f, 0.013f, seed);
            float moss = Tex::PFractal(u, v, 4, 3, seed + 4);
            // Recovers a joint mask from the height: 1 at -3.4 and below, 0 from -1 up. A joint
            // with grain 0.5 lies at -3.5 + 0.4 = -3.1 and so counts almost fully, which keeps the
            // moss off the stone faces.
            float inJoint = 1 - Smooth(-3.4f, -1.0f, g.h);
            g.c = Mix(g.c, Mul(s.accent, 0.7f), inJoint * Smooth(0.45f, 0.7f, moss) * 0.8f);
            return g;
        }
        case Theme::Ruins: {
            GroundSample g = Slabs(s, u, v, 1, 0.01f, seed);
            float uu = Wrap(u) + 0.5f, vv = Wrap(v) + 0.5f;
            // True when exactly one coordinate is in its first half, which darkens two diagonal
            // squares. The halves match the joints of layout 1 chosen above; with another layout
            // the colour change would cut through slabs.
            bool dark = (uu < 0.5f) != (vv < 0.5f);
            if (dark) g.c = Mul(Mix(g.c, s.stoneDark, 0.35f), 0.92f);
            // Where the noise crosses 0.5 this difference reaches zero, and those crossings form
            // long thin curves. Only values under 0.03 are tinted, so they read as veins.
            float vein = std::fabs(Tex::PFractal(u, v, 3, 4, seed + 17) - 0.5f);
            g.c = Mix(g.c, s.floorLight, (1 - Smooth(0.0f, 0.03f, vein)) * 0.35f);
            float moss = Tex::PFractal(u, v, 4, 3, seed + 6);
            float inJoint = 1 - Smooth(-3.f, -0.8f, g.h);
            g.c = Mix(g.c, Mul(s.accent, 0.8f), inJoint * Smooth(0.62f, 0.8f, moss) * 0.45f);
            return g;
        }
        case Theme::Basalt: {
            GroundSample g = Flags(s, u, v, 4, 0.45f, 0.01f, seed);
            float glowLine = 1 - Smooth(-3.4f, -2.2f, g.h);
            float heat = Tex::PFractal(u, v, 2, 2, seed + 8);
            g.c = Mix(g.c, Mul(s.glow, 0.6f), glowLine * Smooth(0.55f, 0.75f, heat) * 0.55f);
            // Uses the same joint and heat masks as the colour above, so light comes only from
            // joints that are also tinted with the glow colour.
            g.emit = glowLine * Smooth(0.55f, 0.75f, heat) * 0.5f;
            return g;
        }
        case Theme::Ice: {
            Tex::Cells c = Tex::PVoronoi(u, v, 2, seed, 0.9f);
            float edge = c.f2 - c.f1;
            float frost = Tex::PFractal(u, v, 6, 4, seed + 2);
            float pick = static_cast<float>(c.id & 0xFFFF) / 65535.f;
            GroundSample g;
            g.c = Mix(s.floorDark, s.floorMid, 0.35f + 0.5f * pick);
            g.c = Mix(g.c, s.floorLight, Smooth(0.5f, 0.85f, frost) * 0.7f);
            // Here the border colour is the first argument, so the cell borders turn lighter than
            // the ice, where other themes darken them.
            g.c = Mix(Mul(s.floorLight, 1.05f), g.c, Smooth(0.004f, 0.018f, edge));
            g.h = 2.5f * frost - 1.5f * (1 - Smooth(0.0f, 0.03f, edge));
            return g;
        }
        case Theme::Hive: {
            Tex::Cells c = Tex::PVoronoi(u, v, 5, seed, 0.55f);
            float edge = c.f2 - c.f1;
            float pick = static_cast<float>(c.id & 0xFFFF) / 65535.f;
            GroundSample g;
            // Falls linearly from 1 at the cell's point to 0 at a distance of 1/9, about 0.11, and
            // stays 0 beyond. It drives both the highlight and the bulge, so the two always
            // coincide.
            float dome = Clamp01(1 - c.f1 * 9);
            g.c = Mix(s.floorDark, s.floorMid, 0.3f + 0.5f * pick);
            g.c = Mix(g.c, s.floorLight, dome * dome * 0.5f);
            g.c = Mix(s.grout, g.c, Smooth(0.006f, 0.03f, edge));
            g.h = 4 * dome - 2.5f * (1 - Smooth(0.0f, 0.04f, edge));
            float slime = Tex::PFractal(u, v, 3, 3, seed + 5);
            g.c = Mix(g.c, Mul(s.accent, 0.6f), Smooth(0.62f, 0.8f, slime) * 0.35f);
            return g;
        }
        case Theme::Sand: {
            float big = Tex::PFractal(u, v, 3, 3, seed);
            float n = Tex::PFractal(u, v, 6, 3, seed + 1);
            // The wave runs 3 times along u and 2 times along v. Both must be whole numbers, or
            // the ripples would break at the tile's edge. The periodic noise added to the phase
            // bends the crests without spoiling that.
            float ripple = std::sin(2 * kPi * (3 * u + 2 * v) + 5 * big);
            GroundSample g;
            g.c = Mix(s.floorMid, s.floorLight, 0.4f + 0.3f * big);
            g.c = Mix(g.c, s.floorDark, Smooth(0.6f, 0.9f, n) * 0.2f);
            float grain = Tex::PNoise(u, v, 64, seed + 2);
            g.c = Mul(g.c, 0.95f + 0.08f * grain);
            g.h = 0.9f * ripple + 3 * big;
            return g;
        }
        case Theme::Grass: {
            // Continuous ground repeats every cell: keep its variation fine-grained so the repeat
            // does not show as a pattern across the board.
            float big = Tex::PFractal(u, v, 4, 3, seed);
            float patch = Tex::PFractal(u, v, 6, 3, seed + 1);
            // Turns the noise by 45 degrees to get slanted blades. A step of one tile in u or v
            // changes both p and q by exactly one whole unit, so noise that repeats every unit
            // still joins at the edges.
            float p = u + v, q = u - v;
            float blades = Tex::PNoise(p + 0.5f, q, 20, seed + 2);
            float blades2 = Tex::PNoise(p + 0.25f, q + 0.3f, 12, seed + 3);
            GroundSample g;
            g.c = Mix(s.floorDark, s.floorMid, 0.55f + 0.25f * big);
            g.c = Mix(g.c, s.floorLight, Smooth(0.6f, 0.85f, patch) * 0.3f);
            float b = 0.6f * blades + 0.4f * blades2;
            float fine = Tex::PFractal(u, v, 12, 3, seed + 5);
            g.c = Mul(g.c, 0.86f + 0.16f * b + 0.12f * (fine - 0.5f));
            g.h = 1.6f * b + 1.0f * big + 1.5f * fine;
            return g;
        }
        case Theme::Snow: {
            float big = Tex::PFractal(u, v, 3, 3, seed);
            float n = Tex::PFractal(u, v, 6, 3, seed + 1);
            GroundSample g;
            g.c = Mix(s.floorMid, s.floorLight, 0.3f + 0.5f * big);
            g.c = Mix(g.c, s.floorDark, Smooth(0.55f, 0.85f, n) * 0.45f);
            float sparkle = Tex::PNoise(u, v, 96, seed + 4);
            // Only the top of the noise range sparkles, and it starts from zero strength at the
            // threshold: 0.97 gives 0.04 * 12 = 0.48 of the way to white.
            if (sparkle > 0.93f) g.c = Mix(g.c, {1, 1, 1, 1}, (sparkle - 0.93f) * 12);
            g.h = 7 * big + 1.5f * n;
            return g;
        }
        case Theme::Ash: {
            float big = Tex::PFractal(u, v, 3, 3, seed);
            float n = Tex::PFractal(u, v, 8, 3, seed + 1);
            Tex::Cells c = Tex::PVoronoi(u, v, 3, seed + 2, 0.9f);
            float crack = 1 - Smooth(0.0f, 0.012f, c.f2 - c.f1);
            GroundSample g;
            g.c = Mix(s.floorDark, s.floorMid, 0.3f + 0.6f * big);
            g.c = Mix(g.c, s.floorLight, Smooth(0.6f, 0.85f, n) * 0.5f);
            float cinder = Tex::PNoise(u, v, 80, seed + 3);
            if (cinder > 0.9f) g.c = Mix(g.c, s.floorLight, (cinder - 0.9f) * 8);
            // Broad noise switches the cracks on in patches, so they fade in and out instead of
            // outlining each cell. Colour and height both use this factor and must keep doing so
            // to stay aligned.
            float crackOn = Smooth(0.45f, 0.6f, Tex::PFractal(u, v, 3, 2, seed + 5));
            g.c = Mix(g.c, Mul(s.stoneDark, 0.8f), crack * 0.45f * crackOn);
            g.h = 2 * big + 1.2f * n - 1.2f * crack * crackOn;
            return g;
        }
    }
    // Reached only by a theme value with no case above.
    return {};
}

// ---------------------------------------------------------------- wear

enum class Wear {
    // Marks an empty slot in a recipe; applying it leaves the sample as it was.
    None,
    Crack,
    Drift,
    Moss,
    Rubble,
    Bones,
    Stain,
    Puddle,
    Lava,
    Runes,
    Carving,
    Broken,
    Tufts,
    Flowers,
    Pebbles,
    Prints,
    IcePatch,
    Frost,
    Embers,
    Scorch,
    Leaves,
    Roots,
    Sulfur,
    Eggs,
    Web,
    Slime,
    Mushrooms,
    Relayout,
    Skull
};

// Up to two layers, applied a first and then b on top of the result. The order matters: with
// relayout first, a drift lies on the new slabs, while the reverse would replace the drift along
// with the floor. Naming one wear twice is useful, since the second layer gets another seed and
// lands elsewhere.
struct Recipe {
    Wear a = Wear::None, b = Wear::None;
};

// Twenty-three worn looks per level (floor pictures 2 to 24).
std::array<Recipe, 23> RecipesOf(Theme t) {
    using W = Wear;
    // Position decides the floor number: entry 0 is floor 2, so the fourth sandstone entry, drift
    // then crack, is floor 5. Reordering or inserting entries changes the look of existing floor
    // numbers. A list shorter than 23 still compiles and leaves plain floors at its end; a longer
    // one does not compile.
    switch (t) {
        case Theme::Sandstone:
            return {{{W::Drift},
                     {W::Crack},
                     {W::Relayout},
                     {W::Drift, W::Crack},
                     {W::Carving},
                     {W::Rubble},
                     {W::Bones},
                     {W::Stain},
                     {W::Broken},
                     {W::Relayout, W::Drift},
                     {W::Crack, W::Rubble},
                     {W::Relayout, W::Pebbles},
                     {W::Carving, W::Drift},
                     {W::Relayout, W::Crack},
                     {W::Skull},
                     {W::Pebbles},
                     {W::Relayout, W::Relayout},
                     {W::Broken, W::Drift},
                     {W::Stain, W::Crack},
                     {W::Relayout, W::Stain},
                     {W::Runes},
                     {W::Stain},
                     {W::Crack, W::Crack}}};
        case Theme::Crypt:
            return {{{W::Moss},
                     {W::Crack},
                     {W::Puddle},
                     {W::Moss, W::Crack},
                     {W::Bones},
                     {W::Rubble},
                     {W::Stain},
                     {W::Roots},
                     {W::Skull},
                     {W::Moss, W::Tufts},
                     {W::Broken},
                     {W::Puddle, W::Moss},
                     {W::Web},
                     {W::Crack, W::Rubble},
                     {W::Mushrooms},
                     {W::Moss, W::Bones},
                     {W::Stain, W::Crack},
                     {W::Tufts},
                     {W::Runes},
                     {W::Moss, W::Moss},
                     {W::Roots, W::Moss},
                     {W::Bones, W::Skull},
                     {W::Pebbles}}};
        case Theme::Ice:
            return {{{W::Drift},
                     {W::IcePatch},
                     {W::Crack},
                     {W::Frost},
                     {W::Drift, W::Frost},
                     {W::Rubble},
                     {W::IcePatch, W::Crack},
                     {W::Bones},
                     {W::Drift, W::Rubble},
                     {W::Frost, W::Crack},
                     {W::Pebbles},
                     {W::Prints},
                     {W::Drift, W::Drift},
                     {W::IcePatch, W::Frost},
                     {W::Skull},
                     {W::Broken},
                     {W::Stain},
                     {W::Drift, W::Prints},
                     {W::Runes},
                     {W::Frost, W::Rubble},
                     {W::IcePatch, W::Drift},
                     {W::Crack, W::Crack},
                     {W::Bones, W::Drift}}};
        case Theme::Basalt:
            return {{{W::Lava},
                     {W::Crack},
                     {W::Drift},
                     {W::Scorch},
                     {W::Embers},
                     {W::Lava, W::Embers},
                     {W::Rubble},
                     {W::Bones},
                     {W::Sulfur},
                     {W::Lava, W::Scorch},
                     {W::Skull},
                     {W::Broken},
                     {W::Drift, W::Embers},
                     {W::Runes},
                     {W::Crack, W::Embers},
                     {W::Lava, W::Lava},
                     {W::Scorch, W::Bones},
                     {W::Pebbles},
                     {W::Sulfur, W::Crack},
                     {W::Lava, W::Rubble},
                     {W::Drift, W::Crack},
                     {W::Stain},
                     {W::Embers, W::Embers}}};
        case Theme::Ruins:
            return {{{W::Moss},
                     {W::Crack},
                     {W::Roots},
                     {W::Runes},
                     {W::Moss, W::Crack},
                     {W::Rubble},
                     {W::Tufts},
                     {W::Broken},
                     {W::Leaves},
                     {W::Moss, W::Tufts},
                     {W::Puddle},
                     {W::Bones},
                     {W::Relayout},
                     {W::Runes, W::Moss},
                     {W::Roots, W::Leaves},
                     {W::Stain},
                     {W::Flowers},
                     {W::Crack, W::Rubble},
                     {W::Skull},
                     {W::Mushrooms},
                     {W::Moss, W::Moss},
                     {W::Broken, W::Tufts},
                     {W::Web}}};
        case Theme::Hive:
            return {{{W::Slime},           {W::Eggs},          {W::Web},
                     {W::Crack},           {W::Bones},         {W::Slime, W::Eggs},
                     {W::Stain},           {W::Web, W::Bones}, {W::Rubble},
                     {W::Skull},           {W::Eggs, W::Eggs}, {W::Slime, W::Web},
                     {W::Roots},           {W::Puddle},        {W::Mushrooms},
                     {W::Crack, W::Slime}, {W::Eggs, W::Web},  {W::Broken},
                     {W::Bones, W::Slime}, {W::Runes},         {W::Pebbles},
                     {W::Stain, W::Eggs},  {W::Web, W::Web}}};
        case Theme::Sand:
            return {{{W::Pebbles},
                     {W::Tufts},
                     {W::Prints},
                     {W::Drift},
                     {W::Rubble},
                     {W::Bones},
                     {W::Stain},
                     {W::Crack},
                     {W::Pebbles, W::Tufts},
                     {W::Skull},
                     {W::Prints, W::Pebbles},
                     {W::Drift, W::Tufts},
                     {W::Broken},
                     {W::Rubble, W::Pebbles},
                     {W::Tufts, W::Tufts},
                     {W::Scorch},
                     {W::Leaves},
                     {W::Drift, W::Drift},
                     {W::Bones, W::Pebbles},
                     {W::Prints, W::Prints},
                     {W::Crack, W::Stain},
                     {W::Mushrooms},
                     {W::Pebbles, W::Pebbles}}};
        case Theme::Grass:
            return {{{W::Flowers},
                     {W::Tufts},
                     {W::Pebbles},
                     {W::Stain},
                     {W::Mushrooms},
                     {W::Leaves},
                     {W::Flowers, W::Tufts},
                     {W::Rubble},
                     {W::Moss, W::Tufts},
                     {W::Prints},
                     {W::Moss},
                     {W::Roots},
                     {W::Flowers, W::Flowers},
                     {W::Stain, W::Pebbles},
                     {W::Tufts, W::Tufts},
                     {W::Leaves, W::Flowers},
                     {W::Flowers, W::Leaves},
                     {W::Mushrooms, W::Tufts},
                     {W::Drift},
                     {W::Pebbles, W::Flowers},
                     {W::Moss, W::Flowers},
                     {W::Tufts, W::Flowers},
                     {W::Flowers, W::Pebbles}}};
        case Theme::Snow:
            return {{{W::Prints},
                     {W::IcePatch},
                     {W::Pebbles},
                     {W::Drift},
                     {W::Tufts},
                     {W::Rubble},
                     {W::Frost},
                     {W::Prints, W::Drift},
                     {W::IcePatch, W::Crack},
                     {W::Bones},
                     {W::Stain},
                     {W::Pebbles, W::Tufts},
                     {W::Leaves},
                     {W::Drift, W::Drift},
                     {W::Rubble, W::Frost},
                     {W::Prints, W::Prints},
                     {W::Skull},
                     {W::IcePatch, W::Frost},
                     {W::Roots},
                     {W::Tufts, W::Drift},
                     {W::Broken},
                     {W::Pebbles, W::Pebbles},
                     {W::Crack}}};
        case Theme::Ash:
            return {{{W::Embers},
                     {W::Lava},
                     {W::Pebbles},
                     {W::Scorch},
                     {W::Sulfur},
                     {W::Rubble},
                     {W::Bones},
                     {W::Crack},
                     {W::Embers, W::Pebbles},
                     {W::Drift},
                     {W::Skull},
                     {W::Lava, W::Embers},
                     {W::Stain},
                     {W::Scorch, W::Embers},
                     {W::Sulfur, W::Pebbles},
                     {W::Broken},
                     {W::Prints},
                     {W::Rubble, W::Embers},
                     {W::Tufts},
                     {W::Lava, W::Scorch},
                     {W::Drift, W::Pebbles},
                     {W::Bones, W::Scorch},
                     {W::Sulfur, W::Sulfur}}};
    }
    return {};
}

// The bases of these four themes never use the grout colour, so cracks, stains and holes on them
// take the dark floor colour instead. Scorch marks are also weaker on them.
bool Outdoors(Theme t) {
    return t == Theme::Sand || t == Theme::Grass || t == Theme::Snow || t == Theme::Ash;
}

// A random wandering line, as polyline points, inside the wear area.
struct Path {
    // The first n entries are points, joined by n - 1 segments; the rest stay zero and must not be
    // read as part of the line.
    std::array<float, 24> x{}, y{};
    int n = 0;
};
Path Wander(uint32_t seed, int segments, float step, float cx, float cy) {
    Path p;
    float a = R(seed, 1) * 2 * kPi;
    float x = cx, y = cy;
    // One more point than segments, up to 12 points, so asking for more than 11 segments gives no
    // longer line.
    p.n = std::min(segments + 1, 12);
    for (int k = 0; k < p.n; ++k) {
        p.x[static_cast<size_t>(k)] = x;
        p.y[static_cast<size_t>(k)] = y;
        // The heading turns by at most 0.8 radians a step, so the line bends without doubling back
        // sharply. The point was stored before this move, which makes the first one exactly (cx,
        // cy).
        a += (R(seed, 10u + static_cast<uint32_t>(k)) - 0.5f) * 1.6f;
        // Keeps later points within 0.38 of the centre, inside the 0.415 where wear has full
        // strength. A path that hits the limit slides along it.
        x = std::clamp(x + std::cos(a) * step, -0.38f, 0.38f);
        y = std::clamp(y + std::sin(a) * step, -0.38f, 0.38f);
    }
    return p;
}
float PathDist(const Path& p, float u, float v, float* along = nullptr) {
    float best = 1e9f, where = 0;
    for (int k = 0; k + 1 < p.n; ++k) {
        float t;
        auto i = static_cast<size_t>(k);
        float d = Seg(u, v, p.x[i], p.y[i], p.x[i + 1], p.y[i + 1], &t);
        // Position along the whole line, from 0 at the first point to 1 at the last, counted in
        // segments: with 7 points, halfway along the fourth segment gives (3 + 0.5) / 6, about
        // 0.58. Callers use it to vary the width. A path of fewer than two points has no segment,
        // so the distance stays at 1e9 and nothing is drawn.
        if (d < best) best = d, where = (k + t) / static_cast<float>(p.n - 1);
    }
    if (along) *along = where;
    return best;
}

// A blob of noisy outline around (cx, cy) with radius r: 1 inside, 0 outside.
float Blob(float u, float v, float cx, float cy, float r, uint32_t seed, float soft = 0.04f) {
    float d = std::hypot(u - cx, v - cy);
    // Noise moves the outline in or out in proportion to the radius. With r = 0.2, a noise value
    // of 0.7 adds 0.2 * 0.2 * 0.9 = 0.036 to the distance, which pulls the edge in to about 0.164
    // there.
    float wob = Tex::PFractal(u, v, 6, 3, seed) - 0.5f;
    return 1 - Smooth(r - soft, r + soft, d + wob * r * 0.9f);
}

// A small stone centred at (cx, cy) of radius r: raises the ground and tints it.
void Stone(GroundSample& g, float u, float v, float cx, float cy, float r, const Rgba& col, float height) {
    // Distance in units of the stone's radius, so 1 is the rim. Stretching v makes the stone
    // slightly flatter than a circle.
    float d = std::hypot(u - cx, (v - cy) * 1.15f) / r;
    // Contact shadow toward the back right, away from the light.
    float ds = std::hypot(u - cx - r * 0.35f, v - cy + r * 0.1f) / (r * 1.25f);
    // The shadow is drawn only outside the rim. It is darkest, at 0.7, in its own centre and fades
    // back to full brightness at its border.
    if (ds < 1 && d >= 1) g.c = Mul(g.c, 0.7f + 0.3f * ds);
    if (d >= 1) return;
    float dome = std::sqrt(1 - d * d);
    g.c = Mix(g.c, col, Smooth(1.0f, 0.8f, d));
    // Takes the higher of ground and stone instead of adding, so overlapping stones do not pile up
    // and raised ground is never lowered.
    g.h = std::max(g.h, height * dome);
}

void Bone(GroundSample& g, float u, float v, float ax, float ay, float bx, float by, const Rgba& col) {
    float t;
    float d = Seg(u, v, ax, ay, bx, by, &t);
    float w = 0.011f;
    float knob = std::min(std::hypot(u - ax, v - ay), std::hypot(u - bx, v - by));
    // Joins a shaft and two round ends into one scaled distance with its outline at 1. The shaft
    // is 0.011 wide to each side; an end reaches 0.004 + 0.0187, about 0.023, so it stands out as
    // a knob. Values from 1 to 1.6 form the dark outline.
    float dn = std::min(d / w, (knob - 0.004f) / (w * 1.7f));
    if (dn < 1.6f && dn >= 1) g.c = Mul(g.c, 0.78f);
    if (dn >= 1) return;
    g.c = Mix(g.c, col, 1);
    g.h = std::max(g.h, 2.5f * std::sqrt(1 - std::min(dn * dn, 1.f)));
}

void SkullAt(GroundSample& g, float u, float v, float cx, float cy, float r, const Rgba& col) {
    // Seen from above and the front: a round cranium, two dark sockets toward the viewer.
    float d = std::hypot(u - cx, v - cy) / r;
    float ds = std::hypot(u - cx - r * 0.45f, v - cy + r * 0.1f) / (r * 1.2f);
    if (d >= 1 && ds < 1) g.c = Mul(g.c, 0.65f + 0.35f * ds);
    // The jaw is a second disc, offset down and to the left. Dividing by 0.6 and testing against
    // 0.7 gives it a radius of 0.42 r. Where it extends beyond the cranium it gets a fixed low
    // dome of 0.3.
    float jaw = std::hypot((u - (cx - r * 0.55f)) / 0.6f, (v - (cy + r * 0.55f)) / 0.6f) / r;
    if (d < 1 || jaw < 0.7f) {
        float dome = d < 1 ? std::sqrt(1 - d * d) : 0.3f;
        g.c = Mix(g.c, Mul(col, 0.85f + 0.2f * dome), 1);
        g.h = std::max(g.h, 5 * dome);
        // The sockets are carved after the skull's height is set, otherwise the maximum above
        // would fill them in again. Being inside this branch, they cannot mark the ground beside
        // the skull.
        for (int e = 0; e < 2; ++e) {
            float ex = cx - r * 0.45f + (e ? r * 0.25f : -r * 0.05f), ey = cy + r * (e ? 0.05f : 0.35f);
            float de = std::hypot(u - ex, v - ey) / (r * 0.22f);
            if (de < 1) g.c = Mix(g.c, {0.08f, 0.06f, 0.05f, 1}, Smooth(1, 0.6f, de)), g.h -= 1.5f * (1 - de);
        }
    }
}

// Draws one wear layer into the copy o and blends it over g at the end by the edge mask. Each case
// must change o and leave g alone, since writing to g directly would bypass the mask and break the
// join with the next tile. Where the mask is zero it returns early, so the sample there keeps the
// exact base values.
void ApplyWear(const Style& s, Wear w, uint32_t seed, float u, float v, GroundSample& g) {
    float m = WearMask(u, v);
    if (m <= 0) return;
    // The centre stays within 0.18 of the middle and the size starts at 0.14 and reaches at most
    // 0.28. Numbers 2, 3 and 4 of the seed are taken for this, so the cases use others for their
    // own choices.
    float cx = (R(seed, 2) - 0.5f) * 0.36f, cy = (R(seed, 3) - 0.5f) * 0.36f;
    float size = 0.14f + 0.14f * R(seed, 4);
    GroundSample o = g;  // the worn result, blended in by the mask
    bool out = Outdoors(s.theme);
    switch (w) {
        case Wear::None:
            return;
        case Wear::Crack: {
            Path p = Wander(seed, 6, 0.09f, cx, cy);
            float along;
            float d = PathDist(p, u, v, &along);
            // The crack is widest halfway along, at 0.0096, and narrows to 0.0056 at both ends.
            float width = 0.008f * (1.2f - std::fabs(along - 0.5f));
            // The side crack starts at the middle one of the seven points, so it always touches
            // the main crack; a main path of fewer than four points would break that. Multiplying
            // its distance by 1.4 draws it thinner.
            Path br = Wander(seed + 91, 3, 0.06f, p.x[3], p.y[3]);
            d = std::min(d, PathDist(br, u, v) * 1.4f);
            float line = 1 - Smooth(width * 0.4f, width + 0.004f, d);
            float rim = 1 - Smooth(width, width + 0.014f, d);
            Rgba dark = Mul(out ? s.floorDark : s.grout, 0.6f);
            // On ice a crack shows pale instead of dark.
            if (s.theme == Theme::Ice) dark = Mix(s.floorLight, {1, 1, 1, 1}, 0.5f);
            // The soft darker rim goes down first, so that the crack line covers its middle.
            o.c = Mix(o.c, Mul(o.c, 0.8f), rim * 0.6f);
            o.c = Mix(o.c, dark, line);
            o.h -= 2.5f * line;
            break;
        }
        case Wear::Drift: {
            float b = Blob(u, v, cx, cy, size * 1.4f, seed + 1, 0.08f);
            // The wave is brought into the range 0 to 1. It needs no whole number of waves per
            // tile, because the mask hides the drift before the edge.
            float ripple =
                std::sin((u * 3 + v * 2) * 14 + R(seed, 5) * 6 + 4 * Tex::PNoise(u, v, 6, seed)) * 0.5f +
                0.5f;
            Rgba dc = s.accent;
            if (s.theme == Theme::Basalt || s.theme == Theme::Ash) dc = Mix(s.floorLight, s.accent, 0.5f);
            if (s.theme == Theme::Grass) dc = Mix(s.floorDark, {0.35f, 0.28f, 0.18f, 1}, 0.7f);  // bare earth
            o.c = Mix(o.c, Mul(dc, 0.95f + 0.05f * ripple), b);
            o.h += 4 * b + 0.5f * ripple * b;
            break;
        }
        case Wear::Moss: {
            float b = Blob(u, v, cx, cy, size * 1.2f, seed + 1, 0.05f);
            float speck = Tex::PNoise(u + 0.5f, v + 0.5f, 40, seed + 2);
            Rgba mc = Mix(Mul(s.accent, 0.65f), s.accent, speck);
            if (s.theme == Theme::Grass) mc = Mix({0.2f, 0.35f, 0.12f, 1}, {0.35f, 0.5f, 0.18f, 1}, speck);
            o.c = Mix(o.c, mc, b * 0.9f);
            o.h += 1.5f * b * speck;
            break;
        }
        case Wear::Rubble: {
            // R * 5 is cut to a whole number, so 0.5 gives 3 + 2 = 5 stones. Their positions
            // spread with the wear's size, which keeps them in a heap around the centre.
            int n = 3 + static_cast<int>(R(seed, 6) * 5);
            for (int k = 0; k < n; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float sx = cx + (R(seed, 20 + kk) - 0.5f) * size * 2.2f,
                      sy = cy + (R(seed, 40 + kk) - 0.5f) * size * 2.2f;
                float r = 0.018f + 0.03f * R(seed, 60 + kk);
                Rgba col = Mix(s.stoneDark, s.stoneLight, 0.3f + 0.6f * R(seed, 80 + kk));
                // Height grows with radius: 0.02 gives 4.5 and 0.04 gives 9, so larger stones
                // stand up in proportion.
                Stone(o, u, v, sx, sy, r, col, 9 * r / 0.04f);
            }
            break;
        }
        case Wear::Pebbles: {
            // The properties are numbered 20 apart, which leaves room for 20 pebbles. A higher
            // count would make the position of one pebble depend on the same numbers as that of
            // another.
            int n = 6 + static_cast<int>(R(seed, 6) * 8);
            for (int k = 0; k < n; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float sx = (R(seed, 20 + kk) - 0.5f) * 0.7f, sy = (R(seed, 40 + kk) - 0.5f) * 0.7f;
                float r = 0.008f + 0.012f * R(seed, 60 + kk);
                Rgba col = Mix(s.stoneDark, s.floorLight, R(seed, 80 + kk));
                Stone(o, u, v, sx, sy, r, col, 3);
            }
            break;
        }
        case Wear::Bones: {
            Rgba bc = Rgba::Hex(0xd8cfb8);
            for (int k = 0; k < 3; ++k) {
                auto kk = static_cast<uint32_t>(k);
                // Half a turn covers every direction, since a bone looks the same from both ends,
                // and l is half its length. The number ranges at 30, 33, 36 and 39 hold exactly
                // three bones; a fourth would take its angle from the number that sets the first
                // one's length.
                float a = R(seed, 30 + kk) * kPi, l = 0.06f + 0.06f * R(seed, 33 + kk);
                float bx = cx + (R(seed, 36 + kk) - 0.5f) * 0.2f, by = cy + (R(seed, 39 + kk) - 0.5f) * 0.2f;
                Bone(o, u, v, bx - std::cos(a) * l, by - std::sin(a) * l, bx + std::cos(a) * l,
                     by + std::sin(a) * l, bc);
            }
            break;
        }
        case Wear::Skull: {
            SkullAt(o, u, v, cx, cy, 0.06f, Rgba::Hex(0xe0d8c4));
            Bone(o, u, v, cx + 0.06f, cy + 0.1f, cx + 0.16f, cy + 0.02f, Rgba::Hex(0xd0c6ae));
            break;
        }
        case Wear::Stain: {
            float b = Blob(u, v, cx, cy, size, seed + 1, 0.06f);
            Rgba sc = out ? Mul(s.floorDark, 0.7f) : Mul(s.grout, 0.8f);
            if (s.theme == Theme::Hive) sc = Rgba::Hex(0x3a4a10);
            if (s.theme == Theme::Crypt) sc = Rgba::Hex(0x3a2420);
            o.c = Mix(o.c, sc, b * 0.55f);
            break;
        }
        case Wear::Puddle: {
            float b = Blob(u, v, cx, cy, size * 0.8f, seed + 1, 0.02f);
            Rgba wc = s.theme == Theme::Hive ? Rgba::Hex(0x4a6a18) : Rgba::Hex(0x4a6478);
            // A bright band along the diagonal, placed relative to the puddle's centre. It falls
            // to zero 1/14, about 0.07, from its middle, and squaring it sharpens the peak.
            float sheen = std::pow(Clamp01(1 - std::fabs((u - v) - (cx - cy) - size * 0.3f) * 14), 2.f);
            Rgba water = Mix(Rgba::Mix(o.c, wc, 0.7f), {0.85f, 0.92f, 1, 1}, sheen * 0.6f);
            o.c = Mix(o.c, water, b * 0.8f);
            // Pulls the height toward one level instead of adding to it, so the joints and grain
            // under the water flatten out.
            o.h = Lerp(o.h, -1.f, b);
            o.emit = std::max(o.emit, b * sheen * 0.3f);
            break;
        }
        case Wear::Lava: {
            Path p = Wander(seed, 7, 0.085f, cx, cy);
            float along;
            float d = PathDist(p, u, v, &along);
            // The stream is 0.024 wide in the middle and 0.012 at the ends. The dark crust is
            // painted before the hot core so that it remains only along the sides.
            float width = 0.012f + 0.012f * (1 - std::fabs(along - 0.5f) * 2);
            float core = 1 - Smooth(width * 0.3f, width, d);
            float crust = 1 - Smooth(width, width + 0.03f, d);
            o.c = Mix(o.c, Mul(s.stoneDark, 0.6f), crust * 0.8f);
            Rgba hot = Mix(s.glow, {1, 0.9f, 0.4f, 1}, core * 0.6f);
            o.c = Mix(o.c, hot, core);
            // Glow takes the strongest source and never a sum, here and in the other glowing
            // wears, so overlapping layers do not grow brighter than the brightest of them.
            o.emit = std::max(o.emit, core);
            float halo = 1 - Smooth(0.0f, 0.06f, d);
            o.c = Mix(o.c, s.glow, halo * 0.25f);
            o.emit = std::max(o.emit, halo * 0.25f);
            o.h -= 2 * core;
            break;
        }
        case Wear::Runes: {
            // The centre moves by at most 0.09 and the outer ring has radius 0.17, so the whole
            // circle stays clear of the edge fade.
            float d = std::hypot(u - cx * 0.5f, v - cy * 0.5f);
            float ring = 1 - Smooth(0.004f, 0.01f, std::fabs(d - 0.17f));
            float ring2 = 1 - Smooth(0.003f, 0.008f, std::fabs(d - 0.13f));
            float ang = std::atan2(v - cy * 0.5f, u - cx * 0.5f);
            float glyph = 0;
            if (d > 0.13f && d < 0.17f) {
                // Splits the band between the rings into 12 sectors. Adding 12 keeps the value
                // positive, because fmod of a negative angle would give a negative fraction. An
                // angle of 45 degrees gives 13.5, the middle of its sector, and k = 7.
                float cell = std::fmod(ang / (2 * kPi) * 12 + 12, 1.f);
                float k = std::floor((ang / (2 * kPi) + 0.5f) * 12);
                // The sector's hash picks a stroke pointing outward through its middle or an arc
                // at radius 0.15. The factor 25 scales the arc's distance so that both fit the
                // thresholds on the next step.
                float gx = Noise::Hash01(static_cast<uint32_t>(k), seed) > 0.5f ? std::fabs(cell - 0.5f)
                                                                                : std::fabs(d - 0.15f) * 25;
                glyph = 1 - Smooth(0.06f, 0.12f, gx);
            }
            float r = std::max(ring, std::max(ring2, glyph));
            Rgba rc = s.theme == Theme::Ruins || s.theme == Theme::Crypt ? s.glow
                      : s.theme == Theme::Hive                           ? s.glow
                                                                         : Mix(s.glow, {1, 1, 1, 1}, 0.2f);
            float halo = 1 - Smooth(0.0f, 0.05f, std::fabs(d - 0.15f));
            o.c = Mix(o.c, rc, std::max(r, halo * 0.25f));
            o.emit = std::max(o.emit, std::max(r * 0.9f, halo * 0.2f));
            break;
        }
        case Wear::Carving: {
            // Rows of engraved signs in a panel, as on the pyramid's walls.
            float pu = u - cx * 0.5f, pv = v - cy * 0.5f;
            if (std::fabs(pu) < 0.2f && std::fabs(pv) < 0.13f) {
                float border = std::min(0.2f - std::fabs(pu), 0.13f - std::fabs(pv));
                // The panel of 0.4 by 0.26 holds 8 columns and 4 rows. The test above keeps both
                // sums positive, which the remainders and the casts to unsigned rely on. Inside a
                // cell, lx and ly run from -0.5 to 0.5.
                float row = std::floor((pv + 0.13f) / 0.065f), col = std::floor((pu + 0.2f) / 0.05f);
                float lx = std::fmod(pu + 0.2f, 0.05f) / 0.05f - 0.5f,
                      ly = std::fmod(pv + 0.13f, 0.065f) / 0.065f - 0.5f;
                uint32_t k = Noise::Hash(static_cast<uint32_t>(row), static_cast<uint32_t>(col), seed);
                float sign = 1;
                // Each case sets the distance to the strokes of one sign in cell units: a ring, a
                // cross with a raised bar, a slanted line, or a bar with a dot. Values below about
                // 0.06 are cut at full depth.
                switch (k % 4) {
                    case 0:
                        sign = std::fabs(std::hypot(lx, ly) - 0.3f);
                        break;
                    case 1:
                        sign = std::min(std::fabs(lx), std::fabs(ly + 0.25f));
                        break;
                    case 2:
                        sign = std::fabs(lx + ly * 0.6f);
                        break;
                    default:
                        sign = std::min(std::fabs(ly), std::hypot(lx, ly + 0.3f) - 0.05f);
                        break;
                }
                // The second factor ends the strokes before the frame; without it the lines that
                // span a whole cell would run into the border.
                float groove = (1 - Smooth(0.06f, 0.14f, sign)) * Smooth(0.01f, 0.02f, border);
                float frame = 1 - Smooth(0.004f, 0.01f, border);
                o.c = Mix(o.c, Mul(o.c, 0.6f), std::max(groove, frame));
                o.h -= 1.5f * std::max(groove, frame);
            }
            break;
        }
        case Wear::Broken: {
            float b = Blob(u, v, cx, cy, size, seed + 1, 0.012f);
            Rgba hole = Mul(out ? s.floorDark : s.grout, 0.7f);
            o.c = Mix(o.c, hole, b * 0.85f);
            // The pit is sunk before the fragments are placed. Stones raise the height to their
            // own level, so digging afterwards would pull them down with the floor.
            o.h -= 4 * b;
            for (int k = 0; k < 4; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float sx = cx + (R(seed, 20 + kk) - 0.5f) * size, sy = cy + (R(seed, 40 + kk) - 0.5f) * size;
                Stone(o, u, v, sx, sy, 0.02f + 0.02f * R(seed, 60 + kk), Mix(s.floorMid, s.floorLight, 0.5f),
                      2);
            }
            break;
        }
        case Wear::Tufts: {
            Rgba gc = s.theme == Theme::Sand || s.theme == Theme::Ash ? Rgba::Hex(0x9a8a48)
                      : s.theme == Theme::Snow                        ? Rgba::Hex(0x8a8a60)
                                                                      : Rgba::Hex(0x5a8a2a);
            if (s.theme == Theme::Grass) gc = Rgba::Hex(0x86b848);
            for (int k = 0; k < 4; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float tx = (R(seed, 20 + kk) - 0.5f) * 0.6f, ty = (R(seed, 40 + kk) - 0.5f) * 0.6f;
                float d = std::hypot(u - tx, v - ty);
                // This is the radius where the blades have faded out completely. Skipping points
                // beyond it also keeps 1 - d / 0.07 from going negative below.
                if (d > 0.07f) continue;
                // Blades radiate from the tuft's root.
                float a = std::atan2(v - ty, u - tx);
                // The sine is zero in 14 directions around the root, and each of those becomes a
                // blade. The random phase turns every tuft differently.
                float blade = std::fabs(std::sin(a * 7 + R(seed, 60 + kk) * 6));
                float on = (1 - Smooth(0.2f, 0.5f, blade)) * (1 - Smooth(0.04f, 0.07f, d));
                o.c = Mix(o.c, Mul(gc, 0.75f + 0.5f * (1 - d / 0.07f)), on);
                o.h += 3 * on * (1 - d / 0.07f);
                if (d < 0.02f) o.c = Mix(o.c, Mul(gc, 0.5f), 0.5f);
            }
            break;
        }
        case Wear::Flowers: {
            const Rgba petals[4] = {Rgba::Hex(0xf0e060), Rgba::Hex(0xf4f4f0), Rgba::Hex(0xd05a8a),
                                    Rgba::Hex(0x7a7af0)};
            // Chosen from the seed alone, so all flowers of one layer share a colour.
            Rgba pc = petals[Noise::Hash(seed, 5) % 4];
            for (int k = 0; k < 7; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float fx = cx + (R(seed, 20 + kk) - 0.5f) * 0.4f, fy = cy + (R(seed, 40 + kk) - 0.5f) * 0.4f;
                float d = std::hypot(u - fx, v - fy);
                float a = std::atan2(v - fy, u - fx);
                // Five petals: the outline swings between 0.0056 and 0.014 from the centre. The
                // yellow heart of 0.004 is smaller than the narrowest point, so it is always
                // surrounded by petal.
                float petal = 0.014f * (0.7f + 0.3f * std::cos(a * 5));
                if (d < petal) {
                    o.c = d < 0.004f ? Rgba::Hex(0xe0a020) : pc;
                    o.h += 2;
                } else if (d < petal + 0.008f) {
                    o.c = Mul(o.c, 0.8f);
                }
            }
            break;
        }
        case Wear::Prints: {
            float a = R(seed, 7) * kPi;
            float dx = std::cos(a), dy = std::sin(a);
            for (int k = -3; k <= 3; ++k) {
                // Odd and even steps fall on opposite sides of the walking line, which passes
                // through the middle of the tile. The low bit also works for the negative steps.
                float side = (k & 1) ? 1.f : -1.f;
                float px = dx * k * 0.09f - dy * side * 0.03f, py = dy * k * 0.09f + dx * side * 0.03f;
                // Turns the point into the print's own axes, along and across the walk, so a
                // simple ellipse test gives a print that points in the walking direction.
                float lu = (u - px) * dx + (v - py) * dy, lv = -(u - px) * dy + (v - py) * dx;
                float d = std::hypot(lu / 0.026f, lv / 0.014f);
                if (d < 1) {
                    float k2 = Inner(px, py) > 0.06f ? 1.f : 0.f;
                    o.c = Mix(o.c, Mul(o.c, 0.78f), k2 * Smooth(1, 0.7f, d));
                    o.h -= 1.5f * k2 * (1 - d);
                }
            }
            break;
        }
        case Wear::IcePatch: {
            float b = Blob(u, v, cx, cy, size * 1.1f, seed + 1, 0.015f);
            float sheen = std::pow(Clamp01(1 - std::fabs((u - v) - (cx - cy) + size * 0.3f) * 10), 2.f);
            Rgba ic = Mix(Rgba::Hex(0x8fc8e8), {1, 1, 1, 1}, sheen * 0.7f);
            o.c = Mix(o.c, ic, b * 0.8f);
            // Levels the ground as the puddle does, but to a height above zero, so the ice lies on
            // top of the floor.
            o.h = Lerp(o.h, 1.f, b);
            o.emit = std::max(o.emit, b * sheen * 0.25f);
            break;
        }
        case Wear::Frost: {
            float n = Tex::PFractal(u, v, 10, 3, seed);
            float b = Blob(u, v, cx, cy, size * 1.4f, seed + 1, 0.1f);
            // A narrow noise range is stretched to full contrast, which breaks the patch into
            // feathery pieces. Only colour changes, so the ground's relief stays visible.
            float feather = Smooth(0.5f, 0.62f, n);
            o.c = Mix(o.c, Rgba::Hex(0xf4fbff), b * feather * 0.85f);
            break;
        }
        case Wear::Embers: {
            for (int k = 0; k < 9; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float ex = (R(seed, 20 + kk) - 0.5f) * 0.65f, ey = (R(seed, 40 + kk) - 0.5f) * 0.65f;
                float d = std::hypot(u - ex, v - ey);
                float r = 0.006f + 0.008f * R(seed, 60 + kk);
                float core = 1 - Smooth(r * 0.5f, r, d);
                // The halo reaches four times the ember's radius, at most 0.056, and is weaker
                // than the core in both colour and glow.
                float halo = 1 - Smooth(r, r * 4, d);
                o.c = Mix(o.c, s.glow, std::max(core, halo * 0.35f));
                o.emit = std::max(o.emit, std::max(core, halo * 0.3f));
            }
            break;
        }
        case Wear::Scorch: {
            float d = std::hypot(u - cx, v - cy);
            float n = Tex::PFractal(u, v, 8, 3, seed);
            // Full up to 0.4 of the size and gone by 1.5 times: for a size of 0.2 that is 0.08 and
            // 0.3. The noise shifts the distance by a small fixed amount, so the border is ragged
            // but soft.
            float b = 1 - Smooth(size * 0.4f, size * 1.5f, d + (n - 0.5f) * 0.1f);
            o.c = Mix(o.c, Mul(o.c, 0.25f), b * (Outdoors(s.theme) ? 0.45f : 0.7f));
            break;
        }
        case Wear::Leaves: {
            for (int k = 0; k < 8; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float lx = (R(seed, 20 + kk) - 0.5f) * 0.65f, ly = (R(seed, 40 + kk) - 0.5f) * 0.65f;
                float a = R(seed, 60 + kk) * kPi;
                float lu = (u - lx) * std::cos(a) + (v - ly) * std::sin(a);
                float lv = -(u - lx) * std::sin(a) + (v - ly) * std::cos(a);
                float d = std::hypot(lu / 0.022f, lv / 0.01f);
                if (d < 1) {
                    Rgba lc = Mix(Rgba::Hex(0xa06a20), Rgba::Hex(0x6a7a20), R(seed, 80 + kk));
                    // Replaces the colour outright, so a later leaf covers an earlier one. The
                    // darker line along its length is the midrib.
                    o.c = Mix(lc, Mul(lc, 0.7f), std::fabs(lv) < 0.0015f ? 1.f : 0.f);
                    o.h += 1;
                }
            }
            break;
        }
        case Wear::Roots: {
            for (int k = 0; k < 2; ++k) {
                // Both roots start at the same centre with different seeds, so they read as one
                // root that forks.
                Path p = Wander(seed + static_cast<uint32_t>(k) * 17, 8, 0.07f, cx, cy);
                float along;
                float d = PathDist(p, u, v, &along);
                // Tapers from 0.012 at the shared start to 0.0036 at the tip.
                float width = 0.012f * (1 - along * 0.7f);
                float on = 1 - Smooth(width * 0.6f, width, d);
                Rgba rc = s.theme == Theme::Hive ? Rgba::Hex(0x6a5a2a) : Rgba::Hex(0x4a3a22);
                if (s.theme == Theme::Ruins || s.theme == Theme::Grass) rc = Rgba::Hex(0x3f5a24);
                float sh = 1 - Smooth(width, width * 2.2f, d);
                o.c = Mix(o.c, Mul(o.c, 0.7f), sh * 0.5f);
                o.c = Mix(o.c, rc, on);
                o.h += 3 * on;
            }
            break;
        }
        case Wear::Sulfur: {
            float b = Blob(u, v, cx, cy, size * 0.7f, seed + 1, 0.04f);
            float n = Tex::PNoise(u + 0.5f, v + 0.5f, 30, seed);
            o.c = Mix(o.c, Mix(Rgba::Hex(0x9a8a30), Rgba::Hex(0xc8b850), n), b * 0.6f);
            o.h += 1.5f * b * n;
            break;
        }
        case Wear::Eggs: {
            for (int k = 0; k < 5; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float ex = cx + (R(seed, 20 + kk) - 0.5f) * 0.16f,
                      ey = cy + (R(seed, 40 + kk) - 0.5f) * 0.16f;
                // Stretching u by 1.3 makes the egg 0.052 by 0.04 in half-width. The distance is
                // scaled so that the shell ends at 1, which keeps the square root below valid.
                float d = std::hypot((u - ex) / 1.3f, v - ey) / 0.04f;
                float ds = std::hypot((u - ex - 0.02f) / 1.3f, v - ey + 0.01f) / 0.05f;
                if (d >= 1 && ds < 1) o.c = Mul(o.c, 0.6f + 0.4f * ds);
                if (d < 1) {
                    float dome = std::sqrt(1 - d * d);
                    o.c = Mix(Rgba::Hex(0xc8c890), Rgba::Hex(0xf0f0d0), dome);
                    o.h = std::max(o.h, 9 * dome);
                    float glint = std::hypot(u - ex + 0.012f, v - ey - 0.01f) / 0.01f;
                    if (glint < 1) o.c = Mix(o.c, {1, 1, 1, 1}, (1 - glint) * 0.8f);
                }
            }
            break;
        }
        case Wear::Web: {
            float d = std::hypot(u - cx, v - cy);
            float a = std::atan2(v - cy, u - cx);
            // The sine is zero in 8 directions, giving 8 threads. Further down it is multiplied by
            // the distance from the centre, because an angle alone would make the threads widen
            // outward. The rings repeat about every 0.035.
            float spokes = std::fabs(std::sin(a * 4 + R(seed, 9) * 3));
            float rings = std::fabs(std::sin(d * 90));
            float fade = 1 - Smooth(0.1f, 0.26f, d);
            float line = std::max(1 - Smooth(0.0f, 0.05f, spokes * d * 10), 1 - Smooth(0.0f, 0.15f, rings));
            o.c = Mix(o.c, Rgba::Hex(0xe8e8e0), line * fade * 0.6f);
            break;
        }
        case Wear::Slime: {
            float b = Blob(u, v, cx, cy, size, seed + 1, 0.025f);
            float sheen = std::pow(Clamp01(1 - std::fabs((u - v) - (cx - cy) + size * 0.3f) * 9), 2.f);
            Rgba sc = Mix(Rgba::Hex(0x6a9a20), Rgba::Hex(0xd8ff80), sheen);
            o.c = Mix(o.c, sc, b * 0.85f);
            o.h = Lerp(o.h, 1.5f, b);
            // The whole blob glows a little and the bright band adds more, unlike water and ice,
            // where only the band does.
            o.emit = std::max(o.emit, b * (0.2f + 0.3f * sheen));
            break;
        }
        case Wear::Mushrooms: {
            Rgba cap = s.theme == Theme::Hive    ? Rgba::Hex(0xb0d050)
                       : s.theme == Theme::Crypt ? Rgba::Hex(0x9ab0a0)
                       : s.theme == Theme::Ruins ? Rgba::Hex(0x9a70d0)
                                                 : Rgba::Hex(0xb04030);
            for (int k = 0; k < 5; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float mx = cx + (R(seed, 20 + kk) - 0.5f) * 0.2f, my = cy + (R(seed, 40 + kk) - 0.5f) * 0.2f;
                float r = 0.014f + 0.014f * R(seed, 60 + kk);
                Stone(o, u, v, mx, my, r, cap, 6);
                // The spot has radius 0.3 r and its centre lies about 0.36 r from the cap's, so it
                // stays on the cap.
                float spot = std::hypot(u - mx + r * 0.3f, v - my - r * 0.2f) / (r * 0.3f);
                if (spot < 1 && s.theme != Theme::Crypt) o.c = Mix(o.c, {1, 1, 0.9f, 1}, 0.7f);
                if (s.theme == Theme::Ruins || s.theme == Theme::Hive)
                    o.emit = std::max(o.emit, std::hypot(u - mx, v - my) < r ? 0.5f : 0.f);
            }
            break;
        }
        case Wear::Relayout: {
            // A different slab pattern (dungeons with laid floors only).
            if (s.theme == Theme::Sandstone || s.theme == Theme::Ruins) {
                // Yields layout 1, 2 or 3. The new slabs replace everything drawn so far,
                // including earlier wear and the tile's tint. Their edges need no care, since the
                // mask brings back the base before the border. For other themes o remains equal to
                // g and the blend below changes nothing.
                int layout = 1 + static_cast<int>(Noise::Hash(seed, 1) % 3);
                GroundSample alt = Slabs(s, u, v, layout, 0.012f, s.seed * 31u + seed);
                if (s.theme == Theme::Ruins) alt.c = Mix(alt.c, s.stoneDark, 0.15f);
                o = alt;
            }
            break;
        }
    }
    g.c = Mix(g.c, o.c, m);
    g.h = Lerp(g.h, o.h, m);
    g.emit = Lerp(g.emit, o.emit, m);
}
}  // namespace

// The plain floor, the same result that Floor gives for indices 0 and 1.
GroundSample Base(const Style& s, float u, float v) {
    return BaseOf(s, u, v);
}

GroundSample Floor(const Style& s, int index, float u, float v) {
    GroundSample g = BaseOf(s, u, v);
    // Any index outside 2 to 24 gives the plain floor. The check has to come before the table
    // lookup, where index - 2 is converted to an unsigned type and must fall within 0 to 22.
    if (index <= 1 || index > 24) return g;
    Recipe r = RecipesOf(s.theme)[static_cast<size_t>(index - 2)];
    // Each floor number gets its own seed, so two numbers that share a recipe still place their
    // wear differently.
    uint32_t seed = Noise::Hash(s.seed, static_cast<uint32_t>(index));
    // Worn tiles are also a shade apart from the plain one, so repeats read less.
    float tint = (Noise::Hash01(seed, 99) - 0.5f) * 0.08f;
    float m = WearMask(u, v);
    // At most 4 percent lighter or darker. Scaling by the mask leaves the border at the base
    // colour, so a tinted tile does not show a seam beside a plain one.
    g.c = Mul(g.c, 1 + tint * m);
    ApplyWear(s, r.a, seed, u, v, g);
    // The offset is far larger than the small ones added inside ApplyWear, so the second layer
    // does not repeat the random choices of the first.
    ApplyWear(s, r.b, seed + 5000, u, v, g);
    return g;
}

// Roads have no edge mask, so each pattern here has to repeat by itself over the tile, which is
// why frequencies and cell counts are whole numbers.
GroundSample Road(const Style& s, float u, float v) {
    const uint32_t seed = s.seed * 57u + 3;
    GroundSample g;
    switch (s.theme) {
        case Theme::Grass:
        case Theme::Snow: {
            // Trodden earth or snow with a few stones pressed in.
            float n = Tex::PFractal(u, v, 4, 4, seed);
            // Zero along slanted lines, six to a tile in each direction, and those lines are
            // darkened as ruts. The noise makes them waver.
            float ruts = std::fabs(std::sin(2 * kPi * (u + v) * 3 + 2 * n));
            g.c = Mix(s.roadDark, s.roadLight, 0.3f + 0.6f * n);
            g.c = Rgba::Mix(g.c, Mul(s.roadDark, 0.85f), (1 - Smooth(0.0f, 0.3f, ruts)) * 0.4f);
            g.h = 2 * n;
            Tex::Cells c = Tex::PVoronoi(u, v, 6, seed + 1, 0.9f);
            // Only cells whose id ends in three zero bits carry a stone, about one in eight if ids
            // are evenly spread. The radius test also keeps d below 1 for the square root.
            if ((c.id & 7) == 0 && c.f1 < 0.035f) {
                float d = c.f1 / 0.035f;
                g.c = Mix(g.c, Mix(s.stoneDark, s.stoneLight, 0.5f), Smooth(1, 0.7f, d));
                g.h += 3 * std::sqrt(1 - d * d);
            }
            return g;
        }
        default: {
            // Cobbles or pavers.
            int n = s.theme == Theme::Sand || s.theme == Theme::Sandstone ? 4 : 6;
            float jit = s.theme == Theme::Sand || s.theme == Theme::Sandstone ? 0.35f : 0.8f;
            Tex::Cells c = Tex::PVoronoi(u, v, n, seed, jit);
            float edge = c.f2 - c.f1;
            float pick = static_cast<float>(c.id & 0xFFFF) / 65535.f;
            float grain = Tex::PFractal(u, v, 8, 3, seed + 2);
            Rgba stone = Mix(s.roadDark, s.roadLight, 0.25f + 0.6f * pick);
            stone = Mul(stone, 0.88f + 0.2f * grain);
            Rgba joint = Mul(s.roadDark, 0.55f);
            if (s.theme == Theme::Basalt || s.theme == Theme::Ash) joint = Mix(joint, s.glow, 0.25f);
            g.c = Mix(joint, stone, Smooth(0.006f, 0.02f, edge));
            // The height keeps rising to 0.06 from the joint while the colour is already all stone
            // at 0.02, so each stone looks rounded instead of flat.
            float dome = Smooth(0.0f, 0.06f, edge);
            g.h = 4 * dome + grain;
            // The light is confined to the innermost 0.01 of the joint, half the width of its
            // colour change, so the stones themselves do not glow.
            if (s.theme == Theme::Basalt || s.theme == Theme::Ash)
                g.emit = (1 - Smooth(0.0f, 0.01f, edge)) * 0.35f;
            return g;
        }
    }
}
}  // namespace Ground
