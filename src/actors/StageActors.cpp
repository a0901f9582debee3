// The lists of who stands on the board and the questions actors ask about them.
#include <algorithm>

#include "actors/StageActors.h"

#include "actors/EnemyManager.h"
#include "actors/OnStage.h"
#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/ChestManager.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"
#include "world/Sprite.h"

// The board keeps a callback that captures this object, so the destructor has to clear it: the
// board may outlive the actors and would otherwise call into a destroyed object.
StageActors::StageActors(Board& b, StageDirector& director, GameSounds& sounds)
    : board(b), director_(director), sounds_(sounds) {
    board.chestContent = [this](ChestManager& chest) { OpenChest(chest); };
}

StageActors::~StageActors() {
    board.chestContent = nullptr;
}

Inventory* StageActors::Bag() const {
    PlayerManager* hero = Hero();
    return hero ? hero->Bag() : nullptr;
}

// The link runs both ways, as the hero is given this stage in return. Null simply leaves the stage
// without a hero.
void StageActors::SetHero(PlayerManager* hero) {
    hero_ = hero;
    if (hero) hero->SetStage(*this);
}

int StageActors::HeroLevel() const {
    const PlayerManager* hero = Hero();
    return hero ? hero->stats.Level : 1;
}

int StageActors::StageLevel() const {
    // These levels take their strength from the hero instead of the stage number: a hero of level
    // 7 meets level 9.
    if (board.GetLvlType() >= 2 * GlobalVars::NbStage) return HeroLevel() + 2;
    return GlobalVars::CurrentStage;
}

GameObject* StageActors::OnBoard(const char* path, Vec3 world) {
    GameObject* obj = Resources::Instantiate(path, nullptr, world);
    if (obj && board.boardHolder) obj->SetParent(board.boardHolder, true);
    Enlist(obj);
    return obj;
}

// Children are searched as well, so a part nested inside a prefab gets its stage too. An actor
// created without passing through here must be given its stage some other way.
void StageActors::Enlist(GameObject* obj) {
    if (!obj) return;
    for (OnStage* actor : obj->GetComponentsInChildren<OnStage>(true)) actor->SetStage(*this);
}

void StageActors::ResetLists() {
    EnemyList = {};
    DroppedList = {};
    Projectiles = {};
}

void StageActors::DeleteActors() {
    // Projectiles are destroyed one by one before the lists are emptied, since the list is what
    // leads to them.
    for (Ref<GameObject>& obj : Projectiles)
        if (obj) World::Current().DestroyImmediate(obj.get());
    // Enemies and floor items are children of the board: the board's sweep removes them.
    ResetLists();
}

// Fills the first emptied slot before growing the list, so the other indexes stay put and a long
// fight does not lengthen it needlessly. An index may therefore pass to another projectile later.
int StageActors::AddProjectile(GameObject* Obj) {
    for (size_t k = 0; k < Projectiles.size(); ++k)
        if (!Projectiles[k]) {
            Projectiles[k] = Obj;
            return static_cast<int>(k);
        }
    Projectiles.emplace_back(Obj);
    return static_cast<int>(Projectiles.size() - 1);
}

void StageActors::RemoveDropped(const Dropped* item) {
    std::erase_if(DroppedList, [&](const Ref<Dropped>& r) { return r.get() == item; });
}

Sprite* StageActors::GetCible() const {
    return GetCible(Camera::Main().ScreenToWorld(Input::PointerPosition()));
}

// The first match wins, so the order sets the priority where boxes overlap: living enemies, then
// the healer, the blacksmith, the soldier, closed chests and last the items on the floor. Dead
// enemies and open chests let the point through to whatever lies beneath.
Sprite* StageActors::GetCible(Vec3 p) const {
    p.z = 0;
    for (const auto& r : EnemyList)
        if (EnemyManager* e = r.get(); e && !e->IsDead() && e->GetBounds().Contains(p)) return e;
    const Vec2 q{p.x, p.y};
    if (const auto& Healer = board.townsfolk.Healer)
        if (auto* s = Healer->GetComponent<SellerManager>(); s && s->GetBounds().Contains(q)) return s;
    if (const auto& Blacksmith = board.townsfolk.Blacksmith)
        if (auto* s = Blacksmith->GetComponent<SellerManager>(); s && s->GetBounds().Contains(q)) return s;
    if (const auto& Soldat = board.townsfolk.Soldat)
        if (auto* s = Soldat->GetComponent<SoldatManager>(); s && s->GetBounds().Contains(q)) return s;
    for (const auto& r : board.ChestList)
        if (ChestManager* c = r.get(); c && !c->IsOpen() && c->GetBounds().Contains(q)) return c;
    for (const auto& r : DroppedList)
        if (Dropped* d = r.get(); d && d->IsFloor() && d->GetBounds().Contains(q)) return d;
    return nullptr;
}

float StageActors::GetEnemyMinDist(const EnemyManager* Enemy) const {
    // 100 is both the answer when no other living enemy exists and the largest value returned.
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

// Erasing shifts the later entries and invalidates the iterator, hence the immediate return. Don't
// call this from inside a loop over EnemyList. An enemy not in the list changes nothing.
void StageActors::RemoveEnemy(const EnemyManager* Enemy) {
    for (auto it = EnemyList.begin(); it != EnemyList.end(); ++it)
        if (it->Raw() == Enemy) {
            EnemyList.erase(it);
            return;
        }
}
