/*
 * Draws two-legged enemies by borrowing the hero's skeleton: the enemy's act and frame are turned
 * into a hero pose, and the joints of that pose are then dressed with limbs, torso, weapon and
 * head according to the flags and colours of the Humanoid. Painting goes from back to front, so
 * the order of the blocks is what hides one part behind another. Ghosts have their upper joints
 * shifted before anything is painted, since the later steps read the same pose.
 */
#include <cmath>

#include "EnemyArt.h"
#include "HeroPose.h"

namespace EnemyArt {
namespace {
using ArtKit::Add;
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Lerp;
using ArtKit::Light;
using ArtKit::Polar;

// Frame numbers are wrapped or clamped to the length of the hero action, so an enemy clip may have
// a different frame count without asking for a pose that does not exist.
HeroPose::Pose PoseFor(const Frame& fr, const Humanoid& h) {
    using HeroPose::Action;
    // Claws, clubs and bare hands fall through to Blade together with the sword, so they swing the
    // same way.
    const HeroPose::Style style = h.weapon == Weapon::Bow   ? HeroPose::Style::Bow
                                  : h.weapon == Weapon::Orb ? HeroPose::Style::Staff
                                                            : HeroPose::Style::Blade;
    switch (fr.act) {
        case Act::Stop:
            return HeroPose::Make(Action::Stop, style, 0, fr.f % HeroPose::kStop, fr.back, h.bulk);
        case Act::Walk:
            return HeroPose::Make(Action::Running, style, 0, fr.f % HeroPose::kRunning, fr.back, h.bulk);
        case Act::Attack:
        case Act::Fire:
            return HeroPose::Make(Action::Attack, style, 0, fr.f % HeroPose::kAttack, fr.back, h.bulk);
        case Act::Hit:
            // A hit borrows the start of the death fall: over three frames it shows poses 0, 1, 0,
            // a stagger and a recovery.
            return HeroPose::Make(Action::Dead, style, 0, fr.f == 1 ? 1 : 0, fr.back, h.bulk);
        case Act::Dead:
            // Skips the first death pose, so four frames ask for 1, 2, 3 and 4, held at the last
            // pose if the action is shorter.
            return HeroPose::Make(Action::Dead, style, 0, std::min(fr.f + 1, HeroPose::kDead - 1), fr.back,
                                  h.bulk);
    }
    return {};
}
}  // namespace

void DrawHumanoid(const ArtKit::Pen& pen, const Frame& fr, const Humanoid& h) {
    HeroPose::Pose p = PoseFor(fr, h);
    // Ghostly kinds float above the ground and trail off instead of standing on legs.
    if (h.ghost && fr.act != Act::Dead) {
        // The lift stays between 2 and 6 units, so the ghost never touches its standing height. A
        // dead ghost skips it and falls to the ground like the others.
        const float bob = 4 + 2 * std::sin(2 * ArtKit::kPi * fr.Cycle());
        for (Pt* q :
             {&p.hip, &p.neck, &p.head, &p.shoulderF, &p.elbowF, &p.handF, &p.shoulderB, &p.elbowB, &p.handB})
            q->y += bob;
    }
    const Rgba skin = h.skin, cloth = h.cloth;
    // Bones keep one thickness whatever the bulk, while flesh scales: bulk 1.6 gives limbs 8 units
    // thick.
    const float limb = h.bones ? 2.6f : 5.f * h.bulk;
    const Rgba limbCol = h.bones ? skin : cloth;
    const float tilt = p.body;
    if (h.wings) {
        const float flap = 10 * std::sin(2 * ArtKit::kPi * fr.Cycle());
        const Pt root = Lerp(p.neck, p.hip, 0.25f);
        for (float side : {-1.f, 1.f}) {
            // The flap is multiplied by side, so one wing tip rises while the other sinks.
            const Pt tip = Add(root, {-14 + side * 6, 20 + flap * side});
            pen.Poly({root, tip, Add(root, {-22 + side * 4, 4}), Add(root, {-12, -8})}, Dark(h.accent, 0.8f));
        }
    }
    if (h.cape)
        pen.Poly({Add(p.neck, {-6, 0}), Add(p.neck, {4, 0}), Add(p.hip, {-4, -18}), Add(p.hip, {-16, -16})},
                 Dark(h.accent, 0.85f));
    // Back arm and leg, darker.
    pen.Limb(p.hipB, p.kneeB, limb, Dark(limbCol, 0.75f));
    pen.Limb(p.kneeB, p.footB, limb * 0.9f, Dark(h.bones ? skin : Dark(cloth, 0.8f), 0.75f));
    pen.Limb(p.shoulderB, p.elbowB, limb * 0.9f, Dark(h.bones ? skin : skin, 0.75f));
    pen.Limb(p.elbowB, p.handB, limb * 0.85f, Dark(skin, 0.75f));
    if (h.shield) pen.Blob(Add(p.handB, {1, 1}), 7, 8, Dark(h.accent, 0.9f));
    pen.Limb(p.hipF, p.kneeF, limb, limbCol);
    pen.Limb(p.kneeF, p.footF, limb * 0.9f, h.bones ? skin : Dark(cloth, 0.8f));
    pen.Blob(Add(p.footF, {2, 0.5f}), 3.5f * h.bulk, 2, Dark(h.bones ? skin : cloth, 0.6f));
    // Torso.
    float ux = p.neck.x - p.hip.x, uy = p.neck.y - p.hip.y;
    // The spine is scaled to length 1 so that offsets along it are in plain units. Neck and hip
    // must be different points, or the division has no meaning.
    const float ul = std::sqrt(ux * ux + uy * uy);
    ux /= ul, uy /= ul;
    // A quarter turn of the spine: when the body is upright this is (1, 0), so a positive side
    // lies toward +x.
    const Pt across{uy, -ux};
    // Places a point relative to the leaning torso. Upright, off(neck, -1, 8) is 1 below the neck
    // and 8 toward +x. Torso details go through it so that they lean with the pose.
    auto off = [&](Pt base, float along, float side) {
        return Pt{base.x + ux * along + across.x * side, base.y + uy * along + across.y * side};
    };
    // Half widths of shoulders and waist, since they are used on both sides of the spine.
    const float sw = 8 * h.bulk, ww = 6.5f * h.bulk;
    if (h.bones) {
        pen.Limb(p.hip, p.neck, 2.5f, skin);
        for (int k = 1; k <= 4; ++k) {
            // Ribs sit from 0.46 to 0.94 of the way from hip to neck, leaving the lower spine
            // bare.
            const Pt r = Lerp(p.hip, p.neck, 0.3f + 0.16f * static_cast<float>(k));
            pen.Limb(off(r, 0, -sw * 0.75f), off(r, 0, sw * 0.75f), 1.8f, skin);
        }
        pen.Blob(p.hip, 5, 3, skin);
    } else {
        std::vector<Pt> torso = {off(p.neck, -1, -sw), off(p.neck, -1, sw), off(p.hip, -3, ww),
                                 off(p.hip, -3, -ww)};
        // The ghost's outline replaces the plain one: its lower edge hangs 14 to 22 units below
        // the hip, with the point in the middle.
        if (h.ghost)
            torso = {off(p.neck, -1, -sw), off(p.neck, -1, sw), off(p.hip, -16, ww + 2), off(p.hip, -22, 0),
                     off(p.hip, -14, -ww - 2)};
        pen.Poly(torso, h.ghost ? cloth : cloth);
        pen.Seg(off(p.neck, -3, -sw * 0.6f), off(p.hip, 0, -ww * 0.6f), 2.5f, Dark(cloth, 0.8f));
        if (h.wraps)
            for (int k = 0; k < 5; ++k) {
                const Pt a = Lerp(p.hip, p.neck, 0.1f + 0.18f * static_cast<float>(k));
                pen.Seg(off(a, 0, -sw), off(a, 1.5f, sw), 1.2f, Dark(cloth, 0.75f));
            }
        if (h.cracks)
            for (int k = 0; k < 3; ++k) {
                const Pt a = Lerp(p.hip, p.neck, 0.2f + 0.25f * static_cast<float>(k));
                pen.Seg(off(a, 0, -3), off(a, 3, 3), 1.5f, h.accent);
            }
        if (!h.ghost) pen.Seg(off(p.hip, 1, -ww), off(p.hip, 1, ww), 2, Dark(h.accent, 0.8f));
    }
    // Weapon behind the front arm.
    const float a = p.weapon;
    const Pt hand = p.handF;
    if (h.weapon == Weapon::Sword) {
        const Pt tip = Polar(hand, 24 * h.bulk, a);
        pen.Poly({Polar(hand, 2, a + 90), Polar(tip, -3, a + 90), tip, Polar(tip, -3, a - 90),
                  Polar(hand, 2, a - 90)},
                 Hex(0xb8bcc4));
        pen.Limb(Polar(hand, 2.5f, a + 90), Polar(hand, 2.5f, a - 90), 2, Hex(0x6a5030));
    } else if (h.weapon == Weapon::Club) {
        const Pt top = Polar(hand, 22 * h.bulk, a);
        // The negative distance runs the handle 3 units out behind the fist.
        pen.Limb(Polar(hand, -3, a), top, 4 * h.bulk, Hex(0x6a4a28));
        pen.Blob(top, 5 * h.bulk, 5 * h.bulk, Hex(0x5a3a20));
    } else if (h.weapon == Weapon::Bow) {
        const Pt top = Add(hand, {-3, 15}), bottom = Add(hand, {-3, -15}), mid = Add(hand, {2, 0});
        pen.Limb(bottom, mid, 2.2f, Hex(0x5a3a20));
        pen.Limb(mid, top, 2.2f, Hex(0x5a3a20));
        // Only the middle of the string moves: 4 units behind the hand at rest and 14 when draw is
        // 1. The bow itself ignores the weapon angle and stays upright.
        const Pt pull = Add(hand, {-4 - 10 * p.draw, 0});
        pen.Seg(top, pull, 0.8f, Hex(0xdddddd));
        pen.Seg(pull, bottom, 0.8f, Hex(0xdddddd));
    } else if (h.weapon == Weapon::Orb) {
        pen.Blob(Polar(hand, 6, a), 5, 5, h.accent.WithAlpha(0.6f));
        pen.Oval(Polar(hand, 6, a), 3, 3, Light(h.accent, 0.6f));
    }
    // Front arm.
    pen.Limb(p.shoulderF, p.elbowF, limb * 0.9f, h.bones ? skin : Light(cloth, 0.05f));
    pen.Limb(p.elbowF, p.handF, limb * 0.85f, skin);
    // Empty or clawed hands get a fist that grows with bulk; the others get a small grip painted
    // over the weapon, so it looks held.
    if (h.weapon == Weapon::Claws || h.weapon == Weapon::None) {
        pen.Blob(hand, 3 * h.bulk, 3 * h.bulk, skin);
        if (h.weapon == Weapon::Claws)
            for (float d : {-25.f, 0.f, 25.f})
                pen.Seg(hand, Polar(hand, 5 * h.bulk, a + d), 1.2f, Hex(0xf0f0e0));
    } else {
        pen.Blob(hand, 2.6f, 2.6f, skin);
    }
    // Head.
    const Pt c = p.head;
    // Turns head details about the head's centre by the body's lean. Anything fixed to the head
    // must go through this, or it slides off when the figure falls.
    auto at = [&](Pt o) { return ArtKit::Rotate(Add(c, o), c, tilt); };
    // The limit is strict: bulk 1.3 keeps the normal head and 1.5 gets the larger one. The canvas
    // size in EnemySheets.cpp uses the same limit.
    const float hs = h.bulk > 1.3f ? 1.15f : 1;
    const bool front = !p.back;
    switch (h.head) {
        case Head::Jackal:
            pen.Poly({at({-2, 10}), at({-5, 4}), at({-1, 5})}, Dark(skin, 0.8f));
            pen.Poly({at({2, 10}), at({0, 4}), at({4, 4})}, skin);
            pen.Blob(c, 6, 6.5f, skin);
            pen.Poly({at({2, 2}), at({12, -1}), at({11, -4}), at({2, -4})}, skin);
            if (front) pen.Oval(at({11, -1.5f}), 1.5f, 1.2f, Hex(0x201010));
            break;
        case Head::Skull:
            pen.Blob(c, 6.5f * hs, 7 * hs, skin);
            pen.Poly({at({-3, -4}), at({5, -4}), at({4, -9}), at({-2, -9})}, skin);
            break;
        case Head::Horned:
        case Head::Brute:
            pen.Blob(c, 7.5f * hs, 7 * hs, skin);
            if (h.head == Head::Horned)
                for (float side : {-1.f, 1.f})
                    pen.Poly({at({side * 4, 5}), at({side * 7, 4}), at({side * 11, 15})}, Hex(0x2a2020));
            else
                pen.Poly({at({-1, -3}), at({9, -3}), at({8, -8}), at({0, -8})}, Dark(skin, 0.9f));
            break;
        case Head::Wrapped:
            pen.Blob(c, 6.5f, 7, skin);
            for (int k = 0; k < 4; ++k)
                pen.Seg(at({-6, 4 - 3.f * k}), at({6, 5.5f - 3.f * k}), 1.2f, Dark(skin, 0.75f));
            break;
        case Head::Hood:
            pen.Blob(c, 7.5f, 8, cloth);
            // The dark face must be down before the eyes below, which then shine out of the hood.
            if (front) pen.Oval(at({2, -0.5f}), 5, 5, Hex(0x050308));
            break;
        default:
            pen.Blob(c, 6.5f * hs, 7 * hs, skin);
    }
    // The jackal is seen in profile, so it is left out here and gets a single eye of its own. From
    // behind, no eyes are drawn.
    if (front && h.head != Head::Jackal) {
        pen.Oval(at({4, 1}), 1.5f, 1.5f, h.eye);
        pen.Oval(at({0.5f, 1}), 1.5f, 1.5f, h.eye);
        if (h.head == Head::Skull) pen.Seg(at({0, -5}), at({5, -5}), 1, Dark(skin, 0.5f));
    }
    if (front && h.head == Head::Jackal) pen.Oval(at({3, 2}), 1.4f, 1.2f, h.eye);
    if (h.crown)
        pen.Poly({at({-6, 6}), at({-6, 12}), at({-3, 9}), at({0, 13}), at({3, 9}), at({6, 12}), at({6, 6})},
                 Hex(0xf0c840));
    if (h.flames)
        for (int k = 0; k < 3; ++k) {
            // Heights swing between 3 and 9, each flame 0.3 of a cycle from the next, so they
            // flicker out of step.
            const float fl = 6 + 3 * std::sin(2 * ArtKit::kPi * (fr.Cycle() + 0.3f * static_cast<float>(k)));
            // Only the base turns with the head; the tip is added straight up, so the flames rise
            // vertically even when the head tilts.
            const Pt b = at({-4.f + 4.f * static_cast<float>(k), 6});
            pen.Poly({Add(b, {-2.5f, 0}), Add(b, {2.5f, 0}), Add(b, {0, fl})}, Hex(0xff7a20, 0.9f), false);
            pen.Poly({Add(b, {-1.2f, 0}), Add(b, {1.2f, 0}), Add(b, {0, fl * 0.6f})}, Hex(0xffe060), false);
        }
}

}  // namespace EnemyArt
