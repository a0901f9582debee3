#pragma once
// A drawn decor piece: its picture, the frame that places the lattice in it, and its sidecar.
#include <functional>

#include "Canvas.h"
#include "Iso.h"
#include "Output.h"
#include "Sdf.h"
#include "Style.h"

struct Piece {
    Canvas canvas{1, 1};
    Iso::Frame frame;
    SpriteMeta meta;
};

// Sizes a picture for the traced region (the view box when given, else the solids) and traces it.
Piece Shoot(const Sdf::Scene& scene, const Sdf::MaterialFn& mat, const Sdf::Options& opt, int pad = 2);

// The camp levels' edge pieces (cliffs, rims and their corners), drawn in CampEdges.cpp.
bool IsCampLevel(int level);
Piece CampWall(const Style& st, int index);
Piece CampCorner(const Style& st, int index);
