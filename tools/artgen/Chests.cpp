// Chests 0 to 4 (0 to 2 big, 3 and 4 small) with their closed and opening frames, the potions and
// the gold lying on the floor.
#include <cmath>
#include <string>

#include "ArtKit.h"

namespace {
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Light;

// A chest seen from the front-right, lid opening by `open` (0 closed, 1 open).
void Chest(Canvas& c, float s, Rgba wood, Rgba metal, float open, bool ornate) {
    // The pen's origin is the middle of the canvas, 10 pixels above its bottom edge. The sheet's
    // pivot of 10 / 72 marks the same height, so moving one means moving the other.
    ArtKit::Pen pen{c, static_cast<float>(c.Width()) / 2, static_cast<float>(c.Height()) - 10};
    const float w = 22 * s, d = 10 * s, h = 16 * s;
    // Body: front face, side face, and the inside once open.
    pen.Poly({{-w, 0}, {w * 0.4f, -d}, {w * 0.4f, h - d}, {-w, h}}, wood);
    pen.Poly({{w * 0.4f, -d}, {w, 2}, {w, h + 2}, {w * 0.4f, h - d}}, Dark(wood, 0.75f));
    pen.Seg({-w, h * 0.5f}, {w * 0.4f, h * 0.5f - d}, 2.5f * s, metal);
    // Painted before the lid, so the lid covers whatever part of the dark interior it still
    // overlaps.
    if (open > 0)
        pen.Poly({{-w + 2, h}, {w * 0.4f, h - d}, {w - 1, h + 2}, {-w * 0.2f, h + d * 0.7f}}, Hex(0x2a1608));
    // The lid swings back about its rear edge.
    const float lift = open * 14 * s;
    // The first three corners stay on the body while the last two rise by lift and drift sideways
    // by a fifth of it. At s = 1.2 the lift runs 0, 5.6, 11.2, 16.8 over the four frames.
    pen.Poly({{-w, h},
              {w * 0.4f, h - d},
              {w, h + 2},
              {-w * 0.3f + lift * 0.2f, h + d + lift},
              {-w + lift * 0.2f, h + 6 * s + lift}},
             Light(wood, 0.1f));
    // The lower end stays on the body and the upper end follows the lid at 0.3 of its lift, so the
    // clasp stretches from 4 pixels when closed to about 9 at s = 1.2.
    pen.Seg({-w * 0.2f, h - 3}, {-w * 0.2f, h + 4 - 3 + lift * 0.3f}, 3 * s, metal);
    if (ornate) {
        pen.Blob({-w * 0.25f, h * 0.45f}, 3 * s, 3 * s, Hex(0xffe060));
        // With openness 0, 1/3, 2/3 and 1, the gold shows in the last two frames only.
        if (open > 0.5f) pen.Oval({0, h + 3}, 8 * s, 3 * s, Hex(0xffe060, 0.8f));
    }
}

void Potion(Canvas& c, Rgba liquid) {
    ArtKit::Pen pen{c, 16, 30};
    // Painted back to front: glass, liquid inside it, highlight, neck, then stopper. Reordering
    // would let the glass veil the liquid.
    pen.Blob({0, 9}, 9, 9, Hex(0xd8e8f0, 0.6f));
    pen.Oval({0, 7}, 7.5f, 6.5f, liquid);
    pen.Oval({-3, 11}, 2, 2, Hex(0xffffff, 0.7f));
    pen.Limb({0, 16}, {0, 22}, 5, Hex(0xd8e8f0, 0.7f));
    pen.Limb({0, 22}, {0, 25}, 5, Hex(0x8a5a30));
}
}  // namespace

ART_PAINTER("actors/chests") {
    struct Kind {
        float s;
        uint32_t wood, metal;
        bool ornate;
    };
    const Kind kinds[5] = {{1.2f, 0x8a5228, 0x707880, false},
                           {1.25f, 0x6a3a1a, 0xc8a040, true},
                           {1.3f, 0x4a2a50, 0xd0d0e0, true},
                           {0.85f, 0x9a6a38, 0x606870, false},
                           {0.85f, 0x7a4a2a, 0x808890, false}};
    for (int n = 0; n < 5; ++n) {
        ArtKit::Sheet sheet(80, 72, 0.5f, 10.f / 72);
        ArtKit::Clip closed{"Close", {}, 1, true, {}}, opening{"Open", {}, 10, false, {}};
        for (int f = 0; f < 4; ++f) {
            Canvas c(80, 72);
            c.Fill({0, 0, 0, 0});
            Chest(c, kinds[n].s, Hex(kinds[n].wood), Hex(kinds[n].metal), static_cast<float>(f) / 3,
                  kinds[n].ornate);
            const int id = sheet.Add(std::move(c));
            // Frame 0 serves both clips under one id, so the opening starts from exactly the
            // resting picture.
            if (f == 0) closed.frames.push_back(id);
            opening.frames.push_back(id);
        }
        // The same path goes to the sheet and to its controller; the two must agree for the
        // animation to find its frames.
        const std::string path = "Art/Game/Chest" + std::to_string(n);
        sheet.Write(out, path);
        out.Text("Animation/Game/Chest" + std::to_string(n) + ".anim.json",
                 ArtKit::Controller(path, "Close", {closed, opening}));
    }
    const std::pair<const char*, uint32_t> potions[] = {{"PotionLife", 0xe02020},
                                                        {"PotionMana", 0x2050e0},
                                                        {"PotionCarac", 0x30c040},
                                                        {"PotionMagic", 0xa040e0},
                                                        {"PotionReset", 0xe0e0e0}};
    for (auto [name, col] : potions) {
        Canvas c(32, 32);
        c.Fill({0, 0, 0, 0});
        Potion(c, Hex(col));
        SpriteMeta m;
        // Matches the pen origin in Potion, 2 pixels above the bottom of a 32-pixel canvas.
        m.pivotY = 2.f / 32;
        out.Png(std::string("Art/Game/") + name, c, m);
    }
    Canvas gold(36, 28);
    gold.Fill({0, 0, 0, 0});
    ArtKit::Pen pen{gold, 18, 24};
    const float coins[][2] = {{-8, 0}, {6, 1}, {-1, 2}, {-4, 6}, {4, 6}, {0, 10}};
    // The list runs from the bottom coins to the top one. Each shine is painted with its coin, so
    // later coins cover the shine of those beneath.
    for (auto& q : coins) {
        pen.Blob({q[0], q[1] + 2}, 6, 3, Hex(0xe8b830));
        pen.Oval({q[0] - 1, q[1] + 3}, 2.5f, 1, Hex(0xfff0a0));
    }
    SpriteMeta m;
    m.pivotY = 4.f / 28;
    out.Png("Art/Game/Gold", gold, m);
}
