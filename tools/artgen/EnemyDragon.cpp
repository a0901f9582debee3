// The cave dragon: body, four legs, wings, a long neck and the breath of fire.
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

// Parts are painted from far to near, so the order of the calls decides what covers what. Body
// carries the tail, legs, wings and neck, and the head sits at the neck's end, so a change to
// lunge or drop moves them all.
void DrawDragon(const ArtKit::Pen& pen, const Frame& fr, const Beast& b) {
    const float ph = 2 * kPi * fr.Cycle();
    const bool dead = fr.act == Act::Dead;
    const float gait = fr.act == Act::Walk ? 1.f : 0.f;
    const bool fire = fr.act == Act::Fire;
    const float lunge = fr.act == Act::Attack ? (fr.f == 2 || fr.f == 3 ? 10.f : -3.f)
                        : fr.act == Act::Hit  ? -6.f
                                              : 0.f;
    // The wings beat twice per cycle while breathing fire and hang still in death. Both wings read
    // this value, so they stay in step.
    const float flap = dead ? -20 : 14 * std::sin(ph * (fire ? 2 : 1));
    // The collapse finishes before the clip does, because the progress is multiplied by 1.4 and
    // capped: halfway through, the body is already down 9.8 of its 14 units.
    const float drop = dead ? std::min(1.f, fr.T() * 1.4f) * 14 : 0;
    const Pt body{-4 + lunge * 0.3f, 30 - drop};
    // Far wing, far legs, tail.
    const Pt wingRoot = Add(body, {2, 12});
    pen.Poly({wingRoot, Add(wingRoot, {-20, 36 + flap}), Add(wingRoot, {-46, 22 + flap * 0.7f}),
              Add(wingRoot, {-30, 6}), Add(wingRoot, {-16, 0})},
             Dark(b.belly, 0.55f));
    // Gait is zero outside walking, which freezes the swing. In death the foot is lifted by 0.6 of
    // the drop, so it sinks only 5.6 units while the body sinks 14, and the leg folds.
    auto leg = [&](Pt top, float phase, float shade) {
        const float sw = gait * 22 * std::sin(ph + phase);
        const Pt knee = Polar(top, 13, -80 + sw), foot = Polar(knee, 13, -100 + sw * 0.5f);
        pen.Limb(top, knee, 7, Dark(b.body, shade));
        pen.Limb(knee, Add(foot, {0, drop * 0.6f}), 5.5f, Dark(b.body, shade));
        pen.Blob(Add(foot, {3, drop * 0.6f}), 5, 2.5f, Dark(b.body, shade * 0.8f));
    };
    // Diagonal pairs share a phase: far rear with near front, far front with near rear. Changing
    // one phase means changing its partner below.
    leg(Add(body, {-16, -2}), kPi, 0.7f);
    leg(Add(body, {14, -2}), 0, 0.7f);
    Pt prev = Add(body, {-20, 2});
    // Each segment starts where the last ended, so the sway adds up toward the tip, and the 0.8
    // lag per segment makes it a wave.
    for (int k = 0; k < 7; ++k) {
        const Pt q = Add(prev, {-7, -2 + 3 * std::sin(ph + static_cast<float>(k) * 0.8f)});
        pen.Limb(prev, q, 9 - static_cast<float>(k), k % 2 ? b.body : Dark(b.body, 0.9f));
        prev = q;
    }
    pen.Poly({prev, Add(prev, {-8, 5}), Add(prev, {-6, -4})}, b.belly);
    // Body, near legs, neck and head.
    pen.Blob(body, 26, 15, b.body);
    pen.Oval(Add(body, {2, -6}), 20, 6, b.belly);
    for (int k = 0; k < 5; ++k)
        pen.Poly(
            {Add(body, {-18 + 9.f * k, 13}), Add(body, {-14 + 9.f * k, 20}), Add(body, {-10 + 9.f * k, 13})},
            Dark(b.belly, 0.8f));
    leg(Add(body, {-12, -4}), 0, 1);
    leg(Add(body, {18, -4}), kPi, 1);
    // This is the rise over all five neck segments. Standing gives 22; fire gives 10 less 1 per
    // segment, so 5, which holds the head low and level.
    const float neckUp = dead ? -20.f : fire ? 10.f : 22.f;
    Pt n = Add(body, {20, 6});
    for (int k = 0; k < 5; ++k) {
        const Pt q = Add(n, {6 + lunge * 0.25f, neckUp / 5 + (fire ? -1.f : 0.f)});
        pen.Limb(n, q, 10 - 0.8f * static_cast<float>(k), k % 2 ? b.body : Dark(b.body, 0.9f));
        n = q;
    }
    const Pt head = Add(n, {6, dead ? -6.f : 0.f});
    pen.Blob(head, 10, 7, b.body);
    pen.Poly({Add(head, {4, 3}), Add(head, {20, 0}), Add(head, {19, -3}), Add(head, {4, -4})}, b.body);
    // In an attack the jaw stays open from frame 2 to the end, even after the lunge has drawn
    // back.
    const float jaw = fire || (fr.act == Act::Attack && fr.f >= 2) ? 6.f : 1.f;
    pen.Poly({Add(head, {4, -4}), Add(head, {18, -4 - jaw}), Add(head, {4, -7})}, Dark(b.body, 0.8f));
    for (float side : {-1.f, 1.f})
        pen.Poly({Add(head, {-4, 4}), Add(head, {-14 + side * 2, 14}), Add(head, {0, 6})}, Hex(0xe8dcc0));
    if (!fr.back && !dead) pen.Oval(Add(head, {6, 2}), 2, 1.6f, b.eye);
    // Of the six fire frames the first and last show only the open jaw.
    if (fire && fr.f >= 1 && fr.f <= 4) {
        const Pt m = Add(head, {20, -3});
        for (int k = 0; k < 6; ++k) {
            // The puffs grow as they travel: the first is 6 units out with radius 3.5, the last 41
            // out with radius 12.5 and 15 lower.
            const float d = 6.f + 7.f * static_cast<float>(k);
            const float r = 3.5f + 1.8f * static_cast<float>(k);
            pen.Oval(Add(m, {d, -static_cast<float>(k) * 3}), r, r * 0.8f, Hex(0xff5a10, 0.7f));
            pen.Oval(Add(m, {d, -static_cast<float>(k) * 3}), r * 0.55f, r * 0.45f, Hex(0xffe060, 0.9f));
        }
    }
    // Near wing over the back.
    pen.Poly({wingRoot, Add(wingRoot, {-8, 40 + flap}), Add(wingRoot, {-36, 30 + flap * 0.8f}),
              Add(wingRoot, {-22, 10}), Add(wingRoot, {-10, 4})},
             Dark(b.belly, 0.75f));
    // Reuses the near wing's root and tip, so the spar stays on its edge through the flap.
    pen.Seg(wingRoot, Add(wingRoot, {-8, 40 + flap}), 2, Dark(b.body, 0.6f));
}

}  // namespace EnemyArt
