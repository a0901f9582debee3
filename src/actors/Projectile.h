#pragma once
// What the three projectiles share: the step per frame from a start and a destination, the heading
// of the sprite, their registration with the stage, the hit boxes they test and the wall rule.
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

class Board;
class GameObject;
class EnemyManager;
class PlayerManager;
class SkeletManager;
class StageActors;

namespace Projectile {
// The step toward Dest (a world point) from the object's world position; zero when they coincide.
Vec3 StepToward(const GameObject* obj, Vec3 Dest, int Speed);
// Turns the object to point along v.
void Aim(GameObject* obj, Vec3 v);
// True when the cell of a board-local point is blocked (never without a board).
bool Blocked(const Board* board, Vec3 boardLocal);
// The projectile joins the stage's list of projectiles in flight.
void Register(StageActors* stage, GameObject* obj);
// The projectile's hit box.
Bounds Box(const GameObject* obj);
bool InList(const std::vector<Ref<EnemyManager>>& list, const EnemyManager* e);
// The first living minion whose box touches `box`: the golem first, then the skeletons in order.
SkeletManager* TouchedMinion(const PlayerManager* hero, const Bounds& box);
bool TouchesHero(const PlayerManager* hero, const Bounds& box);
void Remove(GameObject* obj);
// Moves the projectile to `next` by the wall rule: outside the camps a blocked cell stops it unless it
// started inside a wall (`Wall`, cleared once it reaches open floor); beyond 5 units it is gone.
void Advance(GameObject* obj, Vec3 next, bool& Wall, const Board* board);
}  // namespace Projectile
