// Road pictures "Road00" .. "Road15" of each level. Picture n joins the neighbours named by the road
// pass: A (i - 1, j) lower left, B (i, j - 1) upper left, C (i + 1, j) upper right, E (i, j + 1)
// lower right. The path's centre line runs from the cell centre to the middle of each joined edge
// and its outline follows noise that repeats every cell, so two road cells meet exactly.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "Ground.h"
#include "Output.h"
#include "Parallel.h"
#include "Style.h"
#include "Tex.h"

namespace {
enum : int { A = 1, B = 2, C = 4, E = 8 };
constexpr std::array<int, 16> kLinks = {
    A | B | C | E, A | C,     B | E,     C | E,         A | E, A | B, B | C, A | C | E,
    A | B | E,     A | B | C, B | C | E, A | B | C | E, C,     E,     A,     B};

float SegDist(float u, float v, float bu, float bv) {
    // Segment from the cell centre to (bu, bv), carried a little past the edge into the overlap.
    float l2 = bu * bu + bv * bv;
    float t = std::clamp((u * bu + v * bv) / l2, 0.f, 1.2f);
    return std::hypot(u - bu * t, v - bv * t);
}

GroundSample RoadAt(const Style& s, int links, float u, float v) {
    float d = 1e9f;
    auto add = [&](float bu, float bv) {
        float e = SegDist(u, v, bu, bv);
        d = d > 1e8f ? e : Sdf::SmoothMin(d, e, 0.1f);
    };
    if (links & A) add(-0.5f, 0);
    if (links & B) add(0, -0.5f);
    if (links & C) add(0.5f, 0);
    if (links & E) add(0, 0.5f);
    const uint32_t seed = s.seed * 13u + 1;
    float wobble = (Tex::PFractal(u, v, 5, 2, seed) - 0.5f) * 0.05f;
    float half = (s.camp ? 0.25f : 0.21f) + wobble;
    GroundSample ground = Ground::Base(s, u, v);
    GroundSample road = Ground::Road(s, u, v);
    float inRoad = 1 - Smooth(half - 0.012f, half + 0.006f, d);
    float kerb = 1 - Smooth(half, half + 0.05f, d);
    GroundSample g = ground;
    // Worn margin: the ground darkens and flattens as it meets the path.
    g.c = Rgba::Mix(g.c, g.c.Scaled(0.8f), kerb * (1 - inRoad));
    if (s.theme == Theme::Grass) {
        float tuft = Tex::PNoise(u + 0.5f, v + 0.5f, 28, seed + 4);
        g.c = Rgba::Mix(g.c, Rgba::Hex(0x8ab850), kerb * (1 - inRoad) * Smooth(0.6f, 0.8f, tuft) * 0.8f);
    }
    g.c = Rgba::Mix(g.c, road.c, inRoad);
    g.h = Lerp(g.h, road.h - 1.5f, inRoad);
    g.emit = Lerp(g.emit, road.emit, inRoad);
    return g;
}
}  // namespace

ART_PAINTER("Decors/Roads") {
    ParallelFor(kLevels * 16, [&](int k) {
        int level = k / 16, index = k % 16;
        const Style& s = StyleOf(level);
        int links = kLinks[static_cast<size_t>(index)];
        Canvas c = Ground::Diamond([&](float u, float v) { return RoadAt(s, links, u, v); });
        char name[16];
        std::snprintf(name, sizeof name, "Road%02d", index);
        out.Png(std::string(LevelFolder(level)) + "/Roads/" + name, c);
    });
}
