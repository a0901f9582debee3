// Beetles, scorpions, spiders and the beetle queen.
#include <cmath>

#include "EnemyArt.h"

namespace EnemyArt {
namespace {
using ArtKit::Add;
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Lerp;
using ArtKit::Light;
using ArtKit::Polar;
constexpr float kPi = ArtKit::kPi;
}  // namespace

// Everything hangs off body, so recoil and strike carry the whole animal, and later calls paint
// over earlier ones. The factor s differs from 1 only for the queen, which is why her own branch
// can use plain offsets already sized for her.
void DrawBug(const ArtKit::Pen& pen, const Frame& fr, const Beast& b, Bug kind) {
    const float ph = 2 * kPi * fr.Cycle();
    const bool dead = fr.act == Act::Dead;
    const bool walking = fr.act == Act::Walk;
    // Attack frame 1 pulls back by half, frames 2 and 3 strike fully, and the others rest. The
    // body moves 2 units per unit of strike and the head 4 more, so the head goes from 3 units
    // back to 6 units forward.
    const float strike = fr.act == Act::Attack ? (fr.f == 2 || fr.f == 3 ? 1.f
                                                  : fr.f == 1            ? -0.5f
                                                                         : 0.f)
                                               : 0.f;
    const float recoil = fr.act == Act::Hit ? -3.f : 0.f;
    const bool queen = kind == Bug::Queen;
    const float s = queen ? 1.6f : 1;
    const int legs = kind == Bug::Spider ? 4 : 3;
    const Pt body{recoil + strike * 2, (dead ? 4.f : 8.f) * s};
    // Legs on the far side, body, legs on the near side.
    auto legsOn = [&](float side, float shade) {
        for (int k = 0; k < legs; ++k) {
            // Spreads the legs evenly from -0.5 at the rear to 0.5 at the front: three legs give
            // -0.5, 0 and 0.5. The division needs at least two legs.
            const float u = static_cast<float>(k) / static_cast<float>(legs - 1) - 0.5f;
            // Neighbouring legs are 2.1 radians apart, about a third of a cycle, and the two sides
            // half a cycle apart, so the legs never all swing together.
            const float sw =
                walking ? 16 * std::sin(ph + static_cast<float>(k) * 2.1f + (side > 0 ? 0 : kPi)) : 0;
            const Pt root = Add(body, {u * 14 * s, side * 1.5f});
            const float spread = dead ? 60.f : 35.f;
            // Standing, the rear knee points at 120 degrees and the front one at 60. Death adds 30
            // to each and widens the spread of the feet.
            const Pt knee =
                Polar(root, (kind == Bug::Spider ? 9.f : 6.f) * s, 90 - u * 60 + sw + (dead ? 30 : 0));
            const Pt foot = Polar(knee, (kind == Bug::Spider ? 11.f : 7.f) * s, -90 - u * spread + sw * 0.5f);
            pen.Limb(root, knee, 1.8f * s, Dark(b.body, shade));
            pen.Limb(knee, Add(foot, {0, dead ? 4.f : 0.f}), 1.5f * s, Dark(b.body, shade));
        }
    };
    legsOn(1, 0.6f);
    if (kind == Bug::Scorpion) {
        // The tail curls over the back and stabs forward when it attacks.
        Pt prev = Add(body, {-10, 2});
        float ang = 150;
        for (int k = 0; k < 5; ++k) {
            // Each joint turns further than the last, which makes the curl. At rest the angles run
            // 118, 86, 54, 22, -10; at full strike the step is 50 and they run 100, 50, 0, -50,
            // -100, throwing the sting forward.
            ang -= 32 + strike * 18;
            const Pt q = Polar(prev, 6, ang);
            pen.Limb(prev, q, 4 - 0.4f * static_cast<float>(k), k % 2 ? b.body : Dark(b.body, 0.85f));
            prev = q;
        }
        // The sting continues from the last joint's end and angle, so it follows the curl without
        // a pose of its own.
        pen.Poly({prev, Polar(prev, 5, ang - 40), Polar(prev, 2, ang + 60)}, Hex(0x201010));
    }
    if (kind == Bug::Spider) {
        pen.Blob(Add(body, {-9 * s, 3 * s}), 11 * s, 9 * s, b.body);
        pen.Oval(Add(body, {-10 * s, 6 * s}), 5 * s, 3 * s, b.belly);
        pen.Blob(Add(body, {4 * s, 1 * s}), 6 * s, 5 * s, Dark(b.body, 0.9f));
    } else if (queen) {
        // A swollen egg sac behind a beetle's armoured shell.
        pen.Blob(Add(body, {-20, 5}), 17, 12, Dark(b.belly, 0.85f));
        for (int k = 0; k < 3; ++k)
            pen.Seg(Add(body, {-30 + 7.f * k, -4}), Add(body, {-27 + 7.f * k, 15}), 1.5f,
                    Dark(b.belly, 0.6f));
        pen.Blob(Add(body, {4, 6}), 15, 10, b.body);
        pen.Seg(Add(body, {-9, 11}), Add(body, {17, 8}), 1.5f, Dark(b.body, 0.55f));
        pen.Oval(Add(body, {0, 11}), 8, 3, Light(b.body, 0.4f));
    } else {
        // Beetle and scorpion share this shell; the scorpion's tail is already painted and stays
        // behind it.
        pen.Blob(body, 12 * s, 7 * s, b.body);
        pen.Seg(Add(body, {-11, 2}), Add(body, {9, 2}), 1.2f, Dark(b.body, 0.6f));
        pen.Oval(Add(body, {-2, 4}), 6, 2, Light(b.body, 0.35f));
    }
    // Head, pincers, eyes.
    const Pt head = Add(body, {(kind == Bug::Spider ? 9.f
                                : queen             ? 13.f
                                                    : 12.f) *
                                       s +
                                   strike * 4,
                               queen ? 3.f : 0.f});
    pen.Blob(head, 4.5f * s, 4 * s, Dark(b.body, 0.85f));
    if (kind == Bug::Scorpion || queen || kind == Bug::Beetle) {
        // The wind-up has a negative strike, so the pincers open only on the two full-strike
        // frames.
        const float open = strike > 0 ? 25.f : 10.f;
        for (float side : {-1.f, 1.f}) {
            const Pt p0 = Add(head, {3 * s, side * 1.5f * s});
            const Pt p1 = Polar(p0, (kind == Bug::Scorpion ? 8.f : 5.f) * s, side * open);
            pen.Limb(p0, p1, 2 * s, side > 0 ? Dark(b.body, 0.9f) : b.body);
            pen.Seg(p1, Polar(p1, 3 * s, side * open - side * 70), 1.6f * s, b.body);
        }
    }
    if (queen)
        pen.Poly({Add(head, {-3, 3}), Add(head, {-2, 11}), Add(head, {0, 6}), Add(head, {2, 12}),
                  Add(head, {3, 3})},
                 Hex(0xf0c840));
    if (!fr.back && !dead) {
        pen.Oval(Add(head, {2 * s, 1.5f * s}), 1.2f * s, 1.2f * s, b.eye);
        if (kind == Bug::Spider) pen.Oval(Add(head, {0, 2 * s}), 1 * s, 1 * s, b.eye);
    }
    // The near legs come last to overlap the body, at full shade and with roots 3 units below
    // those of the far side.
    legsOn(-1, 1);
}

}  // namespace EnemyArt
