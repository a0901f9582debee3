// The questions actors ask the stage about who stands where.
#include <algorithm>

#include "actors/EnemyManager.h"
#include "actors/Sprite.h"
#include "items/Dropped.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "world/ChestManager.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"
#include "world/StageManager.h"

Sprite* StageManager::GetCible() const {
    return GetCible(Camera::Main().ScreenToWorld(Input::PointerPosition()));
}

Sprite* StageManager::GetCible(Vec3 p) const {
    p.z = 0;
    for (const auto& r : EnemyList)
        if (EnemyManager* e = r.get(); e && !e->IsDead() && e->GetBounds().Contains(p)) return e;
    const Vec2 q{p.x, p.y};
    if (Healer)
        if (auto* s = Healer->GetComponent<SellerManager>(); s && s->GetBounds().Contains(q)) return s;
    if (Blacksmith)
        if (auto* s = Blacksmith->GetComponent<SellerManager>(); s && s->GetBounds().Contains(q)) return s;
    if (Soldat)
        if (auto* s = Soldat->GetComponent<SoldatManager>(); s && s->GetBounds().Contains(q)) return s;
    for (const auto& r : ChestList)
        if (ChestManager* c = r.get(); c && !c->IsOpen() && c->GetBounds().Contains(q)) return c;
    for (const auto& r : DroppedList)
        if (Dropped* d = r.get(); d && d->IsFloor() && d->GetBounds().Contains(q)) return d;
    return nullptr;
}

float StageManager::GetEnemyMinDist(const EnemyManager* Enemy) const {
    float d = 100;
    if (!Enemy) return d;
    const Vec3 p = Enemy->Position();
    for (const auto& r : EnemyList) {
        const EnemyManager* e = r.get();
        if (!e || e == Enemy || e->IsDead()) continue;
        d = std::min(d, (e->Position() - p).Length());
    }
    return d;
}

void StageManager::RemoveEnemy(const EnemyManager* Enemy) {
    for (auto it = EnemyList.begin(); it != EnemyList.end(); ++it)
        if (it->Raw() == Enemy) {
            EnemyList.erase(it);
            return;
        }
}
