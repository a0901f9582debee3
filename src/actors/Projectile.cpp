/*
 * Flies a shot frame by frame: StepToward turns a destination into a fixed step, Aim points the
 * sprite along it, and Advance applies the step or destroys the object. The hit tests compare flat
 * boxes, so depth does not count. Advance and Remove can destroy the object at once, so a caller
 * must not touch it afterwards without checking.
 */
#include "actors/Projectile.h"

#include <cmath>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/Trig.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace Projectile {

// The step is Speed / 100 units long whatever the distance: for an offset of (3, 4) and Speed 5,
// len is 5 and the step is (0.03, 0.04).
Vec3 StepToward(const GameObject* obj, Vec3 Dest, int Speed) {
    Vec3 v = Dest - obj->Position();
    v.z = 0;
    const float len = v.Length();
    if (len == 0) return {};
    return v * static_cast<float>(Speed) / (len * 100);
}

void Aim(GameObject* obj, Vec3 v) {
    if (v.x == 0 && v.y == 0) return;
    // Acos covers only 0 to 180 degrees, so the sign of y picks the half: (0, -2) gives 90, then
    // -90. The clamp keeps rounding from pushing the ratio outside Acos's domain.
    float a = Trig::Acos(std::clamp(v.x / std::sqrt(v.x * v.x + v.y * v.y), -1.f, 1.f)) * 180.f / 3.14159265f;
    if (v.y < 0) a = -a;
    obj->localRotation = a;
}

bool Blocked(const Board* board, Vec3 p) {
    if (!board) return false;
    const StageGrid::Cell c = StageGrid::CellOf(p);
    return board->GetMapValue(c.i, c.j) == 0;
}

void Register(StageActors* stage, GameObject* obj) {
    if (stage) stage->AddProjectile(obj);
}

Bounds Box(const GameObject* obj) {
    if (auto* c = obj->GetComponent<BoxCollider>()) return c->GetBounds();
    return {obj->Position(), {0.05f, 0.05f, 0}};
}

bool InList(const std::vector<Ref<EnemyManager>>& list, const EnemyManager* e) {
    for (const auto& r : list)
        if (r.get() == e) return true;
    return false;
}

namespace {
bool Touch(const Bounds& a, const Bounds& b) {
    Bounds x = a, y = b;
    x.center.z = y.center.z = 0;
    x.extents.z = y.extents.z = 0;
    return x.Intersects(y);
}
}  // namespace

SkeletManager* TouchedMinion(const PlayerManager* hero, const Bounds& box) {
    if (!hero) return nullptr;
    if (SkeletManager* g = hero->minions.Golem.get(); g && !g->IsDead() && Touch(g->GetBounds(), box))
        return g;
    for (const auto& s : hero->minions.SkeletList)
        if (SkeletManager* sk = s.get(); sk && !sk->IsDead() && Touch(sk->GetBounds(), box)) return sk;
    return nullptr;
}

bool TouchesHero(const PlayerManager* hero, const Bounds& box) {
    return hero && Touch(hero->GetBounds(), box);
}

void Remove(GameObject* obj) {
    if (obj && obj->IsAlive()) World::Current().DestroyImmediate(obj);
}

void Advance(GameObject* obj, Vec3 next, bool& Wall, const Board* board) {
    if (GlobalVars::CurrentStage % 5 != 0) {
        if (!Blocked(board, next)) {
            obj->localPosition = next;
            Wall = false;
            return;
        }
        // A shot that began inside a wall passes on through it; one that had reached open floor
        // ends here.
        if (!Wall) {
            Remove(obj);
            return;
        }
        obj->localPosition = next;
    } else {
        obj->localPosition = next;
        Wall = false;
    }
    // The range is measured on the world position, whereas next is a local one.
    if (obj->Position().Length() > 5) Remove(obj);
}
}  // namespace Projectile
