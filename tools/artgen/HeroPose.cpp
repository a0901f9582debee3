/*
 * Works out where the hero's joints are for one frame of one action. The trunk is placed first,
 * then legs and arms are chained outward from it by angle and fixed bone length, with the angles
 * coming from sine waves or from small tables indexed by frame. A fall is posed standing and then
 * turned as a whole. Each call starts from a fresh pose and depends only on its arguments.
 */
#include "HeroPose.h"

#include <cmath>

#include "ArtKit.h"

namespace HeroPose {
namespace {
using ArtKit::Polar;
using ArtKit::Rotate;

// Standing with straight legs, thigh and shin reach 26 pixels, which is why the hip rests at a
// height of 27.
constexpr float kUpperArm = 11, kForearm = 10, kThigh = 13, kShin = 13;

// Key angles of one attack frame: upper arm, forearm relative to it, weapon, torso lean (pixels).
struct Key {
    // The forearm angle is added to the upper arm's, but the weapon angle is absolute, so changing
    // the arm does not turn the weapon.
    float upper, fore, weapon, lean;
};
// Overhead chop, sideways slash, thrust, rising blow.
constexpr Key kBlade[4][kAttack] = {
    {{110, 20, 120, -2}, {135, 25, 160, -3}, {40, -10, 30, 2}, {-40, -10, -40, 4}, {-60, 0, -60, 3}},
    {{170, 10, 170, -1}, {185, 10, 190, -2}, {60, -30, 20, 2}, {-10, -10, -20, 4}, {-40, 0, -45, 2}},
    {{-150, 60, -10, -2}, {-160, 80, 0, -3}, {-20, 10, 0, 3}, {0, 0, 0, 5}, {-30, 10, -20, 2}},
    {{-70, -20, -110, 0}, {-100, -20, -150, -2}, {-20, 40, 30, 2}, {50, 30, 80, 3}, {70, 10, 95, 1}},
};
// Staffs have a single attack, so the variant is not used for them.
constexpr Key kStaff[kAttack] = {
    {90, 20, 100, -2}, {120, 30, 130, -3}, {30, 0, 30, 2}, {-20, 0, -10, 4}, {-40, 10, -30, 2}};

// Both angles are absolute, with -90 straight down; unlike the forearm, the shin is not relative
// to the thigh. Needs the hips from Body.
void Legs(Pose& p, float frontThigh, float frontShin, float backThigh, float backShin) {
    p.kneeF = Polar(p.hipF, kThigh, frontThigh);
    p.footF = Polar(p.kneeF, kShin, frontShin);
    p.kneeB = Polar(p.hipB, kThigh, backThigh);
    p.footB = Polar(p.kneeB, kShin, backShin);
}
// Needs the shoulder from Body. With upper 110 and fore 20, the forearm points at 130 degrees.
void ArmF(Pose& p, float upper, float fore) {
    p.elbowF = Polar(p.shoulderF, kUpperArm, upper);
    p.handF = Polar(p.elbowF, kForearm, upper + fore);
}
void ArmB(Pose& p, float upper, float fore) {
    p.elbowB = Polar(p.shoulderB, kUpperArm, upper);
    p.handB = Polar(p.elbowB, kForearm, upper + fore);
}
// Places hip, torso and shoulders from the hip point and the torso's lean and height.
void Body(Pose& p, Pt hip, float lean, float bulk) {
    // Call this before Legs, ArmF and ArmB, which start from the hips and shoulders set here. Bulk
    // spreads those sideways only: at 1.15 the shoulders lie 4.6 pixels either side of the neck.
    p.hip = hip;
    p.neck = {hip.x + lean, hip.y + 23};
    p.head = {p.neck.x + lean * 0.3f + 1, p.neck.y + 9};
    p.shoulderF = {p.neck.x + 4 * bulk, p.neck.y - 2};
    p.shoulderB = {p.neck.x - 4 * bulk, p.neck.y - 1};
    p.hipF = {hip.x + 3 * bulk, hip.y};
    p.hipB = {hip.x - 3 * bulk, hip.y};
}
}  // namespace

// The frame must lie within the action's own count, because it indexes the tables unchecked.
Pose Make(Action a, Style style, int variant, int f, bool back, float bulk) {
    Pose p;
    p.back = back;
    const float pi = ArtKit::kPi;
    switch (a) {
        case Action::Stop: {
            // Breathing: the four frames give 0, 1, 0 and -1, so the hip moves between 26.5 and
            // 27.5 and the loop closes smoothly.
            const float b = std::sin(2 * pi * static_cast<float>(f) / kStop);
            Body(p, {0, 27 + 0.5f * b}, 1, bulk);
            Legs(p, -84, -92, -96, -90);
            if (style == Style::Bow) {
                ArmF(p, -70, 10);
                p.weapon = 80;
            } else if (style == Style::Staff) {
                ArmF(p, -60, 60);
                p.weapon = 88;
            } else {
                ArmF(p, -75 + 2 * b, 45);
                p.weapon = 60;
            }
            ArmB(p, -100 - 2 * b, 20);
            break;
        }
        case Action::Running: {
            const float ph = 2 * pi * static_cast<float>(f) / kRunning;
            const float s = std::sin(ph), c = std::cos(ph);
            // The absolute value lifts the body twice per cycle, once for each stride.
            Body(p, {0, 27 + 1.5f * std::fabs(s)}, 4, bulk);
            // The legs swing in opposite phase. A shin folds back only while its thigh swings
            // forward: at frame 0 the front shin is at -135 while the back one hangs straight at
            // -90.
            Legs(p, -90 + 35 * s, -90 + 35 * s - std::max(0.f, 45 * c), -90 - 35 * s,
                 -90 - 35 * s - std::max(0.f, -45 * c));
            // Each arm swings against the leg on its own side.
            ArmF(p, -90 - 40 * s, 50);
            ArmB(p, -90 + 40 * s, 50);
            p.weapon = style == Style::Bow ? 80 : style == Style::Staff ? 80 - 20 * s : 40 - 20 * s;
            break;
        }
        case Action::Attack: {
            if (style == Style::Bow) {
                const float draws[kAttack] = {0.3f, 0.7f, 1, 1, 0.1f};
                Body(p, {0, 27}, 0, bulk);
                Legs(p, -70, -90, -110, -95);
                ArmF(p, 5, 0);
                p.weapon = 90;
                p.draw = draws[f];
                // The string hand pulls back from the bow toward the chest.
                p.elbowB = {p.shoulderB.x + 2, p.shoulderB.y - 3};
                // Needs the bow hand and the draw to be set already. At draw 0 the string hand
                // would be on the bow, at 1 it is beside the front shoulder.
                p.handB = ArtKit::Lerp(p.handF, {p.shoulderF.x - 4, p.shoulderF.y + 1}, p.draw);
                break;
            }
            // The mask wraps the variant into the four rows, so 5 uses row 1.
            const Key k = style == Style::Staff ? kStaff[f] : kBlade[variant & 3][f];
            // Leaning either way also lowers the hip: a lean of 4 moves it 2 pixels forward and
            // down to 25.8.
            Body(p, {k.lean * 0.5f, 27 - std::fabs(k.lean) * 0.3f}, k.lean, bulk);
            Legs(p, -70 + k.lean * 2, -95, -112, -95);
            ArmF(p, k.upper, k.fore);
            ArmB(p, -110 + k.lean * 4, 30);
            p.weapon = k.weapon;
            break;
        }
        case Action::Magic: {
            const float raise[kMagic] = {-40, 0, 40, 55, 30};
            Body(p, {0, 27}, -1, bulk);
            Legs(p, -78, -92, -102, -92);
            ArmF(p, raise[f], 10);
            ArmB(p, raise[f] + 15, 15);
            p.weapon = raise[f] + 60;
            break;
        }
        case Action::Jump: {
            const float lift[kJump] = {-4, 10, 22, 24, 12, -4};
            const float y = 27 + lift[f];
            // Frames 0 and 5 are the crouches before take-off and on landing, with knees bent and
            // the hip 4 pixels lower.
            Body(p, {0, y}, f == 0 || f == 5 ? 4 : 0, bulk);
            if (f == 0 || f == 5)
                Legs(p, -50, -120, -125, -70);
            else
                Legs(p, -70, -110, -105, -80);
            // The arms rise from 100 to 145 degrees over the first four frames, then swing down to
            // -30 for the strike.
            const float up = f < 4 ? 100.f + 15.f * static_cast<float>(f) : -30.f;
            ArmF(p, up, 10);
            ArmB(p, up + 20, 20);
            p.weapon = up + 20;
            break;
        }
        case Action::Dead: {
            const float tilt[kDead] = {0, 25, 55, 85, 90};
            Body(p, {0, 27}, -2, bulk);
            Legs(p, -80, -95, -100, -88);
            ArmF(p, -60 + tilt[f], 20);
            ArmB(p, -120 + tilt[f], 20);
            p.weapon = -30 + tilt[f];
            p.body = tilt[f];
            // Falls backward about the feet, then lies with its middle under the frame's centre.
            const Pt pivot{0, 0};
            const float shift = tilt[f] / 90 * 30;
            // Every joint of the pose has to be listed; one left out would stay upright while the
            // rest fall.
            for (Pt* q : {&p.hip, &p.neck, &p.head, &p.shoulderF, &p.elbowF, &p.handF, &p.shoulderB,
                          &p.elbowB, &p.handB, &p.hipF, &p.kneeF, &p.footF, &p.hipB, &p.kneeB, &p.footB}) {
                *q = Rotate(*q, pivot, tilt[f]);
                q->x += shift;
                // Turned flat, the body's middle line would lie at ground level, so it is raised
                // by up to 4 pixels.
                q->y += tilt[f] / 90 * 4;
            }
            // The first tilt followed the arm's own swing; this one follows the turn of the whole
            // body. At 90 degrees the weapon ends at 150.
            p.weapon += tilt[f];
            break;
        }
    }
    return p;
}

}  // namespace HeroPose
