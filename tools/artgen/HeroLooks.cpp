/*
 * Paints the hero one body part at a time. Each of the five painters places its shapes at joints
 * read from a finished pose and picks colours and details by class name and look number. Clothes
 * at look 1 use the class's own colours, armour from look 2 up draws on a shared metal table, and
 * weapons have tables of their own. The painters keep no state between calls, so the parts line up
 * only when they are given the same pose for a frame. Inside a painter the order of pen calls
 * matters, because later shapes cover earlier ones.
 */
#include "HeroLooks.h"

#include <cmath>

namespace HeroLooks {
namespace {
using ArtKit::Add;
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Lerp;
using ArtKit::Light;
using ArtKit::Polar;

Rgba Skin(const Who& w) {
    return w.classe == "Necro" ? Hex(0xc9c5b4) : Hex(0xf0c49c);
}
// The class's own clothes: tunic or robe, and trousers.
Rgba Cloth(const Who& w) {
    if (w.classe == "Archer") return Hex(0x3f8a3c);
    if (w.classe == "Warrior") return Hex(0xa8322c);
    if (w.classe == "Wizard") return Hex(0x2f54b8);
    // Serves the Necro and also any class name not matched above.
    return Hex(0x4b2a63);
}
Rgba Trousers(const Who& w) {
    if (w.classe == "Archer") return Hex(0x6b4a2a);
    if (w.classe == "Warrior") return Hex(0x4a3524);
    if (w.classe == "Wizard") return Hex(0x1f2f6a);
    return Hex(0x211a26);
}
bool Robed(const Who& w) {
    return w.classe == "Wizard" || w.classe == "Necro";
}
Rgba Glow(int look) {
    // The painters ask for a glow only from look 7 up, so the second colour belongs to look 8.
    return look == 7 ? Hex(0xfff3a0) : Hex(0xc070ff);
}
}  // namespace

// Look 8 shares the default with every number not listed. Look 1 would land there too, so the
// painters turn to the class's own colours before calling this.
Rgba Metal(int look) {
    switch (look) {
        case 2:
            return Hex(0x8a5a30);  // leather
        case 3:
            return Hex(0x8d939c);  // mail
        case 4:
            return Hex(0xb4bcc6);  // iron plate
        case 5:
            return Hex(0x6f8fc0);  // blued steel
        case 6:
            return Hex(0xc07838);  // bronze
        case 7:
            return Hex(0xf0c840);  // hero's gold
        default:
            return Hex(0x2e1a40);  // dark
    }
}

void Foots(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w) {
    const Rgba pants = Trousers(w);
    const Rgba boot = w.look == 1 ? Hex(0x3a2616) : Metal(w.look);
    // Draws one leg from hip to toe. The thigh stays in trousers at every look; only the shin and
    // foot turn to armour. Both legs share the colours, and shade sets them apart.
    auto leg = [&](Pt hip, Pt knee, Pt foot, float shade) {
        pen.Limb(hip, knee, 6, Dark(pants, shade));
        const Rgba b = Dark(boot, shade);
        if (w.look >= 2) {
            // Boots reach the knee; higher looks are plated with a knee guard.
            pen.Limb(Lerp(knee, foot, 0.1f), foot, w.look >= 4 ? 6.5f : 5.5f, b);
            // Comes after the thigh and the boot to cover their join, since the boot starts a
            // tenth of the shin below the knee.
            if (w.look >= 4) pen.Blob(knee, 3.2f, 3, Light(b, 0.2f));
            if (w.look >= 7) pen.Oval(Lerp(knee, foot, 0.5f), 1.2f, 1.2f, Glow(w.look));
        } else {
            pen.Limb(knee, foot, 5, Dark(pants, shade));
        }
        // The foot is drawn last to cover the end of the shin, and sits 2.5 pixels forward so the
        // toes point where he faces.
        pen.Blob(Add(foot, {2.5f, 0.5f}), 4, 2.2f, b);
    };
    // The far leg goes first and darker, so the near leg passes in front of it when they cross.
    leg(p.hipB, p.kneeB, p.footB, 0.75f);
    leg(p.hipF, p.kneeF, p.footF, 1);
}

void Chest(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w) {
    const bool armour = w.look >= 2;
    const Rgba body = armour ? Metal(w.look) : Cloth(w);
    // Metal reaches the arms in steps: at look 2 the whole sleeve stays cloth, at look 3 the
    // forearm turns to mail, and from look 4 the upper arm follows in a darker shade.
    const Rgba sleeve = armour && w.look >= 4 ? Dark(body, 0.85f) : Cloth(w);
    const Rgba skin = Skin(w);
    // Keep this equal to the bulk the pose was made with (BulkOf in HeroSheets.cpp). The pose
    // spreads the shoulders by it, so a mismatch would move the arms off the torso's edges.
    const float bulk = w.classe == "Warrior" ? 1.15f : 1;
    // Back arm first, behind the torso.
    pen.Limb(p.shoulderB, p.elbowB, 5, Dark(sleeve, 0.75f));
    pen.Limb(p.elbowB, p.handB, 4.5f, Dark(armour && w.look >= 3 ? body : sleeve, 0.75f));
    pen.Blob(p.handB, 2.5f, 2.5f, Dark(skin, 0.8f));
    // Torso: shoulders to waist; robes fall to the ankles.
    const Pt n = p.neck, h = p.hip;
    const float sw = 7.5f * bulk, ww = 6 * bulk;
    // Corners across the spine, so a falling body keeps its shape.
    float ux = n.x - h.x, uy = n.y - h.y;
    // The division below needs neck and hip apart. The pose puts the neck 23 pixels above the hip
    // and turns both together in a fall, so the length stays at 23 or more.
    const float ul = std::sqrt(ux * ux + uy * uy);
    ux /= ul, uy /= ul;
    // The spine direction turned a quarter: for an upright body the spine is {0, 1} and this is
    // {1, 0}, so a positive side is his front.
    const Pt across{uy, -ux};
    auto off = [&](Pt base, float along, float side) {
        return Pt{base.x + ux * along + across.x * side, base.y + uy * along + across.y * side};
    };
    // Corners run back shoulder, front shoulder, front waist, back waist. The shading below joins
    // corners 0 and 3, so any other outline must keep this order.
    std::vector<Pt> torso = {off(n, -1, -sw), off(n, -1, sw), off(h, -2, ww), off(h, -2, -ww)};
    // Robes show only at look 1. The hip stands about 27 pixels up and the hem lies 24 below it,
    // so the robe ends some 3 pixels above the ground.
    if (Robed(w) && !armour)
        torso = {off(n, -1, -sw), off(n, -1, sw), off(h, -24, ww + 4), off(h, -24, -ww - 4)};
    pen.Poly(torso, body);
    // Shading down the far side, and the class's trim or the armour's details.
    pen.Seg(Lerp(torso[0], torso[3], 0.1f), Lerp(torso[0], torso[3], 0.9f), 2.5f, Dark(body, 0.8f));
    // The belt sits 85 percent of the way down the spine; the trim, mail rows and plate highlight
    // all stop above it.
    const Pt mid = Lerp(n, h, 0.85f);
    pen.Seg(off(mid, 0, -ww), off(mid, 0, ww), 2.5f, armour ? Dark(body, 0.6f) : Hex(0x5a3a1a));
    if (!armour) {
        const Rgba trim = w.classe == "Wizard"  ? Hex(0xe8c548)
                          : w.classe == "Necro" ? Hex(0xd8d0b0)
                                                : Light(body, 0.3f);
        pen.Seg(Lerp(n, h, 0.05f), Lerp(n, h, 0.8f), 1.5f, trim);
    } else if (w.look == 3) {
        // Four rows of mail at about 0.18, 0.36, 0.55 and 0.73 of the way from neck to hip.
        for (int k = 1; k < 5; ++k) {
            const Pt a = Lerp(n, h, static_cast<float>(k) / 5.5f);
            pen.Seg(off(a, 0, -4), off(a, 0, 4), 1, Dark(body, 0.7f));
        }
    } else if (w.look >= 4) {
        pen.Seg(Lerp(n, h, 0.2f), Lerp(n, h, 0.55f), 2, Light(body, 0.4f));
        if (w.look >= 7) pen.Oval(Lerp(n, h, 0.35f), 2.2f, 2.2f, Glow(w.look));
    }
    // Front arm, then the shoulder pad of plated looks.
    pen.Limb(p.shoulderF, p.elbowF, 5, sleeve);
    pen.Limb(p.elbowF, p.handF, 4.5f, armour && w.look >= 3 ? body : sleeve);
    pen.Blob(p.handF, 2.6f, 2.6f, skin);
    if (w.look >= 4) {
        pen.Blob(Add(p.shoulderF, {0, 1}), 4.5f, 3.5f, Light(body, 0.15f));
        if (w.look == 8)
            pen.Poly({Add(p.shoulderF, {-2, 3}), Add(p.shoulderF, {2, 3}), Add(p.shoulderF, {0, 9})},
                     Dark(body, 0.8f));
    }
}

// Builds up neck, skin, face and headgear in that order. Seen from behind, the face and the front
// details are left out and the headgear covers the back of the head.
void Head(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w) {
    const Rgba skin = Skin(w);
    const Pt c = p.head;
    const float tilt = p.body;
    // Turns an offset from the head's centre by the fall angle. The joints arrive already rotated,
    // but these offsets are written for an upright head and would stay level on a lying body
    // without it.
    auto at = [&](Pt off) { return ArtKit::Rotate(Add(c, off), c, tilt); };
    pen.Limb(p.neck, Lerp(p.neck, c, 0.5f), 4, Dark(skin, 0.85f), false);
    pen.Blob(c, 7, 7.5f, skin);
    const bool front = !p.back;
    // The shadowed face with glowing eyes goes with the Necro's own hood; under a helmet he gets
    // the ordinary face.
    if (front && w.look == 1 && w.classe == "Necro") {
        pen.Oval(at({1, 0}), 5.5f, 5, Hex(0x15101a));
        pen.Oval(at({3, 1}), 1.2f, 1, Hex(0x70ff90));
        pen.Oval(at({-1, 1}), 1.2f, 1, Hex(0x70ff90));
    } else if (front) {
        pen.Oval(at({3.5f, 1}), 1, 1.3f, Hex(0x201010));
        pen.Oval(at({0, 1}), 1, 1.3f, Hex(0x201010));
        pen.Seg(at({1, -3.5f}), at({3, -3.5f}), 1, Dark(skin, 0.6f));
    }
    if (w.look == 1) {
        if (w.classe == "Archer") {
            const Rgba hood = Hex(0x2f6e2e);
            pen.Poly({at({-8, -3}), at({-7, 6}), at({0, 10}), at({7, 6}), at({front ? 5.f : 8.f, 3}),
                      at({-2, 5}), at({-5, -6})},
                     hood);
            // From behind, a blob in the hood's colour hides the skin that the open front of the
            // outline would show.
            if (!front) pen.Blob(at({0, 1}), 7.5f, 8, hood);
        } else if (w.classe == "Warrior") {
            const Rgba hair = Hex(0x6a3a1c);
            pen.Poly(
                {at({-7, 0}), at({-6, 6}), at({0, 8.5f}), at({6, 6}), at({7, 2}), at({1, 5}), at({-4, 4})},
                hair, false);
            if (!p.back)
                pen.Poly({at({-1, -3}), at({5, -3}), at({3, -8}), at({0, -8})}, hair, false);
            else
                pen.Blob(at({0, 1}), 7, 7.5f, hair, false);
        } else if (w.classe == "Wizard") {
            const Rgba hat = Hex(0x2a4aa8);
            // The beard goes on before the hat. The brim, the cone and then the gold band follow,
            // the band hiding the seam between the other two.
            if (front)
                pen.Poly({at({-1, -3}), at({6, -3}), at({3, -12}), at({0, -11})}, Hex(0xeeeeee), false);
            pen.Poly({at({-11, 4}), at({11, 4}), at({9, 7}), at({-9, 7})}, hat);
            pen.Poly({at({-6, 6}), at({6, 6}), at({-3, 22}), at({-6, 20})}, hat);
            pen.Seg(at({-6, 6.5f}), at({6, 6.5f}), 1.5f, Hex(0xe8c548));
        } else {
            const Rgba hood = Hex(0x3a2050);
            pen.Poly(
                {at({-8, -5}), at({-8, 6}), at({0, 11}), at({8, 6}), at({6, 1}), at({0, 6}), at({-4, -6})},
                hood);
            if (!front) pen.Blob(at({0, 1}), 8, 8.5f, hood);
        }
        // Helmets below are for look 2 and up only.
        return;
    }
    const Rgba m = Metal(w.look);
    if (w.look == 2) {
        pen.Poly({at({-7.5f, 1}), at({-6, 7}), at({0, 9}), at({6, 7}), at({7.5f, 1})}, m);
    } else {
        // Details add up with the look: brim from 3, nose guard from 4, visor and slit from 6,
        // glowing eyes from 7. Horns, plume and crest belong to single looks instead. Look 8, for
        // example, gets every added detail plus dark horns.
        pen.Poly({at({-8, 0}), at({-7, 7}), at({0, 10}), at({7, 7}), at({8, 0})}, m);
        pen.Seg(at({-8, 0.5f}), at({8, 0.5f}), 2, Dark(m, 0.7f));
        if (w.look >= 4 && front) pen.Seg(at({2, 0}), at({2, -5}), 2, Dark(m, 0.8f));
        // Drawn after the nose guard, which it covers, and before the slit and the glow, which
        // must stay visible on it.
        if (w.look >= 6 && front)
            pen.Poly({at({-6, 0}), at({8, 0}), at({7, -6}), at({-5, -6})}, Dark(m, 0.9f));
        if (w.look >= 6 && front) pen.Seg(at({-1, -2}), at({6, -2}), 1.2f, Hex(0x101010));
        if (w.look == 5 || w.look == 8) {
            const Rgba horn = w.look == 8 ? Hex(0x1a0a24) : Hex(0xe8dcc0);
            pen.Poly({at({-7, 5}), at({-4, 7}), at({-11, 15}), at({-10, 11})}, horn);
            pen.Poly({at({7, 5}), at({4, 7}), at({11, 15}), at({10, 11})}, horn);
        }
        if (w.look == 6) pen.Poly({at({-1, 9}), at({2, 9}), at({-6, 16}), at({-8, 13})}, Hex(0xc02828));
        if (w.look == 7) pen.Poly({at({-3, 9}), at({0, 15}), at({3, 9})}, Light(m, 0.4f));
        if (w.look >= 7 && front) pen.Oval(at({2, -2}), 2.5f, 1, Glow(w.look));
    }
}

void Left(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w) {
    // Look 1 means no shield, so nothing is drawn.
    if (w.look <= 1) return;
    // Carried across the body, in front of it.
    const Pt c = Add(p.handB, {4, 2});
    const Rgba face = w.look == 2   ? Hex(0x8a5a2c)
                      : w.look == 3 ? Hex(0x9aa0a8)
                      : w.look == 4 ? Hex(0x2a4a9a)
                      : w.look == 5 ? Hex(0x9aa8b8)
                      : w.look == 6 ? Hex(0xa02a22)
                                    : Metal(w.look);
    const Rgba rim = w.look == 7 ? Hex(0xfff0a0) : w.look == 8 ? Hex(0x8040c0) : Hex(0x505860);
    // Only the kite shields grow: from look 6 the lower point moves from 11 to 13.75 pixels below
    // the centre.
    const float s = w.look >= 6 ? 1.25f : 1;
    if (w.look <= 3) {
        pen.Blob(c, 8 * s, 9 * s, rim);
        pen.Oval(c, 6.5f * s, 7.5f * s, face);
        pen.Oval(c, 2, 2, rim);
    } else {
        const std::vector<Pt> kite = {Add(c, {-7 * s, 8 * s}), Add(c, {7 * s, 8 * s}),
                                      Add(c, {6 * s, -2 * s}), Add(c, {0, -11 * s}),
                                      Add(c, {-6 * s, -2 * s})};
        pen.Poly(kite, rim);
        std::vector<Pt> inner;
        // Shrinks the outline toward the centre so the rim shows around it. The lower point goes
        // from 11 to about 8.6 pixels, leaving some 2.4 of rim.
        for (const Pt& q : kite) inner.push_back(Lerp(c, q, 0.78f));
        // From behind we see the shield's inner side, so it is darker and carries no cross.
        pen.Poly(inner, p.back ? Dark(face, 0.7f) : face, false);
        if (!p.back) {
            const Rgba mark = w.look == 8 ? Hex(0xd080ff) : w.look == 7 ? Hex(0xffffff) : Hex(0xe8e8e8);
            pen.Seg(Add(c, {0, 6 * s}), Add(c, {0, -7 * s}), 1.6f, mark);
            pen.Seg(Add(c, {-4 * s, 2 * s}), Add(c, {4 * s, 2 * s}), 1.6f, mark);
        }
    }
}

// Sword, axe and staff are laid out along the pose's weapon angle with Polar, where a + 90 and a -
// 90 give the two sides. The bow ignores that angle and stands upright at the hand. Any other
// weapon name is drawn as a staff.
void Right(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w, const std::string& weapon) {
    const int n = w.look;
    const Pt hand = p.handF;
    const float a = p.weapon;
    const Rgba blade = n >= 8   ? Hex(0x7a40b0)
                       : n == 7 ? Hex(0xffe070)
                       : n >= 5 ? Hex(0xd0e0f0)
                                : Hex(0xc8ccd0);
    const Rgba wood = Hex(0x7a5028);
    if (weapon == "Sword") {
        // The blade lengthens with the look, from 18.5 pixels at look 1 to 36 at look 8.
        const float len = 16 + 2.5f * static_cast<float>(n);
        const Pt tip = Polar(hand, len, a);
        pen.Limb(Polar(hand, -4, a), Polar(hand, 2, a), 2.5f, Hex(0x5a3a20));
        pen.Limb(Polar(hand, 2, a + 90), Polar(hand, 2, a - 90), 2.5f,
                 n >= 6 ? Hex(0xd8a838) : Hex(0x707070));
        // Goes up one side, round the tip and back down the other. The half width narrows from 2.2
        // near the hand to 1.6 just short of the tip.
        pen.Poly({Polar(Polar(hand, 3, a), 2.2f, a + 90), Polar(Polar(tip, -3, a), 1.6f, a + 90), tip,
                  Polar(Polar(tip, -3, a), 1.6f, a - 90), Polar(Polar(hand, 3, a), 2.2f, a - 90)},
                 blade);
        if (n >= 7) pen.Seg(Polar(hand, 5, a), Polar(tip, -5, a), 1, n == 7 ? Hex(0xffffff) : Hex(0xe0a0ff));
    } else if (weapon == "Axe") {
        const Pt top = Polar(hand, 20, a), bottom = Polar(hand, -6, a);
        pen.Limb(bottom, top, 2.8f, wood);
        // Scales the head only; the haft keeps its length. Look 1 gives 0.92 and look 7 gives
        // 1.64.
        const float s = 0.8f + 0.12f * static_cast<float>(n);
        const Pt b0 = Polar(top, -2, a);
        const Rgba head = n == 6   ? Hex(0xf0c840)
                          : n == 7 ? Hex(0x5a2a80)
                          : n >= 4 ? Hex(0xc0c8d0)
                                   : Hex(0x9aa0a8);
        // A wedge that starts just behind the haft and widens to the cutting edge on the a - 90
        // side, which is forward when the axe points up.
        pen.Poly({Polar(b0, 2, a + 90), Polar(Polar(b0, 6 * s, a), 9 * s, a - 90),
                  Polar(Polar(b0, -6 * s, a), 9 * s, a - 90)},
                 head);
        // From look 3 a smaller edge on the other side makes it double-headed.
        if (n >= 3)
            pen.Poly({Polar(b0, 2, a - 90), Polar(Polar(b0, 4 * s, a), 7 * s, a + 90),
                      Polar(Polar(b0, -4 * s, a), 7 * s, a + 90)},
                     head);
    } else if (weapon == "Bow") {
        // The bow stands across the aim; the string is pulled back toward the chest.
        const float len = 14 + 1.2f * static_cast<float>(n);
        const Rgba limb = n == 7 ? Hex(0xf0c840) : n == 8 ? Hex(0x3a1850) : n >= 5 ? Hex(0x5a3a2a) : wood;
        // The tips lie 3 pixels behind the hand and the middle 2.5 in front, so three straight
        // limbs read as a curve.
        const Pt top = Add(hand, {-3, len}), bottom = Add(hand, {-3, -len});
        const Pt mid = Add(hand, {2.5f, 0});
        pen.Limb(bottom, Lerp(bottom, mid, 0.6f), 2.5f, limb);
        pen.Limb(Lerp(mid, top, 0.4f), top, 2.5f, limb);
        pen.Limb(Lerp(bottom, mid, 0.6f), Lerp(mid, top, 0.4f), 3, limb);
        // At draw 0 the string is nearly straight, 4 pixels behind the hand; at draw 1 it is 16
        // behind.
        const Pt pull = Add(hand, {-4 - 12 * p.draw, 0});
        pen.Seg(top, pull, 0.8f, Hex(0xeeeeee));
        pen.Seg(pull, bottom, 0.8f, Hex(0xeeeeee));
        // With the attack's draw values the arrow shows in frames 1 to 3 and is gone in frame 4,
        // after the release.
        if (p.draw > 0.5f) pen.Seg(pull, Add(hand, {6, 0}), 1.2f, Hex(0xd8c8a0));
    } else {
        // Staff with its orb.
        const Pt top = Polar(hand, 22, a), bottom = Polar(hand, -12, a);
        pen.Limb(bottom, top, 2.6f, n == 8 ? Hex(0x2a1a30) : wood);
        const Rgba orb = n == 2   ? Hex(0xa07840)
                         : n == 3 ? Hex(0x40d060)
                         : n == 4 ? Hex(0x40a0ff)
                         : n == 5 ? Hex(0xff5030)
                         : n == 6 ? Hex(0xc060ff)
                         : n == 7 ? Hex(0xfff080)
                         : n == 8 ? Hex(0xe0e0d0)
                                  : Hex(0x8a6a40);
        pen.Blob(Polar(top, 2, a), 3.5f + 0.25f * static_cast<float>(n), 3.5f + 0.25f * static_cast<float>(n),
                 orb);
        // The highlight's offset is not turned with the staff, so the light keeps coming from the
        // same side as it swings.
        pen.Oval(Add(Polar(top, 2, a), {-1, 1}), 1.2f, 1.2f, Light(orb, 0.7f));
    }
}

}  // namespace HeroLooks
