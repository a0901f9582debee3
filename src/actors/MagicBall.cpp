#include "actors/MagicBall.h"

#include <cmath>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Projectile.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

void MagicBall::Describe(Fields& f) {
    f.Field("Speed", Speed);
    f.Field("Type", Type);
}

void MagicBall::Launch(Vec3 Dest) {
    Pas = Projectile::StepToward(gameObject, Dest, Speed);
    Projectile::Aim(gameObject, Pas);
    Wall = Projectile::Blocked(gameObject->localPosition);
    Projectile::Register(gameObject);
}

void MagicBall::Init(Vec3 Dest) {
    PlayerManager* hero = GlobalVars::Sprite;
    if (hero) {
        const auto s = hero->GetSpells();
        const float q = std::floor(static_cast<float>(hero->stats.Intelligence) * 0.125f);
        float D = hero->CalculDegats();
        if (Type == "FireBall") {
            D = D + q + static_cast<float>(s[0]) + 2;
        } else if (Type == "IceBall") {
            D = D + 1.5f * static_cast<float>(s[1]) + q;
        } else if (Type == "ManaBall" || Type == "HolyBall") {
            const float p = s[2] > 2 ? static_cast<float>(6 * s[2] - 12) : 0.f;
            D = D * (p / 100 + 1) + q;
        } else if (Type == "FireWave") {
            D = D + q + static_cast<float>(s[3]) + 2;
        }
        if (hero->modes.AuraType == 1) D *= static_cast<float>(5 * s[2] + 20) / 100 + 1;
        Degats = D;
    }
    Launch(Dest);
}

void MagicBall::InitEnemy(Vec3 Dest, EnemyManager* Attacker) {
    Friend = false;
    const float b = static_cast<float>(PlayerManager::StageLevel());
    if (Type == "FireBall" || Type == "IceBall")
        Degats = Random::Range(10 * b + 3, 10 * b + 5);
    else if ((Type == "LavaBall" || Type == "Poison") && Attacker)
        Degats = Attacker->CalculDegats();
    Launch(Dest);
}

void MagicBall::OnDestroy() {
    Enemies.clear();
}

void MagicBall::Hurt(EnemyManager* e) const {
    if (Type == "FireBall" || Type == "FireWave")
        e->Touched(0, "Fire", Degats, 0, 0, 0);
    else if (Type == "IceBall")
        e->Touched(0, "Ice", 0, Degats, 0, 0);
    else if (Type == "ManaBall")
        e->Touched(Degats, "Choc", 0, 0, 0, 0);
    else if (Type == "HolyBall")
        e->Touched(0, "Holy", 0, 0, 0, Degats);
}

std::string MagicBall::Element() const {
    if (Type == "FireBall" || Type == "LavaBall") return "Fire";
    if (Type == "IceBall") return "Ice";
    if (Type == "Poison") return "Poison";
    return "";
}

void MagicBall::Update() {
    if (GlobalVars::IsPaused()) return;
    StageActors* cast = GlobalVars::Actors;
    PlayerManager* hero = GlobalVars::Sprite;
    if (!Friend && !ActorParts::IsVisible(gameObject)) {
        Projectile::Remove(gameObject);
        return;
    }
    const Vec3 next = gameObject->localPosition + Pas;
    const Bounds box = Projectile::Box(gameObject);
    if (Friend) {
        if (cast) {
            const auto enemies = cast->EnemyList;
            for (const auto& r : enemies) {
                EnemyManager* e = r.get();
                if (!e || e->IsDead() || Projectile::InList(Enemies, e) || !e->GetBounds().Intersects(box))
                    continue;
                Hurt(e);
                if (Type != "FireWave") {
                    Projectile::Remove(gameObject);
                    return;
                }
                Enemies.push_back(e);
            }
        }
    } else if (hero && !hero->Dead) {
        if (Projectile::TouchesHero(box)) {
            hero->Touched(Degats, nullptr, Element());
            Projectile::Remove(gameObject);
            return;
        }
        if (SkeletManager* m = Projectile::TouchedMinion(box)) {
            m->Touched(Degats, nullptr, Element());
            Projectile::Remove(gameObject);
            return;
        }
    }
    Projectile::Advance(gameObject, next, Wall);
}
