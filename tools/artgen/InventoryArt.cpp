// The inventory screen's own pictures (its frame, cells and buttons are the shared interface art).
//   Art/UI/InventoryFigure  300 x 470  the hero's shadowed outline behind the six slots
//   Art/UI/Star             64 x 64    the favourite mark, gold
//   Art/UI/StarEmpty        64 x 64    the same star, hollow
#include <cmath>
#include <vector>

#include "ArtKit.h"

namespace {
using ArtKit::Hex;

std::vector<Pt> StarPoints(float r1, float r2) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = 3.14159265f * (0.5f + static_cast<float>(i) / 5);
        const float r = i % 2 ? r2 : r1;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}
}  // namespace

ART_PAINTER("ui/inventory") {
    Canvas figure(300, 470);
    figure.Fill({0, 0, 0, 0});
    ArtKit::Pen pen{figure, 150, 235};
    const Rgba shade = Hex(0x3a4a70, 0.45f);
    pen.Blob({0, 170}, 38, 44, shade, false);                                // head
    pen.Poly({{-70, 120}, {70, 120}, {58, -40}, {-58, -40}}, shade, false);  // body
    pen.Limb({-78, 110}, {-112, -10}, 26, shade, false);                     // arms
    pen.Limb({78, 110}, {112, -10}, 26, shade, false);
    pen.Limb({-28, -40}, {-34, -200}, 34, shade, false);  // legs
    pen.Limb({28, -40}, {34, -200}, 34, shade, false);
    out.Png("Art/UI/InventoryFigure", figure);

    Canvas star(64, 64);
    star.Fill({0, 0, 0, 0});
    ArtKit::Pen s{star, 32, 32};
    s.Poly(StarPoints(28, 12), Hex(0xffd040));
    out.Png("Art/UI/Star", star);
    Canvas hollow(64, 64);
    hollow.Fill({0, 0, 0, 0});
    ArtKit::Pen h{hollow, 32, 32};
    h.Poly(StarPoints(28, 12), Hex(0x8a7a50));
    h.Poly(StarPoints(20, 8.5f), Hex(0x181c28), false);
    out.Png("Art/UI/StarEmpty", hollow);
}
