#pragma once
// Shared measures and helpers of the wall and corner pieces.
//
// Every wall piece is a run of masonry t thick standing on one edge of its floor cell, modelled as
// an endless run and cut to its own stretch of the edge, so that copies side by side continue one
// another (the masonry repeats once per cell). Upper walls (MurHG, MurHD, on the "Walls" layer
// behind the actors) are tall and show their face to the room; bottom walls (MurBG, MurBD, on
// "Roof" in front of the actors) are a low parapet with the floor slab's edge dropping away below
// it, low enough never to hide the hero standing on the next cell. The cut ends are chosen so that
// where two runs meet (far corners, protruding corners, the bottom corner) the nearer face wins, as
// it would in one solid; pillars (the corner pieces) close the joins between a tall and a low run.
#include <string>

#include "Iso.h"
#include "Sdf.h"
#include "Style.h"

namespace WallKit {
constexpr float kT = 0.16f;   // wall thickness, lattice units
constexpr float kHigh = 112;  // upper walls, screen pixels
constexpr float kLow = 30;    // bottom wall parapet
constexpr float kDrop = 46;   // floor slab edge seen below a bottom wall
constexpr float kPost = kHigh + 14;

// Materials of the pieces.
enum Mat : int {
    Stone = 0,
    Cap,
    Wood,
    Metal,
    Flame,
    Cloth,
    Accent,
    Glow,
    Bone,
    Dark,
    Occluder,
    Crystal,
    Gold,
    Earth,
    Leaf
};

// A wall's own frame in lattice units: s along the run, d out of its visible face (toward the
// viewer or the room), on the ground at the middle of the face.
struct Frame {
    float ou = 0, ov = 0, au = 1, av = 0, nu = 0, nv = 1;
    V3 At(float s, float d, float hs) const {
        return Iso::World(ou + au * s + nu * d, ov + av * s + nv * d, hs);
    }
    float S(float u, float v) const { return (u - ou) * au + (v - ov) * av; }
    float D(float u, float v) const { return (u - ou) * nu + (v - ov) * nv; }
    Sdf::Box3 Box(float s0, float s1, float d0, float d1, float h0, float h1) const;
};

void AddBox(Sdf::Scene& sc, const Frame& f, float s0, float s1, float d0, float d1, float h0, float h1,
            int mat, float round = 0);

// Ashlar, bricks, strata or ribs by theme, at a point of a face (s along, hs up) or of a top (u, v).
Rgba Masonry(const Style& st, float s, float hs, uint32_t salt);
Rgba TopStone(const Style& st, float u, float v);
// Surface of the common materials (everything but Stone) for a level.
Sdf::Surface Common(const Style& st, int mat, const Sdf::Hit& h);
}  // namespace WallKit
