#pragma once
// Shapes the standing decor is built from (pillars, statues, braziers, crystals, trees, rocks, urns),
// and the surface of every material for a level. Positions are lattice points of the piece's own
// cell; sizes are 3-D units unless named "hs" (screen pixels of height). Columns, buildings and the
// single decor pieces all draw through here.
#include <cstdint>

#include "Halo.h"
#include "Pieces.h"
#include "Sdf.h"
#include "Style.h"
#include "WallKit.h"

namespace Props {
// Screen pixels of height to 3-D units.
constexpr float Z(float hs) {
    return hs / Iso::kCos;
}

// Adds a solid given by its distance function inside a box around c.
void AddShape(Sdf::Scene& sc, V3 c, V3 reach, int mat, std::function<float(V3)> f);
void AddCapsule(Sdf::Scene& sc, V3 a, V3 b, float r, int mat);
// A box that narrows from halfBase to halfTop (x, y) between z0 and z1.
void AddTaper(Sdf::Scene& sc, V3 c, float halfBase, float halfTop, float z0, float z1, int mat);
// A rough rock, an ellipsoid carved by noise.
void AddRock(Sdf::Scene& sc, V3 c, V3 r, int mat, uint32_t seed, float rough = 0.35f);
void AddFlame(Sdf::Scene& sc, Halos& halos, V3 base, float size, const Rgba& glow);

// Whole props standing on the ground at lattice point (u, v).
void Pillar(Sdf::Scene& sc, const Style& st, float u, float v, float heightHs, float radius, bool square);
void Brazier(Sdf::Scene& sc, Halos& halos, const Style& st, float u, float v, float scale, const Rgba& fire);
void Crystals(Sdf::Scene& sc, Halos& halos, const Style& st, float u, float v, float scale, uint32_t seed);
void Statue(Sdf::Scene& sc, const Style& st, float u, float v, float scale, int kind);
void Pine(Sdf::Scene& sc, float u, float v, float scale, bool snow);
void Broadleaf(Sdf::Scene& sc, float u, float v, float scale, uint32_t seed);
void Palm(Sdf::Scene& sc, float u, float v, float scale, uint32_t seed);
void DeadTree(Sdf::Scene& sc, float u, float v, float scale, uint32_t seed);
void Urn(Sdf::Scene& sc, float u, float v, float scale, int mat);

// Extra materials of the props beyond WallKit's.
enum Mat : int {
    Plaster = 40,
    Thatch,
    Shingle,
    Snow,
    Hide,
    Stripes,
    Log,
    Bark,
    Frond,
    Obsidian,
    Chitin,
    Resin,
    Marble,
    Window,
    Door,
    Ice,
    Sand,
    Lava,
    Rope
};

// Surface of any material for a level (walls' Stone is rough rock here).
Sdf::Surface Surface(const Style& st, const Sdf::Hit& h);

// Trace a prop scene into a piece pivoted at lattice point (pu, pv) of the ground.
Piece ShootProp(const Sdf::Scene& sc, const Style& st, const Halos& halos, float pu, float pv,
                float groundReach = 0.9f, int ss = 2);
}  // namespace Props
