// What an enemy's blows, shots and thrown spells do, the end of its attack and hit animations, and
// the boss actions.
#include <algorithm>

#include "actors/ActorParts.h"
#include "actors/Arrow.h"
#include "actors/EnemyManager.h"
#include "actors/MagicBall.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "world/Board.h"

namespace {
void PlaySound(AudioSource* s) {
    if (s && GlobalVars::Effects) s->Play();
}
}  // namespace

float EnemyManager::CalculDegats() const {
    const float r = Random::Range(traits.DmgMin, traits.DmgMax);
    return (r + 1) * (rank.EnemyStrengh / 100 + 1) - 1;
}

void EnemyManager::Strike() {
    PlayerManager* hero = Hero();
    Sprite* target = Cible.get();
    if (GlobalVars::IsPaused() || !target || !hero || hero->Dead) return;
    if ((target->Position() - gameObject->Position()).Length() > traits.DistAttack) return;
    float e = 0;
    if (traits.MagicType == DamageKind::Fire)
        e = 2.f * static_cast<float>(rank.Level);
    else if (traits.MagicType == DamageKind::Ice)
        e = 1.5f * static_cast<float>(rank.Level);
    const float r = Random::Range(traits.DmgMin, traits.DmgMax);
    if (powers.AuraType == 6) vitals.Life = std::min(vitals.Life + 0.05f * vitals.MaxLife, vitals.MaxLife);
    const float D = e + (r + 1) * (rank.EnemyStrengh / 100 + 1) - 1;
    if (target == hero)
        hero->Touched(D, this, traits.MagicType);
    else if (auto* minion = dynamic_cast<SkeletManager*>(target))
        minion->Touched(D, this, traits.MagicType);
}

void EnemyManager::Shoot() {
    GameSounds* sounds = Sounds();
    const EnemyKind n = Species();
    const char* path = nullptr;
    if (n == EnemyKind::Spitter || n == EnemyKind::LavaTroll) {
        if (sounds) PlaySound(sounds->Fireball);
        path = n == EnemyKind::Spitter ? "Projectiles/Enemies/Poison" : "Projectiles/Enemies/LavaBall";
    } else if (n == EnemyKind::BowSkel || n == EnemyKind::GoatmanBow) {
        if (sounds) PlaySound(sounds->Bow);
        path = "Projectiles/Enemies/Arrow";
    }
    if (!path) return;
    GameObject* obj = Spawn(path, gameObject->Position() + GetCiblePos());
    if (!obj) return;
    if (auto* a = obj->GetComponent<Arrow>())
        a->InitEnemy({0, 0.2f, 0}, this);
    else if (auto* b = obj->GetComponent<MagicBall>())
        b->InitEnemy({0, 0.2f, 0}, this);
}

void EnemyManager::Cast() {
    GameSounds* sounds = Sounds();
    PlayerManager* hero = Hero();
    if (cast_ == EnemyCast::IceRing) {
        GameObject* ring = Spawn("Projectiles/Sprite/IceRing", gameObject->Position());
        const Vec3 at = ring ? ring->Position() : gameObject->Position();
        if (hero && !hero->Dead && at.Length() < 0.7f) {
            const float b = static_cast<float>(StageLevel());
            hero->Freeze(Random::Range(10 * b, 10 * b + 10), GlobalVars::CurrentStage);
        }
        if (sounds) PlaySound(sounds->Fireball);
    } else if (cast_ == EnemyCast::FireBall || cast_ == EnemyCast::IceBall) {
        if (sounds) PlaySound(sounds->Fireball);
        GameObject* obj =
            Spawn(cast_ == EnemyCast::FireBall ? "Projectiles/Sprite/FireBall" : "Projectiles/Sprite/IceBall",
                  gameObject->Position());
        if (obj)
            if (auto* b = obj->GetComponent<MagicBall>()) b->InitEnemy({0, 0, 0}, nullptr);
    }
}

void EnemyManager::AttackEnd() {
    frame.Timer = 1;
    frame.StateCheck = 0;
    frame.Hit = frame.Attack = false;
    GameSounds* sounds = Sounds();
    if (sounds && GlobalVars::Effects) {
        const EnemyKind n = Species();
        const bool blade = n == EnemyKind::SkeletKing || n == EnemyKind::Skelet ||
                           n == EnemyKind::FireSkelet || n == EnemyKind::Diable ||
                           n == EnemyKind::SkeletWarrior;
        PlaySound((blade ? sounds->Sword : sounds->Punch)[static_cast<size_t>(Random::Range(0, 3))]);
    }
    Play(gameObject->Position().y > 0 ? "StopSE" : "StopNW");
}

void EnemyManager::HitEnd() {
    frame.Timer = 1;
    frame.StateCheck = 0;
    frame.Hit = frame.Attack = false;
    Play(gameObject->Position().y > 0 ? "StopSE" : "StopNW");
}

void EnemyManager::ExecuteAction() {
    if (Dead) return;
    Board* board = StageBoard();
    StageActors* cast = Stage();
    GameSounds* sounds = Sounds();
    const EnemyKind n = Species();
    const bool questDungeon = board && board->GetLvlType() >= 2 * GlobalVars::NbStage;
    if (n == EnemyKind::SkeletKing || n == EnemyKind::Diable) {
        if (!questDungeon && cast)
            for (const auto& r : cast->EnemyList)
                if (EnemyManager* e = r.get(); e && e->Dead) e->Resurrecte();
        if (n == EnemyKind::Diable) --frame.Decompte;
    } else if (n == EnemyKind::Dragon) {
        Sprite* target = Cible.get();
        const Vec3 tp = target ? target->Position() : Vec3{};
        if ((tp - gameObject->Position()).Length() > traits.DistAttack) {
            Move(tp);
            --frame.BossAction;
        } else {
            if (sounds) PlaySound(sounds->Fireball);
            Play(gameObject->Position().y > 0 ? "FireSE" : "FireNW");
            // The breath runs to its own end event, like a blow.
            frame.Attack = true;
        }
    }
}
