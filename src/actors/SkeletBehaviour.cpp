// A minion's frame: the corpse fade, the leash to the hero, wandering around him, choosing and
// following a target, sliding along walls, and its blows with the hero's fire and life leech.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "actors/ActorLook.h"
#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Trig.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/Depth.h"
#include "world/StageGrid.h"

// Both handlers are reached by message name. AttackEnd is what clears Attack during play, and
// Update does nothing more than place the sprite in depth while Attack is set, so an attack
// animation that never sends it leaves the minion standing.
SkeletManager::SkeletManager() {
    OnMessage("Strike", [this] { Strike(); });
    OnMessage("AttackEnd", [this] { AttackEnd(); });
}

// Trims a local copy of the name, so "Skelet(Clone)" counts as a skeleton while the object keeps
// its suffix until Start. SkillLevel depends on this flag, so it must be set before Start works
// out the life.
void SkeletManager::Awake() {
    std::string_view name = gameObject->name;
    if (constexpr std::string_view clone = "(Clone)"; name.ends_with(clone)) name.remove_suffix(clone.size());
    skeleton_ = name == "Skelet";
}

void SkeletManager::Start() {
    Renderer = gameObject->GetComponent<SpriteRenderer>();
    Anim = gameObject->GetComponent<Animator>();
    Shadow = ActorParts::CreateShadow(gameObject, false);
    Aura = ActorParts::Attach("Effect/BlackCircle", gameObject, {}, false);
    ActorParts::SetColor(Shadow.get(), {1, 1, 1, 1});
    const std::string clone = "(Clone)";
    if (auto at = gameObject->name.find(clone); at != std::string::npos)
        gameObject->name.erase(at, clone.size());
    if (Renderer) Renderer->sortingOrder = 1;
    Play("StopSE");
    Dead = Hit = Attack = false;
    Timer = 0;
    const bool skelet = skeleton_;
    // Fixed for the minion's lifetime: a template life of 100 at skill 3 gives 300. The damage, by
    // contrast, reads the skill again at each blow.
    MaxLife = EnemyLife * static_cast<float>(SkillLevel());
    ActorParts::SetColor(gameObject, skelet ? Color{0.8f, 0.8f, 0.8f, 1} : Color{1, 1, 1, 1});
    Life = MaxLife;
}

void SkeletManager::Play(const std::string& State) {
    if (Anim) Anim->Play(State);
}

void SkeletManager::LeaveHero() {
    PlayerManager* hero = Hero();
    if (!hero) return;
    // A golem dismissed for a new one must not take the new one out of the hero's hands.
    if (hero->minions.Golem.get() == this) {
        hero->GolemDeath();
        return;
    }
    for (size_t k = 0; k < hero->minions.SkeletList.size(); ++k)
        if (hero->minions.SkeletList[k].get() == this) {
            hero->SkeletDeath(static_cast<int>(k));
            return;
        }
}

// Timer counts from the zero set by Dying. The minion leaves the hero's lists before its object is
// destroyed, while its own pointer can still be compared with theirs.
void SkeletManager::DeadFrame() {
    Play("Dead");
    ++Timer;
    if (Timer >= ActorLook::FadeStart && Timer < ActorLook::FadeEnd) {
        const Color c{1, 1, 1, ActorLook::FadeAlpha(Timer)};
        ActorParts::SetColor(gameObject, c);
        ActorParts::SetColor(Shadow.get(), c);
        ActorParts::SetColor(Aura.get(), c);
    }
    if (Timer >= ActorLook::FadeEnd) {
        LeaveHero();
        World::Current().DestroyImmediate(gameObject);
    }
}

// v runs from the goal to the minion, so a positive y means the goal lies lower on the screen and
// the "SE" animation plays.
void SkeletManager::Face(Vec3 v, const char* action) {
    const ActorLook::Facing f = ActorLook::FacingFor(v);
    gameObject->localScale.x = f.mirrored ? -1.f : 1.f;
    Play(std::string(action) + (v.y > 0 ? "SE" : "NW"));
}

// The order of the tests is the rule: a corpse fades even during a pause, a blow under way runs to
// its end before frost counts down, and frost holds back the pause between blows.
void SkeletManager::Update() {
    if (Dead) {
        DeadFrame();
        return;
    }
    if (GlobalVars::IsPaused()) return;
    const Camera& cam = Camera::Main();
    const float h = cam.HalfHeight();
    if (Renderer) Depth::Place(*Renderer, gameObject->Position().y, h);
    if (Attack || Hit) return;
    // Frozen: it stands still, tinted, until the frost wears off; poison only marks it.
    if (Poison > 0) --Poison;
    if (Ice > 0) {
        const bool skelet = skeleton_;
        const Color normal = skelet ? Color{0.8f, 0.8f, 0.8f, 1} : Color{1, 1, 1, 1};
        // The last frozen frame puts the normal tint back, because nothing recolours the minion
        // once Ice reaches 0.
        ActorParts::SetColor(gameObject, Ice == 1 ? normal : Color{0.7f, 0.7f, 1, 1});
        --Ice;
        return;
    }
    // AttackEnd sets Timer to 1 to start the rest between blows. With Cadence 25 it climbs to 24
    // and wraps to 0, which makes 24 idle frames. Cadence -1 rests for a single frame, and Cadence
    // 0 counts on without ever returning to 0, so the minion never acts again.
    if (Timer > 0) {
        if (Cadence == 0)
            ++Timer;
        else if (Cadence == -1)
            Timer = 0;
        else
            Timer = (Timer + 1) % Cadence;
        return;
    }
    const Vec3 p = gameObject->Position();
    // Left behind (a wall, a portal): back at the hero's feet.
    if (p.Length() > h * cam.Aspect() + 1) {
        gameObject->SetPosition({0, 0, 0});
        return;
    }
    if (Cible && Cible->IsDead()) Cible = nullptr;
    if (EnemyManager* target = Cible.get()) {
        // Resetting Idle makes the minion draw a fresh wander point as soon as the fight is over.
        Idle = 0;
        const Vec3 v = p - target->Position();
        if (v.Length() <= DistAttack) {
            Face(v, "Attack");
            Attack = true;
            return;
        }
        Move();
        Face(v, "Walking");
        return;
    }
    // The point falls in a ring 0.3 to 1.5 units from the hero, so the minion does not stand on
    // top of him.
    if (Idle == 0) {
        const float d = Random::Range(0.3f, 1.5f), a = Random::Range(0.f, 6.2831855f);
        IdleDest = {d * Trig::Cos(a), d * Trig::Sin(a), 0};
    }
    Idle = (Idle + 1) % 60;
    const Vec3 v = p - IdleDest;
    // Having arrived, it waits and looks for enemies while Idle runs on, until the count wraps at
    // 60 and a new point is drawn.
    if (v.Length() <= 0.2f) {
        Cible = GetCible();
        Play(v.y > 0 ? "StopSE" : "StopNW");
        return;
    }
    Move();
    Face(v, "Walking");
}

EnemyManager* SkeletManager::GetCible() {
    if (EnemyManager* c = Cible.get(); c && c->Kind() == SpriteKind::Enemy) return c;
    StageActors* cast = Stage();
    if (!cast) return nullptr;
    EnemyManager* best = nullptr;
    // Starting from DistDetect makes it the search radius. The comparison is strict, so an enemy
    // exactly at that distance is ignored and the earlier of two equally near ones is kept.
    float bestD = DistDetect;
    for (const auto& r : cast->EnemyList) {
        EnemyManager* e = r.get();
        if (!e || e->IsDead()) continue;
        // Distances from the hero, who stands at the origin.
        const float d = e->Position().Length();
        if (d < bestD) {
            bestD = d;
            best = e;
        }
    }
    return best;
}

void SkeletManager::Move() {
    Cible = GetCible();
    Vec3 dest = IdleDest;
    const Vec3 p = gameObject->Position();
    // The minion itself must also be within DistDetect of the hero; beyond that it drops its
    // target and heads for its wander point.
    if (Cible && p.Length() < DistDetect)
        dest = Cible->Position();
    else
        Cible = nullptr;
    if (MoveToDest(dest)) return;
    Board* board = StageBoard();
    // A goal in a blocked cell can't be reached, so the wander point becomes the present position
    // and the walk ends there.
    if (board && board->GetMapValue(dest) == 0) IdleDest = p;
    // Slides along the wall by trying the way back to the hero one grid axis at a time. The second
    // axis is tried only if the first is blocked, and if both are, the minion rests where it is.
    if (!MoveToDest(p + StageGrid::Projection(-p, StageGrid::AxisA, StageGrid::AxisB)) &&
        !MoveToDest(p + StageGrid::Projection(-p, StageGrid::AxisB, StageGrid::AxisA)))
        IdleDest = p;
}

bool SkeletManager::MoveToDest(Vec3 Dest) {
    return ActorParts::StepToward(gameObject, Dest, EnemySpeed, StageBoard());
}

// At skill 2 with DmgMin 2 and DmgMax 3 the draw runs from 2 to 4.5.
float SkeletManager::CalculDegats() const {
    const float L = static_cast<float>(SkillLevel());
    return Random::Range(DmgMin * 0.5f * L, DmgMax * 0.75f * L);
}

void SkeletManager::Strike() {
    EnemyManager* target = Cible.get();
    PlayerManager* hero = Hero();
    // The target may have been lost between the start of the animation and this event.
    if (GlobalVars::IsPaused() || Dead || !target) return;
    DamageKind kind = DamageKind::Plain;
    float fire = 0;
    const auto s = hero ? hero->GetSpells() : std::array<int, 8>{};
    if (hero && hero->modes.AttackType == 3) {
        kind = DamageKind::Fire;
        fire = static_cast<float>(2 * s[3]);
    }
    const float D = CalculDegats();
    // Life is leeched only from a blow that counted, as a percentage of the damage rolled: 5 from
    // the bag plus 8 + 2 * 3 from the aura makes 19, so a blow of 4 returns 0.76.
    if (target->Touched(D, kind, fire, 0, 0, 0) && hero) {
        float v = static_cast<float>(hero->Bag() ? hero->Bag()->GetVolLife() : 0);
        if (hero->modes.AuraType == 5) v += static_cast<float>(8 + 2 * s[7]);
        hero->AddLife(D * v / 100);
    }
    if (target->IsDead()) Cible = nullptr;
}

void SkeletManager::AttackEnd() {
    Hit = Attack = false;
    Timer = 1;
    GameSounds* sounds = Sounds();
    if (sounds && GlobalVars::Effects)
        if (AudioSource* a = sounds->Sword[static_cast<size_t>(Random::Range(0, 3))]) a->Play();
    // With no target left, the position itself serves as the direction, which turns the minion
    // towards the hero at the origin.
    const float y = Cible ? (gameObject->Position() - Cible->Position()).y : gameObject->Position().y;
    Play(y > 0 ? "StopSE" : "StopNW");
}
