#include "TownFolk.h"

#include <algorithm>
#include <cmath>

namespace TownFolk {
namespace {
using ArtKit::Add;
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Polar;

// Two-bone reach: the elbow of a limb of lengths a and b from s toward t, turned clockwise or
// counter-clockwise from the line s-t.
Pt Elbow(Pt s, Pt t, float a, float b, bool clockwise) {
    const float dx = t.x - s.x, dy = t.y - s.y;
    const float d = std::clamp(std::hypot(dx, dy), 0.5f, a + b - 0.01f);
    const float toward = std::atan2(dy, dx) * 180 / ArtKit::kPi;
    const float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.f, 1.f);
    const float bend = std::acos(cosA) * 180 / ArtKit::kPi;
    return Polar(s, a, toward + (clockwise ? -bend : bend));
}

// The end of the second bone, pointing from the elbow at the target.
Pt HandAt(Pt elbow, Pt t, float b) {
    const float dx = t.x - elbow.x, dy = t.y - elbow.y, d = std::hypot(dx, dy);
    if (d < 0.01f) return t;
    return {elbow.x + dx / d * b, elbow.y + dy / d * b};
}
}  // namespace

Rgba Skin() {
    return Hex(0xf0c49c);
}

Figure Stand(const Build& b, float breath, float lean) {
    Figure f;
    f.hip = {0, b.hipY + 0.5f * breath};
    f.neck = {f.hip.x + lean, f.hip.y + b.torso + 0.3f * breath};
    f.head = {f.neck.x + lean * 0.3f + 1, f.neck.y + 9};
    f.shoulderF = {f.neck.x + 4 * b.bulk, f.neck.y - 2};
    f.shoulderB = {f.neck.x - 4 * b.bulk, f.neck.y - 1};
    f.hipF = {f.hip.x + 3 * b.bulk, f.hip.y};
    f.hipB = {f.hip.x - 3 * b.bulk, f.hip.y};
    // Feet stay planted while the hip breathes: the knees take up the difference.
    f.footF = {4 * b.bulk, 1};
    f.footB = {-4 * b.bulk, 2};
    // Knees bend forward: counter-clockwise from the line going down.
    f.kneeF = Elbow(f.hipF, f.footF, b.thigh, b.shin, false);
    f.kneeB = Elbow(f.hipB, f.footB, b.thigh, b.shin, false);
    // Arms hang by default.
    f.elbowF = Polar(f.shoulderF, b.upperArm, -80);
    f.handF = Polar(f.elbowF, b.forearm, -70);
    f.elbowB = Polar(f.shoulderB, b.upperArm, -100);
    f.handB = Polar(f.elbowB, b.forearm, -85);
    return f;
}

void ReachF(Figure& f, const Build& b, Pt hand, bool clockwise) {
    f.elbowF = Elbow(f.shoulderF, hand, b.upperArm, b.forearm, clockwise);
    f.handF = HandAt(f.elbowF, hand, b.forearm);
}

void ReachB(Figure& f, const Build& b, Pt hand, bool clockwise) {
    f.elbowB = Elbow(f.shoulderB, hand, b.upperArm, b.forearm, clockwise);
    f.handB = HandAt(f.elbowB, hand, b.forearm);
}

void Shadow(const ArtKit::Pen& pen, Pt centre, float rx, float ry) {
    // A few nested ellipses give a soft edge.
    for (int k = 0; k < 4; ++k) {
        const float t = 1 - 0.18f * static_cast<float>(k);
        pen.Oval(centre, rx * t, ry * t, {0.08f, 0.05f, 0.03f, 0.09f});
    }
}

void Legs(const ArtKit::Pen& pen, const Figure& f, const Rgba& trousers, const Rgba& boots) {
    auto leg = [&](Pt hip, Pt knee, Pt foot, float shade) {
        pen.Limb(hip, knee, 6, Dark(trousers, shade));
        pen.Limb(knee, foot, 5.5f, Dark(trousers, shade));
        pen.Limb(ArtKit::Lerp(knee, foot, 0.45f), foot, 5.8f, Dark(boots, shade));
        pen.Blob(Add(foot, {2.5f, 0.5f}), 4, 2.2f, Dark(boots, shade));
    };
    leg(f.hipB, f.kneeB, f.footB, 0.75f);
    leg(f.hipF, f.kneeF, f.footF, 1);
}

void Face(const ArtKit::Pen& pen, Pt c, const Rgba& skin) {
    pen.Oval(Add(c, {3.5f, 1}), 1, 1.3f, Hex(0x201010));
    pen.Oval(Add(c, {0, 1}), 1, 1.3f, Hex(0x201010));
    pen.Seg(Add(c, {1, -3.5f}), Add(c, {3, -3.5f}), 1, Dark(skin, 0.6f));
}

void Glint(const ArtKit::Pen& pen, Pt at, float size, const Rgba& colour) {
    pen.Seg(Add(at, {-size, 0}), Add(at, {size, 0}), std::max(0.8f, size * 0.35f), colour);
    pen.Seg(Add(at, {0, -size}), Add(at, {0, size}), std::max(0.8f, size * 0.35f), colour);
    pen.Oval(at, size * 0.45f, size * 0.45f, {1, 1, 0.9f, colour.a});
}

}  // namespace TownFolk
