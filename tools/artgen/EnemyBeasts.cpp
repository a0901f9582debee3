// Four-legged beasts, snakes, bats, the spitting pod and the ghost.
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

// How far an animation leans forward: attacks lunge, hits recoil.
float Lunge(const Frame& fr) {
    // Attack and Fire share one curve: two frames of drawing back, two of striking, one of
    // recovery. Frames past the fourth hold the last value, so longer animations stay within the
    // table. The frame number must not be negative.
    if (fr.act == Act::Attack || fr.act == Act::Fire) {
        const float k[5] = {-2, -4, 8, 10, 3};
        return k[std::min(fr.f, 4)];
    }
    // The recoil is strongest on frame 1, at -6, and -3 on the others.
    if (fr.act == Act::Hit) return fr.f == 1 ? -6.f : -3.f;
    return 0;
}
}  // namespace

void DrawWolf(const ArtKit::Pen& pen, const Frame& fr, const Beast& b) {
    const bool dead = fr.act == Act::Dead;
    const float ph = 2 * kPi * fr.Cycle();
    const float gait = fr.act == Act::Walk ? 1.f : 0.f;
    const float lunge = Lunge(fr);
    // The fall reaches its full 80 degrees at two thirds of the animation, and the body then lies
    // still.
    const float tilt = dead ? std::min(1.f, fr.T() * 1.5f) * 80 : 0;
    // The shoulder takes the whole lunge and the hip only 0.4 of it, so the body stretches. At a
    // lunge of 10 the hip moves from -12 to -8 and the shoulder from 10 to 20.
    const Pt hip{-12 + lunge * 0.4f, 18}, shoulder{10 + lunge, 20};
    // Every point drawn has to pass through R, or that part would stay upright while the rest
    // falls around (0, 4).
    auto R = [&](Pt q) { return dead ? ArtKit::Rotate(q, {0, 4}, tilt) : q; };
    auto leg = [&](Pt top, float phase, float shade) {
        // Outside Walk the gait is 0 and the legs hang straight whatever the phase. The swing is
        // in degrees, as Polar expects, though the phase inside the sine is in radians.
        const float sw = gait * 28 * std::sin(ph + phase);
        const Pt knee = Polar(top, 9, -90 + sw), foot = Polar(knee, 10, -95 + sw * 0.6f);
        pen.Limb(R(top), R(knee), 4, Dark(b.body, shade));
        pen.Limb(R(knee), R(foot), 3.2f, Dark(b.body, shade));
    };
    // Drawing order gives the depth: the far legs come first and darker, then the body covers
    // their tops, and the near legs follow. Each far leg shares its phase with the near leg at the
    // opposite end, so diagonal pairs swing together as in a trot.
    leg(hip, kPi, 0.7f);
    leg(shoulder, 0, 0.7f);
    // Tail, body, head.
    pen.Limb(R(Add(hip, {-2, 3})), R(Add(hip, {-12, 8 + 3 * std::sin(ph)})), 4, b.body);
    pen.Blob(R(Lerp(hip, shoulder, 0.5f)), 15, 7.5f, b.body);
    pen.Oval(R(Add(Lerp(hip, shoulder, 0.5f), {0, -3})), 11, 3.5f, b.belly);
    if (b.mane) pen.Blob(R(Add(shoulder, {0, 3})), 7, 7, Dark(b.body, 0.75f));
    leg(Add(hip, {3, 0}), 0, 1);
    leg(Add(shoulder, {-3, 0}), kPi, 1);
    const Pt head = Add(shoulder, {7 + lunge * 0.3f, 8});
    pen.Blob(R(head), 6, 5.5f, b.body);
    // The jaw opens on frame 2, the same frame on which Lunge turns from drawing back to striking.
    const float jaw = fr.act == Act::Attack && fr.f >= 2 ? 3.f : 0.f;
    pen.Poly({R(Add(head, {3, 2})), R(Add(head, {13, -1})), R(Add(head, {12, -3})), R(Add(head, {3, -2}))},
             b.body);
    if (jaw > 0)
        pen.Poly({R(Add(head, {3, -3})), R(Add(head, {11, -3 - jaw})), R(Add(head, {3, -5}))},
                 Dark(b.body, 0.8f));
    pen.Poly({R(Add(head, {-3, 4})), R(Add(head, {-1, 11})), R(Add(head, {1, 4}))}, Dark(b.body, 0.8f));
    if (!fr.back) pen.Oval(R(Add(head, {4, 2})), 1.4f, 1.2f, b.eye);
}

void DrawSnake(const ArtKit::Pen& pen, const Frame& fr, const Beast& b, bool hood) {
    const float ph = 2 * kPi * fr.Cycle();
    const bool dead = fr.act == Act::Dead;
    const float lunge = Lunge(fr);
    // The body is a chain of segments along an S on the ground, the front rising into the head.
    const int n = 12;
    Pt prev{};
    // u runs from 0 at the tail to 1 at the neck. Each pass joins the new point to the previous
    // one, so the first pass only stores its point.
    for (int k = 0; k < n; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(n - 1);
        // Only the part beyond u = 0.7 lunges, by a growing share: the neck gets 0.9 of the lunge,
        // while the tail stays in place.
        const float x = -18 + 30 * u + (u > 0.7f ? lunge * (u - 0.7f) * 3 : 0);
        // The phase grows along the body, so the wave travels toward the tail. Scaling by 1 - u
        // further down keeps the head end steady.
        const float wave = (fr.act == Act::Walk ? 4.f : 2.f) * std::sin(ph + u * 7);
        // The front lifts from u = 0.65 on and reaches 13.3 at the neck. A dead snake has no rise
        // and lies flat.
        const float rise = dead ? 0 : u > 0.65f ? (u - 0.65f) * 38 : 0;
        const Pt q{x, 3 + wave * (1 - u) + rise};
        if (k > 0) pen.Limb(prev, q, 7 - 3 * u, k % 2 ? b.body : Dark(b.body, 0.85f));
        prev = q;
    }
    // After the loop prev holds the neck end, so the head follows any lunge or rise without
    // further sums.
    const Pt head = Add(prev, {3, 1});
    // The hood goes in before the head, which has to cover it.
    if (hood && !dead) pen.Blob(Add(head, {-3, -3}), 5, 7, Dark(b.body, 0.9f));
    pen.Blob(head, 5, 3.5f, b.body);
    pen.Oval(Add(head, {0, -1.5f}), 3.5f, 1.2f, b.belly);
    if (!fr.back) pen.Oval(Add(head, {2, 1}), 1.2f, 1.2f, b.eye);
    if (fr.act == Act::Attack && fr.f >= 2)
        pen.Seg(Add(head, {5, 0}), Add(head, {9, -1}), 0.8f, Hex(0xe02020));
}

void DrawBat(const ArtKit::Pen& pen, const Frame& fr, const Beast& b) {
    const bool dead = fr.act == Act::Dead;
    const float ph = 2 * kPi * fr.Cycle() * (fr.act == Act::Stop ? 1.f : 1.5f);
    // A living bat hovers between 23 and 29. A dead one drops from 23 to 3 during the first half
    // of the animation and stays there, with its wings held at a fixed droop.
    const float y = dead ? 3 + (1 - std::min(1.f, fr.T() * 2)) * 20 : 26 + 3 * std::sin(ph);
    const float flap = dead ? -10 : 18 * std::sin(ph);
    const float lunge = Lunge(fr);
    const Pt body{lunge * 0.8f, y};
    for (float side : {-1.f, 1.f}) {
        const Rgba w = side < 0 ? Dark(b.body, 0.7f) : b.body;
        // The tip takes the full flap, the middle joint 0.6 of it and the trailing edge 0.3 or
        // less, so the wing bends as it beats and doesn't swing like a board.
        const Pt tip = Add(body, {side * 20, 6 + flap});
        const Pt mid = Add(body, {side * 11, 9 + flap * 0.6f});
        pen.Poly({Add(body, {side * 2, 3}), mid, tip, Add(body, {side * 15, flap * 0.3f - 2}),
                  Add(body, {side * 9, flap * 0.2f - 1}), Add(body, {side * 3, -2})},
                 w);
    }
    // The body is drawn after both wings to cover their roots.
    pen.Blob(body, 5, 6, b.belly);
    pen.Poly({Add(body, {-3, 4}), Add(body, {-4, 10}), Add(body, {-1, 5})}, b.body);
    pen.Poly({Add(body, {3, 4}), Add(body, {4, 10}), Add(body, {1, 5})}, b.body);
    if (!fr.back) {
        pen.Oval(Add(body, {2, 2}), 1.2f, 1.2f, b.eye);
        pen.Oval(Add(body, {-1, 2}), 1.2f, 1.2f, b.eye);
    }
}

void DrawSpitter(const ArtKit::Pen& pen, const Frame& fr, const Beast& b) {
    const float ph = 2 * kPi * fr.Cycle();
    const bool dead = fr.act == Act::Dead;
    // The bulb is multiplied by this in width and divided by it in height, which keeps its area.
    // At 0.8 it is 8 by 11.25, gathering itself, and at 1.2 it is 12 by 7.5, pushing out.
    const float squash = fr.act == Act::Attack ? (fr.f == 1   ? 0.8f
                                                  : fr.f == 2 ? 1.2f
                                                              : 1.f)
                                               : 1 + 0.05f * std::sin(ph);
    // Leaves on the ground, the bulb on a short stalk, a mouth that opens to spit.
    for (int k = 0; k < 5; ++k) {
        // The five leaves point at 198, 234, 270, 306 and 342 degrees, a fan over the lower half.
        const float a = 180.f + 36.f * static_cast<float>(k) + 18;
        pen.Poly({{0, 2}, Polar({0, 2}, 14, a - 10), Polar({0, 2}, 16, a), Polar({0, 2}, 14, a + 10)},
                 Dark(b.body, 0.8f));
    }
    // Death keeps the leaves and swaps stalk and bulb for a collapsed blob. This doesn't depend on
    // the frame number, so all dead frames look alike.
    if (dead) {
        pen.Blob({4, 5}, 10, 5, Dark(b.belly, 0.7f));
        return;
    }
    pen.Limb({0, 2}, {1, 10}, 4, Dark(b.body, 0.9f));
    const Pt bulb{2 + Lunge(fr) * 0.3f, 16};
    pen.Blob(bulb, 10 * squash, 9 / squash, b.belly);
    for (int k = 0; k < 3; ++k)
        pen.Seg(Add(bulb, {-6 + 5.f * k, 7}), Add(bulb, {-4 + 5.f * k, -6}), 1.2f, Dark(b.belly, 0.8f));
    const float open = fr.act == Act::Attack && fr.f >= 2 ? 4.f : 1.5f;
    if (!fr.back) {
        pen.Oval(Add(bulb, {7, 0}), 3, open, Hex(0x301010));
        pen.Oval(Add(bulb, {3, 4}), 1.5f, 1.5f, b.eye);
    }
    // The spit appears for one frame only, frame 3, when the lunge is at its peak of 10 and the
    // mouth is already open.
    if (fr.act == Act::Attack && fr.f == 3) pen.Blob(Add(bulb, {13, 0}), 3, 3, Hex(0x70e040));
}

void DrawGhost(const ArtKit::Pen& pen, const Frame& fr, const Beast& b) {
    const float ph = 2 * kPi * fr.Cycle();
    const bool dead = fr.act == Act::Dead;
    // A dying ghost sinks from 8 to 2 and fades to 0.3, never fully disappearing here.
    const float fade = dead ? 1 - fr.T() * 0.7f : 1;
    const float y = dead ? 8 - fr.T() * 6 : 14 + 3 * std::sin(ph);
    const float lunge = Lunge(fr);
    // The fade multiplies the colour's own alpha, so a body that is already translucent keeps its
    // look at the start of the death.
    const Rgba body = b.body.WithAlpha(b.body.a * fade);
    const Pt c{lunge * 0.6f, y + 14};
    // A hooded sheet that narrows into a wavy tail, with two reaching arms.
    pen.Poly({Add(c, {-9, 8}), Add(c, {9, 8}), Add(c, {10, -8}), Add(c, {4 + 3 * std::sin(ph), -20}),
              Add(c, {-2, -14}), Add(c, {-7 + 2 * std::sin(ph + 1), -22}), Add(c, {-10, -8})},
             body);
    pen.Blob(Add(c, {0, 10}), 9, 9, body);
    // The front arm stretches by 2 more pixels each attack frame, from 6 to 14 on frame 4, and
    // rests at 2 otherwise.
    const float reach = fr.act == Act::Attack ? 6.f + 2 * static_cast<float>(fr.f) : 2.f;
    pen.Limb(Add(c, {5, 2}), Add(c, {12 + reach, -2 + std::sin(ph) * 2}), 3.5f, Light(body, 0.1f));
    pen.Limb(Add(c, {-5, 2}), Add(c, {-10, -4}), 3.5f, Dark(body, 0.85f));
    if (!fr.back) {
        // The face fades along with the body, or the eyes would hang in the air at full strength.
        pen.Oval(Add(c, {4, 11}), 2, 2.5f, b.eye.WithAlpha(fade));
        pen.Oval(Add(c, {-1, 11}), 2, 2.5f, b.eye.WithAlpha(fade));
        pen.Oval(Add(c, {1.5f, 5}), 2.5f, 2, Hex(0x101018, 0.8f * fade));
    }
}

}  // namespace EnemyArt
