// An enemy's frame: the corpse fade, noticing its target, walking and sliding toward it, attacking,
// freezing, the thrown spells of champions and the boss actions.
#include <algorithm>
#include <cmath>

#include "actors/ActorLook.h"
#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/Depth.h"
#include "world/StageGrid.h"

EnemyManager::EnemyManager() {
    OnMessage("Strike", [this] { Strike(); });
    OnMessage("Shoot", [this] { Shoot(); });
    OnMessage("AttackEnd", [this] { AttackEnd(); });
    OnMessage("HitEnd", [this] { HitEnd(); });
}

void EnemyManager::Awake() {
    species_ = EnemyKindOf(Name());
    Renderer = gameObject->GetComponent<SpriteRenderer>();
    Anim = gameObject->GetComponent<Animator>();
    Collid = gameObject->GetComponent<BoxCollider>();
}

void EnemyManager::Start() {
    Renderer = gameObject->GetComponent<SpriteRenderer>();
    Anim = gameObject->GetComponent<Animator>();
    Collid = gameObject->GetComponent<BoxCollider>();
    if (Collid) CollidSize = Collid->size;
    effects.Shadow = ActorParts::CreateShadow(gameObject, false);
    ActorParts::SetColor(gameObject, {1, 1, 1, 1});
    ActorParts::SetColor(effects.Shadow.get(), {1, 1, 1, 1});
    if (Dead) {
        if (Renderer) Renderer->sortingOrder = 0;
        Play("Dead");
    } else {
        if (Renderer) Renderer->sortingOrder = 1;
        Play("StopSE");
    }
    frame.Hit = frame.Attack = false;
    frame.Timer = 0;
}

void EnemyManager::OnDestroy() {
    ActorParts::RemoveNow(effects.Shadow.get());
    ActorParts::RemoveNow(effects.Aura.get());
}

const std::string& EnemyManager::Name() const {
    return gameObject->name;
}

void EnemyManager::Play(const std::string& State) {
    if (Anim) Anim->Play(State);
}

Vec3 EnemyManager::GetCiblePos() const {
    const EnemyKind n = Species();
    if (n == EnemyKind::Beetle || n == EnemyKind::Spitter || n == EnemyKind::Scorpion ||
        n == EnemyKind::Snake)
        return {0, 0, 0};
    return {0, 0.2f, 0};
}

Bounds EnemyManager::GetBounds() const {
    if (Collid) return Collid->GetBounds();
    return {gameObject->Position(), {0.25f, 0.25f, 0}};
}

Vec3 EnemyManager::Projection(Vec3 Vector, Vec3 Normal, Vec3 Dir) {
    return StageGrid::Projection(Vector, Normal, Dir);
}

void EnemyManager::SetAllColors(Color c) {
    ActorParts::SetColor(gameObject, c);
    ActorParts::SetColor(effects.Shadow.get(), c);
    ActorParts::SetColor(effects.Aura.get(), c);
}

void EnemyManager::DeadFrame() {
    Play("Dead");
    if (GlobalVars::CurrentStage % 5 == 4) return;
    ++frame.Timer;
    if (frame.Timer >= ActorLook::FadeStart && frame.Timer < ActorLook::FadeEnd)
        SetAllColors({1, 1, 1, ActorLook::FadeAlpha(frame.Timer)});
    if (frame.Timer >= ActorLook::FadeEnd) {
        if (StageActors* cast = Stage()) cast->RemoveEnemy(this);
        World::Current().DestroyImmediate(gameObject);
    }
}

void EnemyManager::DieInWall() {
    ActorParts::SetSorting(gameObject, "Floors", 9);
    ActorParts::SetSorting(effects.Shadow.get(), "Floors", 8);
    Play("Dead");
    Dead = true;
    vitals.Life = 0;
    frame.Timer = 0;
}

void EnemyManager::Update() {
    Board* board = StageBoard();
    StageActors* cast = Stage();
    if (Dead) {
        DeadFrame();
        return;
    }
    if (board) {
        const StageGrid::Cell c = StageGrid::CellOf(gameObject->localPosition);
        if (board->GetMapValue(c.i, c.j) == 0) {
            DieInWall();
            return;
        }
    }
    if (GlobalVars::IsPaused()) return;
    if (afflictions.Lightning > 0) afflictions.Lightning = (afflictions.Lightning + 1) % 10;
    if (!frame.Riposte && !ActorParts::IsVisible(gameObject)) return;
    if (Collid && cast) Collid->size = cast->GetEnemyMinDist(this) > 0.9f ? Vec2{0.8f, 0.8f} : CollidSize;
    const float h = Camera::Main().HalfHeight();
    if (Renderer) Depth::Place(*Renderer, gameObject->Position().y, h);
    if (afflictions.Ice >= 1) {
        ActorParts::SetColor(gameObject, afflictions.Ice == 1 ? Color{1, 1, 1, 1} : Color{0.7f, 0.7f, 1, 1});
        --afflictions.Ice;
        return;
    }
    if (powers.AuraType == 4 && Random::Range(0, 48) == 0) Cast();
    if (frame.Attack || frame.Hit) {
        if (++frame.StateCheck >= 61) {
            frame.Hit = frame.Attack = false;
            frame.StateCheck = 0;
        } else if (frame.Attack) {
            return;
        }
    }
    if (frame.Hit) return;
    if (frame.Timer >= 1) {
        if (traits.Cadence == 0)
            ++frame.Timer;
        else if (traits.Cadence == -1)
            frame.Timer = 0;
        else
            frame.Timer = (frame.Timer + 1) % traits.Cadence;
        return;
    }
    Decide();
}

void EnemyManager::Face(Vec3 p, const char* action) {
    const ActorLook::Facing f = ActorLook::FacingFor(p);
    gameObject->localScale.x = f.mirrored ? -rank.Scale : rank.Scale;
    gameObject->localScale.y = rank.Scale;
    Play(std::string(action) + ActorLook::Suffix(f));
}

void EnemyManager::Decide() {
    PlayerManager* hero = Hero();
    const float h = Camera::Main().HalfHeight();
    const Vec3 p = gameObject->Position();
    Sprite* target = GetCible();
    const Vec3 tp = target ? target->Position() : Vec3{};
    const float d = (p - tp).Length();
    if (!hero || hero->Dead ||
        (!frame.Riposte && (p.y > h - 0.1f || p.y < 0.1f - h || d > traits.DistDetect))) {
        Play(p.y > 0 ? "StopSE" : "StopNW");
        return;
    }
    if (Species() == EnemyKind::GoatmanBow) {
        Vec3 used;
        bool moved = false;
        if (!(frame.CurrentDest == p) && !(frame.CurrentDest == tp)) {
            used = frame.CurrentDest;
            Move(used);
            moved = true;
        } else if (d < 0.6f && p.Length() > 0) {
            used = p + p * (2 / p.Length());
            Move(used);
            moved = true;
        }
        if (moved) {
            const Vec3 now = gameObject->Position();
            if (!(used == now)) {
                if (target == hero) hero->Cible = nullptr;
                const ActorLook::Facing f = ActorLook::FacingFor(now - frame.CurrentDest);
                gameObject->localScale.x = f.mirrored ? -rank.Scale : rank.Scale;
                gameObject->localScale.y = rank.Scale;
                Play(now.y > frame.CurrentDest.y ? "WalkingSE" : "WalkingNW");
            }
            return;
        }
    }
    if (d > traits.DistAttack) {
        Move(tp);
        Face(gameObject->Position(), "Walking");
    } else {
        frame.Riposte = false;
        Face(p, "Attack");
        frame.Attack = true;
    }
    if (rank.Boss == 2 && frame.BossAction < 3) {
        const float t = frame.BossAction == 0 ? 0.75f : frame.BossAction == 1 ? 0.5f : 0.25f;
        if (vitals.Life < vitals.MaxLife * t) {
            ExecuteAction();
            ++frame.BossAction;
        }
    }
}

Sprite* EnemyManager::GetCible() {
    PlayerManager* hero = Hero();
    const Vec3 p = gameObject->Position();
    Sprite* best = hero;
    float bestD = p.Length();
    if (hero) {
        for (const auto& s : hero->minions.SkeletList) {
            SkeletManager* sk = s.get();
            if (!sk || sk->IsDead()) continue;
            const float dd = (sk->Position() - p).Length();
            if (dd < bestD) {
                bestD = dd;
                best = sk;
            }
        }
        if (SkeletManager* g = hero->minions.Golem.get();
            g && !g->IsDead() && (g->Position() - p).Length() < bestD)
            best = g;
    }
    Cible = best;
    return best;
}

void EnemyManager::Move(Vec3 Destination) {
    Board* board = StageBoard();
    if (MoveToDest(Destination)) {
        frame.CurrentDest = Destination;
        return;
    }
    const Vec3 p = gameObject->Position();
    if (board && board->GetMapValue(Destination) == 0) Destination = p;
    if (!MoveToDest(p + Projection(-p, StageGrid::AxisA, StageGrid::AxisB)) &&
        !MoveToDest(p + Projection(-p, StageGrid::AxisB, StageGrid::AxisA)))
        Destination = p;
    frame.CurrentDest = Destination;
}

bool EnemyManager::MoveToDest(Vec3 Dest) {
    return ActorParts::StepToward(gameObject, Dest, traits.EnemySpeed, StageBoard());
}
