// The blacksmith: a stocky, bald and bearded man in a leather apron, beating a glowing bar on the
// anvil in front of him; the tongs in his far hand hold it. One blow per loop, sparks on impact.
#include <cmath>

#include "Halo.h"
#include "TownFolk.h"

namespace TownFolk {
namespace {
using ArtKit::Add;
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Lerp;
using ArtKit::Light;
using ArtKit::Polar;

const Rgba kIron = Hex(0x4a4e58), kWood = Hex(0x7a5028), kLeather = Hex(0x6b4424);
const Rgba kShirt = Hex(0xb8a47e), kBeard = Hex(0x5a3018);
const Pt kBar{22, 30};  // middle of the hot bar's top, where the hammer lands

// Hammer hand, hammer angle (degrees, 0 forward) and the body's lean, frame by frame.
struct Key {
    Pt hand;
    float angle, lean;
};
constexpr Key kKeys[kBlacksmithFrames] = {
    {{9.5f, 36.6f}, -5, 2},  // impact
    {{10, 39}, 10, 1.5f},    // recoil
    {{10.5f, 38}, 4, 1},     // rest on the bar
    {{10.5f, 38.5f}, 5, 1},  //
    {{13, 45}, 45, 0},       // lift, the hammer kept clear of his face
    {{14, 50}, 75, -1},      // raised
    {{14, 51}, 85, -1.5f},   // top of the swing
    {{13, 44}, 30, 1.5f},    // coming down
};

void Anvil(const ArtKit::Pen& pen) {
    // Stump, seen a little from above.
    const Rgba stump = Hex(0x6a4426);
    pen.Poly({{14, -2}, {32, -2}, {32, 12}, {14, 12}}, stump);
    pen.Oval({23, -2}, 9, 3, stump);
    pen.Blob({23, 12}, 9, 3, Light(stump, 0.2f));
    pen.Seg({18, 0}, {18, 10}, 1, Dark(stump, 0.7f));
    pen.Seg({27, -1}, {27, 9}, 1, Dark(stump, 0.7f));
    // Foot, waist, the working block with its horn and heel.
    pen.Poly({{15, 12}, {31, 12}, {28, 16}, {18, 16}}, kIron);
    pen.Poly({{19, 16}, {27, 16}, {28, 22}, {18, 22}}, Dark(kIron, 0.85f));
    pen.Poly({{12, 22}, {34, 22}, {43, 26}, {34, 27.5f}, {12, 27.5f}, {11, 24.5f}}, kIron);
    // Top face in light, the horn's upper side catching it too.
    pen.Poly({{12, 27.5f}, {34, 27.5f}, {36, 29.5f}, {14, 29.5f}}, Hex(0x9aa0aa), false);
    pen.Seg({34, 27}, {42, 26}, 1, Hex(0x8a909a));
    pen.Seg({13, 24}, {33, 24}, 1, Dark(kIron, 0.7f));
}

void HotBar(const ArtKit::Pen& pen, int frame) {
    // Brightest just after a blow.
    const float heat = frame <= 1 ? 1.f : 0.8f;
    pen.Limb({16, 29.5f}, {27, 29.5f}, 2.6f, Hex(0xd85a18));
    pen.Seg({17, 29.8f}, {26.5f, 29.8f}, 1.2f, Rgba::Mix(Hex(0xff9a30), Hex(0xffe880), heat - 0.6f));
    const Pt c = pen.P({22, 30});
    DrawHalo(pen.c, c.x, c.y, 16, Hex(0xff7a20), 0.35f * heat);
}

void Tongs(const ArtKit::Pen& pen, Pt hand) {
    const Rgba t = Hex(0x2a2a30);
    pen.Seg(hand, {16.5f, 30.6f}, 1.3f, t);
    pen.Seg(Add(hand, {0, -1.2f}), {16.5f, 28.6f}, 1.3f, t);
}

void Hammer(const ArtKit::Pen& pen, Pt hand, float a) {
    pen.Limb(Polar(hand, -3, a), Polar(hand, 13, a), 2.5f, kWood);
    const Pt tip = Polar(hand, 13, a);
    const Pt up = Polar(tip, 5, a + 90), down = Polar(tip, 5, a - 90);
    pen.Poly({Polar(up, -3, a), Polar(up, 3, a), Polar(down, 3, a), Polar(down, -3, a)}, Hex(0x5a5e68));
    pen.Seg(Polar(up, 2.2f, a), Polar(down, 2.2f, a), 1, Hex(0x9aa0aa));
}

void Sparks(const ArtKit::Pen& pen, int frame) {
    if (frame > 1) return;
    const int n = frame == 0 ? 9 : 6;
    for (int k = 0; k < n; ++k) {
        const auto kk = static_cast<uint32_t>(k);
        const float angle = 15 + 150 * Noise::Hash01(71, kk);
        const float reach = (frame == 0 ? 5.f : 12.f) + 9 * Noise::Hash01(72, kk);
        const Pt at = Polar(kBar, reach, angle);
        const Rgba col =
            Rgba::Mix(Hex(0xffe080), Hex(0xff8a20), Noise::Hash01(73, kk)).WithAlpha(frame ? 0.7f : 1);
        if (frame == 0)
            pen.Seg(Polar(kBar, reach * 0.4f, angle), at, 1, col);
        else
            pen.Oval(at, 0.9f, 0.9f, col);
    }
    if (frame == 0) Glint(pen, Add(kBar, {0, 1}), 4, Hex(0xfff0b0));
}

void Head(const ArtKit::Pen& pen, const Figure& f) {
    const Rgba skin = Skin();
    const Pt c = f.head;
    pen.Limb(f.neck, Lerp(f.neck, c, 0.5f), 5, Dark(skin, 0.85f), false);
    pen.Blob(c, 7, 7.5f, skin);
    // A fringe of hair round the back, the crown bare and shining.
    pen.Poly({Add(c, {-7, -3}), Add(c, {-7.5f, 2}), Add(c, {-5, 3}), Add(c, {-3, -1}), Add(c, {-4, -5})},
             kBeard, false);
    pen.Oval(Add(c, {-1, 5}), 2.2f, 1.2f, Light(skin, 0.5f));
    pen.Blob(Add(c, {-3, 0}), 1.6f, 2.2f, Dark(skin, 0.9f));
    Face(pen, c, skin);
    pen.Seg(Add(c, {-0.8f, 3}), Add(c, {1.2f, 2.6f}), 1.3f, kBeard);
    pen.Seg(Add(c, {2.6f, 2.6f}), Add(c, {4.8f, 3}), 1.3f, kBeard);
    pen.Blob(Add(c, {5.5f, -0.5f}), 1.6f, 1.4f, Dark(skin, 0.92f), false);
    // Full beard from the cheeks over the chin and down the chest, under a moustache.
    pen.Poly({Add(c, {-3, -2}), Add(c, {-1, -2.5f}), Add(c, {3, -4.5f}), Add(c, {7, -3}), Add(c, {6.5f, -8}),
              Add(c, {2.5f, -13}), Add(c, {-1, -10}), Add(c, {-3, -6})},
             kBeard);
    pen.Seg(Add(c, {1.5f, -2.6f}), Add(c, {6.5f, -2.4f}), 1.7f, Light(kBeard, 0.15f));
}
}  // namespace

void DrawBlacksmith(const ArtKit::Pen& pen, int frame) {
    const Key& k = kKeys[frame % kBlacksmithFrames];
    Build b;
    b.hipY = 26, b.torso = 24, b.bulk = 1.3f, b.forearm = 10.5f;
    const float breath = std::sin(2 * ArtKit::kPi * static_cast<float>(frame) / kBlacksmithFrames);
    Figure f = Stand(b, breath, k.lean);
    ReachF(f, b, k.hand);
    ReachB(f, b, {13, 33});

    Shadow(pen, {2, 1}, 15, 5);
    Shadow(pen, {24, -2}, 14, 4.5f);
    Legs(pen, f, Hex(0x4a3a2e), Hex(0x2e2016));
    // Far arm in a rolled sleeve, bare forearm.
    pen.Limb(f.shoulderB, f.elbowB, 5.5f, Dark(kShirt, 0.75f));
    pen.Limb(f.elbowB, f.handB, 5, Dark(Skin(), 0.8f));
    pen.Blob(f.handB, 2.6f, 2.6f, Dark(Skin(), 0.8f));
    // Torso, and the apron over it from the chest to below the knees.
    const Pt n = f.neck, h = f.hip;
    pen.Poly({Add(n, {-7, 0}), Add(n, {8, 0}), Add(h, {8, -1}), Add(h, {-6.5f, -1})}, kShirt);
    pen.Seg(Add(n, {-6, -2}), Add(h, {-5.5f, 1}), 2, Dark(kShirt, 0.85f));
    pen.Poly({Add(n, {-4, -4}), Add(n, {7, -4}), Add(h, {10.5f, -16}), Add(h, {-6.5f, -17})}, kLeather);
    pen.Seg(Add(n, {-1.5f, -4}), Add(n, {0, 1}), 1.4f, Dark(kLeather, 0.7f));
    pen.Seg(Add(n, {5.5f, -4}), Add(n, {4, 1}), 1.4f, Dark(kLeather, 0.7f));
    pen.Seg(Add(h, {-5.5f, 4}), Add(h, {9.5f, 4}), 1.6f, Dark(kLeather, 0.6f));
    pen.Poly({Add(h, {1, -3}), Add(h, {7, -3}), Add(h, {7.5f, -8}), Add(h, {1, -8})}, Dark(kLeather, 0.85f));
    pen.Seg(Add(n, {6, -6}), Add(h, {9, -15}), 1.2f, Light(kLeather, 0.15f));
    Head(pen, f);

    Anvil(pen);
    HotBar(pen, frame);
    Tongs(pen, f.handB);
    // Near arm with the hammer, in front of everything.
    pen.Limb(f.shoulderF, f.elbowF, 5.5f, kShirt);
    pen.Limb(f.elbowF, f.handF, 5.2f, Skin());
    Hammer(pen, f.handF, k.angle);
    pen.Blob(f.handF, 2.8f, 2.8f, Skin());
    Sparks(pen, frame % kBlacksmithFrames);
}

}  // namespace TownFolk
