// The soldier: a guard in mail under the camp's blue tabard, a plumed nasal helmet, a kite shield on
// his far arm and a tall spear, its butt on the ground, in his near hand. The loop breathes and the
// spear's pennant and the plume stir.
#include <cmath>

#include "TownFolk.h"

namespace TownFolk {
namespace {
using ArtKit::Add;
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Lerp;
using ArtKit::Light;

const Rgba kSteel = Hex(0xa8b0ba), kMail = Hex(0x8d939c), kTabard = Hex(0x2f54b8), kGold = Hex(0xe0b840);
const Rgba kRed = Hex(0xc02828), kWood = Hex(0x7a5028);
const Pt kButt{14, 0}, kTop{12, 80};

void Shield(const ArtKit::Pen& pen, Pt hand) {
    const Pt c = Add(hand, {-3, 1});
    const std::vector<Pt> kite = {Add(c, {-7, 9}), Add(c, {7, 9}), Add(c, {6.5f, -3}), Add(c, {0, -13}),
                                  Add(c, {-6.5f, -3})};
    pen.Poly(kite, kSteel);
    std::vector<Pt> inner;
    for (const Pt& q : kite) inner.push_back(Lerp(c, q, 0.8f));
    pen.Poly(inner, Dark(kTabard, 0.9f), false);
    pen.Seg(Add(c, {0, 7}), Add(c, {0, -9}), 1.8f, kGold);
    pen.Seg(Add(c, {-5, 3}), Add(c, {5, 3}), 1.8f, kGold);
}

void Spear(const ArtKit::Pen& pen, float wave) {
    pen.Limb(kButt, kTop, 2.2f, kWood);
    pen.Blob(Add(kButt, {0, 1}), 1.6f, 1.6f, Dark(kSteel, 0.7f), false);
    // Leaf-shaped head, and a pennant tied under it.
    const Pt base = Add(kTop, {0, -1});
    pen.Poly({Add(base, {-2.2f, 2}), Add(base, {-0.6f, 12}), Add(base, {1.6f, 2}), Add(base, {0.3f, 0})},
             kSteel);
    pen.Seg(Add(base, {-0.4f, 2}), Add(base, {-0.5f, 9}), 0.7f, Light(kSteel, 0.5f));
    pen.Limb(Add(base, {-1.5f, 0}), Add(base, {1.5f, 0}), 1.6f, kGold);
    const Pt p0 = Add(base, {-0.4f, -2}), p1 = Add(base, {-0.8f, -9});
    pen.Poly(
        {p0, Add(p0, {-11, 1.5f + wave}), Add(p0, {-7, -3 - wave * 0.5f}), Add(p1, {-12, -1 + wave}), p1},
        kRed);
}

void Head(const ArtKit::Pen& pen, const Figure& f, float sway) {
    const Rgba skin = Skin();
    const Pt c = f.head;
    pen.Limb(f.neck, Lerp(f.neck, c, 0.5f), 4.5f, Dark(skin, 0.85f), false);
    pen.Blob(c, 7, 7.5f, skin);
    Face(pen, c, skin);
    pen.Seg(Add(c, {-1, -1.8f}), Add(c, {4, -1.8f}), 1, Hex(0x6a3a1c));
    // Plume first, so the helmet's crest holds it.
    pen.Poly({Add(c, {-1, 8}), Add(c, {2, 9}), Add(c, {-4 + sway, 15}), Add(c, {-10 + sway, 13}),
              Add(c, {-7 + sway * 0.5f, 10})},
             kRed);
    // Nasal helmet: a dome down to the brow, cheek guard at the back, the nose bar in front.
    pen.Poly({Add(c, {-8, -1}), Add(c, {-7.5f, 6}), Add(c, {0, 9.5f}), Add(c, {7, 7}), Add(c, {8, 3}),
              Add(c, {-3, 3}), Add(c, {-4, -3})},
             kSteel);
    pen.Seg(Add(c, {-7.5f, 3}), Add(c, {8, 3}), 1.8f, Dark(kSteel, 0.7f));
    pen.Seg(Add(c, {2, 3}), Add(c, {2.2f, -1.5f}), 1.8f, Dark(kSteel, 0.8f));
    pen.Oval(Add(c, {-2, 7}), 2, 1, Light(kSteel, 0.5f));
}
}  // namespace

void DrawSoldier(const ArtKit::Pen& pen, int frame) {
    Build b;
    b.hipY = 28, b.torso = 24, b.bulk = 1.2f;
    const float cycle = static_cast<float>(frame) / kSoldierFrames;
    const float breath = std::sin(2 * ArtKit::kPi * cycle);
    const float wave = 1.5f * std::sin(2 * ArtKit::kPi * cycle + 1);
    Figure f = Stand(b, breath, 0.5f);
    ReachB(f, b, {-6, 35 + 0.4f * breath});
    // The near hand grips the shaft where it passes chest height.
    const float gripY = 36 + 0.5f * breath;
    const float gripX = kButt.x + (kTop.x - kButt.x) * gripY / kTop.y;
    ReachF(f, b, {gripX, gripY});

    Shadow(pen, {1, 1}, 15, 5);
    pen.Limb(f.shoulderB, f.elbowB, 5, Dark(kMail, 0.75f));
    pen.Limb(f.elbowB, f.handB, 4.5f, Dark(kMail, 0.75f));
    Shield(pen, f.handB);
    Legs(pen, f, Hex(0x3a3a44), Dark(kSteel, 0.9f));
    // Mail to below the hips, the tabard over it with the camp's gold sun.
    const Pt n = f.neck, h = f.hip;
    pen.Poly({Add(n, {-8, 0}), Add(n, {8.5f, 0}), Add(h, {8, -6}), Add(h, {-7.5f, -6})}, kMail);
    for (int k = 1; k < 5; ++k) {
        const Pt a = Lerp(n, h, static_cast<float>(k) / 5.5f);
        pen.Seg(Add(a, {-7, 0}), Add(a, {-4, 0}), 1, Dark(kMail, 0.75f));
    }
    pen.Poly({Add(n, {-3, -1}), Add(n, {7, -1}), Add(h, {8, -10}), Add(h, {-3, -10})}, kTabard);
    pen.Seg(Add(h, {-2.5f, -9}), Add(h, {7.5f, -9}), 1.4f, kGold);
    pen.Seg(Add(n, {-2.5f, -1.5f}), Add(h, {-2.5f, -9}), 1.2f, kGold);
    const Pt sun = Lerp(n, h, 0.35f);
    pen.Blob(Add(sun, {2.5f, 0}), 2.4f, 2.4f, kGold);
    pen.Seg(Add(h, {-7.5f, 1}), Add(h, {8.5f, 1}), 2.4f, Hex(0x5a3a1a));
    pen.Oval(Add(h, {4, 1}), 1.3f, 1.3f, kGold);
    Head(pen, f, wave);
    Spear(pen, wave);
    // Near arm with a steel pauldron, the hand round the shaft.
    pen.Limb(f.shoulderF, f.elbowF, 5, kMail);
    pen.Limb(f.elbowF, f.handF, 4.5f, kMail);
    pen.Blob(Add(f.shoulderF, {0.5f, -0.5f}), 4, 3.2f, kSteel);
    pen.Blob(f.handF, 2.7f, 2.7f, Hex(0x6a4a2a));
}

}  // namespace TownFolk
