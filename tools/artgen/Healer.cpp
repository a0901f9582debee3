// The healer: an old woman in a long cream robe and a green hooded mantle, a satchel of potions at
// her hip. Her far hand holds a tall staff whose green stone glows; the near one holds up a red
// potion that catches the light. The loop breathes, the stone pulses and motes rise from it.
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

const Rgba kRobe = Hex(0xe6dcc4), kMantle = Hex(0x3f8a5a), kBag = Hex(0x7a5030);
const Rgba kWood = Hex(0x7a5028), kStone = Hex(0x70f0a0);
const Pt kStaffTop{-10, 80};

void Staff(const ArtKit::Pen& pen, float pulse, float cycle) {
    pen.Limb({-10, 0}, kStaffTop, 2.6f, kWood);
    // A crook curling over the stone.
    pen.Limb(kStaffTop, Add(kStaffTop, {3, 4}), 2.4f, kWood);
    pen.Limb(Add(kStaffTop, {3, 4}), Add(kStaffTop, {7, 3}), 2.4f, kWood);
    pen.Limb(Add(kStaffTop, {7, 3}), Add(kStaffTop, {8, -1}), 2.2f, kWood);
    const Pt stone = Add(kStaffTop, {4, -2});
    pen.Blob(stone, 2.8f, 3.3f, Rgba::Mix(Hex(0x30b060), kStone, pulse));
    pen.Oval(Add(stone, {-0.8f, 1}), 1, 1, Light(kStone, 0.7f));
    const Pt c = pen.P(stone);
    DrawHalo(pen.c, c.x, c.y, 14, Hex(0x60ff90), 0.25f + 0.2f * pulse);
    // Motes drifting up from the stone, each on its own place in the loop.
    for (int k = 0; k < 4; ++k) {
        const auto kk = static_cast<uint32_t>(k);
        const float t = std::fmod(cycle + Noise::Hash01(91, kk), 1.f);
        const Pt at = Add(stone, {(Noise::Hash01(92, kk) - 0.5f) * 12 + 2 * std::sin(6 * t + k), 2 + 14 * t});
        pen.Oval(at, 1.2f, 1.2f, Hex(0xc8ffd8, 1 - t * 0.8f));
    }
}

void Satchel(const ArtKit::Pen& pen, Pt neck, Pt hip) {
    pen.Seg(Add(neck, {-5, -1}), Add(hip, {8, 3}), 1.8f, Dark(kBag, 0.8f));
    const Pt b = Add(hip, {7, -2});
    // Potion necks standing out of the bag.
    pen.Limb(Add(b, {-2.5f, 3}), Add(b, {-2.5f, 7}), 2.2f, Hex(0x3060d0));
    pen.Limb(Add(b, {1, 3}), Add(b, {1.5f, 8}), 2.2f, Hex(0xd03030));
    pen.Oval(Add(b, {1.5f, 8.5f}), 1.2f, 0.9f, Hex(0xa07848));
    pen.Poly({Add(b, {-5, 4}), Add(b, {5, 4}), Add(b, {5.5f, -5}), Add(b, {-4.5f, -5})}, kBag);
    pen.Poly({Add(b, {-5, 4}), Add(b, {5, 4}), Add(b, {5, 0}), Add(b, {-5, 0.5f})}, Dark(kBag, 0.85f), false);
    pen.Oval(Add(b, {0.5f, 0.5f}), 1, 1, Hex(0xd8b040));
}

void Potion(const ArtKit::Pen& pen, Pt hand, int frame) {
    const Pt c = Add(hand, {0.5f, 5.5f});
    pen.Blob(c, 4.2f, 4.2f, Hex(0xd8e8f0, 0.9f));
    pen.Oval(Add(c, {0, -0.7f}), 3.4f, 3, Hex(0xd02a2a));
    pen.Oval(Add(c, {-1.3f, 1.2f}), 1, 1, Hex(0xffffff, 0.8f));
    pen.Limb(Add(c, {0, 3.8f}), Add(c, {0, 6.2f}), 2.2f, Hex(0xd8e8f0, 0.9f));
    pen.Limb(Add(c, {0, 6.2f}), Add(c, {0, 7.6f}), 2.4f, Hex(0xa07848));
    // The glint goes round the flask.
    const float a = 2 * ArtKit::kPi * static_cast<float>(frame) / kHealerFrames;
    const float g = 0.5f + 0.5f * std::sin(a);
    Glint(pen, Add(c, {2.5f * std::cos(a), 2.5f * std::sin(a) + 1}), 1.5f + 1.5f * g,
          Hex(0xfff4f0, 0.5f + 0.5f * g));
}

void Head(const ArtKit::Pen& pen, const Figure& f) {
    const Rgba skin = Skin();
    const Pt c = f.head;
    pen.Limb(f.neck, Lerp(f.neck, c, 0.5f), 4, Dark(skin, 0.85f), false);
    // The hood's back falls behind the head; its rim frames the face.
    pen.Blob(Add(c, {-1.5f, 0.5f}), 8.5f, 9, Dark(kMantle, 0.85f));
    pen.Blob(c, 6.5f, 7, skin);
    pen.Poly({Add(c, {-1, 6.5f}), Add(c, {6, 5}), Add(c, {6.5f, 2.5f}), Add(c, {2, 3.5f}), Add(c, {-2, 2})},
             Hex(0xdcdcd8), false);
    Face(pen, c, skin);
    pen.Seg(Add(c, {-0.8f, 2.8f}), Add(c, {1.2f, 2.8f}), 0.9f, Hex(0xb0b0aa));
    pen.Seg(Add(c, {2.6f, 2.8f}), Add(c, {4.6f, 2.8f}), 0.9f, Hex(0xb0b0aa));
    pen.Poly({Add(c, {-9, -4}), Add(c, {-8.5f, 5}), Add(c, {-2, 9.5f}), Add(c, {5, 8}), Add(c, {7.5f, 5}),
              Add(c, {1, 7}), Add(c, {-4, 4}), Add(c, {-5, -5})},
             kMantle);
}
}  // namespace

void DrawHealer(const ArtKit::Pen& pen, int frame) {
    Build b;
    b.hipY = 27, b.torso = 22;
    const float cycle = static_cast<float>(frame) / kHealerFrames;
    const float breath = std::sin(2 * ArtKit::kPi * cycle);
    const float pulse = 0.5f + 0.5f * std::cos(2 * ArtKit::kPi * cycle);
    Figure f = Stand(b, breath, 1);
    ReachB(f, b, {-8.5f, 41 + 0.3f * breath}, false);
    ReachF(f, b, {11, 36 + 0.8f * breath});

    Shadow(pen, {0, 1}, 15, 5);
    Staff(pen, pulse, cycle);
    // Far arm in its wide sleeve, gripping the staff.
    pen.Limb(f.shoulderB, f.elbowB, 5.5f, Dark(kRobe, 0.75f));
    pen.Limb(f.elbowB, f.handB, 5.5f, Dark(kRobe, 0.75f));
    pen.Blob(f.handB, 2.5f, 2.5f, Dark(Skin(), 0.8f));
    // Sandalled feet under the hem.
    pen.Blob(Add(f.footB, {2, 0.5f}), 3.5f, 2, Dark(kBag, 0.7f));
    pen.Blob(Add(f.footF, {2.5f, 0.5f}), 3.8f, 2.1f, kBag);
    // The robe, falling wider to the ankles, its hem trimmed green.
    const Pt n = f.neck, h = f.hip;
    const std::vector<Pt> robe = {Add(n, {-7, 0}), Add(n, {7.5f, 0}), Add(h, {7.5f, -8}),
                                  {10, 3},         {-10, 3.5f},       Add(h, {-7, -8})};
    pen.Poly(robe, kRobe);
    pen.Seg({-9.6f, 4.5f}, {9.6f, 4}, 2, kMantle);
    pen.Seg(Add(n, {-6, -2}), {-8.5f, 5}, 2, Dark(kRobe, 0.85f));
    pen.Seg(Add(n, {3, -2}), {4, 5}, 1, Dark(kRobe, 0.9f));
    pen.Seg(Add(h, {-6.5f, 2}), Add(h, {7.5f, 2}), 2.4f, kMantle);
    // The mantle over the shoulders.
    pen.Poly({Add(n, {-8, 1}), Add(n, {8, 1}), Add(n, {8.5f, -6}), Add(n, {2, -9}), Add(n, {-8, -7})},
             kMantle);
    Satchel(pen, n, h);
    Head(pen, f);
    // Near arm holding the potion up.
    pen.Limb(f.shoulderF, f.elbowF, 5.5f, kRobe);
    pen.Limb(f.elbowF, f.handF, 5.5f, kRobe);
    pen.Blob(f.handF, 2.5f, 2.5f, Skin());
    Potion(pen, f.handF, frame);
}

}  // namespace TownFolk
