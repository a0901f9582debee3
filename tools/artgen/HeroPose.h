#pragma once
// The hero's puppet: where his joints are in each frame of each animation, shared by the five body
// part painters so the parts line up. Local pixels, y up from the ground under his feet, x toward
// where he faces.
#include "Canvas.h"

namespace HeroPose {
enum class Action { Stop, Running, Attack, Magic, Jump, Dead };
// How a class attacks: blade blows (four variants), staff blows, or drawing the bow.
enum class Style { Blade, Staff, Bow };

struct Pose {
    Pt hip, neck, head;
    Pt shoulderF, elbowF, handF;  // weapon arm (front)
    Pt shoulderB, elbowB, handB;  // shield or string arm (back)
    Pt hipF, kneeF, footF;
    Pt hipB, kneeB, footB;
    float weapon = 0;   // degrees the weapon points from the front hand (0 forward, 90 up)
    float draw = 0;     // bow string pull, 0 to 1
    float body = 0;     // whole-body tilt when falling (degrees)
    bool back = false;  // seen from behind (the NW facing)
};

constexpr int kStop = 4, kRunning = 6, kAttack = 5, kMagic = 5, kJump = 6, kDead = 5;

Pose Make(Action a, Style style, int variant, int frame, bool back, float bulk);
}  // namespace HeroPose
