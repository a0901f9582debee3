#pragma once
// Soft light around flames, lava and crystals, laid over a piece after it is traced.
#include <vector>

#include "Canvas.h"
#include "Pieces.h"
#include "Vec3.h"

struct Halo {
    V3 at;              // 3-D point of the light
    float radius = 30;  // pixels
    Rgba color;
    float strength = 0.4f;
};
using Halos = std::vector<Halo>;

void DrawHalo(Canvas& c, float x, float y, float radius, const Rgba& color, float strength);
void DrawHalos(Piece& p, const Halos& halos);
