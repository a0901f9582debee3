#pragma once
// What the gamepad's A acts on from where the hero stands: the nearest living enemy within reach,
// else the nearest thing to take or talk to beside him (an item on the floor, a closed chest, a
// seller, the soldier), else a way out close by (the exit, a portal, the quest's entrance) that he
// then walks onto. Positions are world points, which are offsets from the hero.
#include "platform/Math.h"

class Sprite;
class StageActors;

namespace PadTarget {
// An enemy this far off is fought; things to take and ways out must stand beside the hero.
inline constexpr float kEnemyReach = 3.5f;
inline constexpr float kTakeReach = 1.3f;
inline constexpr float kWayReach = 1.8f;

struct Choice {
    enum Kind { None, Enemy, Take, Way } kind = None;
    Sprite* actor = nullptr;  // Enemy and Take
    Vec3 at;                  // where it stands
    bool campExit = false;    // the camp's exit building: its door is walked round to
};
Choice Find(const StageActors& actors);
}  // namespace PadTarget
