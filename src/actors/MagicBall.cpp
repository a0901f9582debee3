#include "actors/MagicBall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Projectile.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace {
constexpr std::array<std::pair<std::string_view, BallKind>, 7> kBallNames{{
    {"FireBall", BallKind::FireBall},
    {"IceBall", BallKind::IceBall},
    {"ManaBall", BallKind::ManaBall},
    {"HolyBall", BallKind::HolyBall},
    {"FireWave", BallKind::FireWave},
    {"LavaBall", BallKind::LavaBall},
    {"Poison", BallKind::Poison},
}};
}  // namespace

void MagicBall::Describe(Fields& f) {
    f.Field("Speed", Speed);
    std::string type;
    f.Field("Type", type);
    if (type.empty()) return;
    const auto* named =
        std::find_if(kBallNames.begin(), kBallNames.end(), [&](const auto& n) { return n.first == type; });
    if (named == kBallNames.end()) throw std::invalid_argument("\"" + type + "\" is no kind of ball");
    Type = named->second;
}

void MagicBall::Launch(Vec3 Dest) {
    Pas = Projectile::StepToward(gameObject, Dest, Speed);
    Projectile::Aim(gameObject, Pas);
    Wall = Projectile::Blocked(StageBoard(), gameObject->localPosition);
    Projectile::Register(Stage(), gameObject);
}

void MagicBall::Init(Vec3 Dest) {
    PlayerManager* hero = Hero();
    if (hero) {
        const auto s = hero->GetSpells();
        const float q = std::floor(static_cast<float>(hero->stats.Intelligence) * 0.125f);
        float D = hero->CalculDegats();
        if (Type == BallKind::FireBall) {
            D = D + q + static_cast<float>(s[0]) + 2;
        } else if (Type == BallKind::IceBall) {
            D = D + 1.5f * static_cast<float>(s[1]) + q;
        } else if (Type == BallKind::ManaBall || Type == BallKind::HolyBall) {
            const float p = s[2] > 2 ? static_cast<float>(6 * s[2] - 12) : 0.f;
            D = D * (p / 100 + 1) + q;
        } else if (Type == BallKind::FireWave) {
            D = D + q + static_cast<float>(s[3]) + 2;
        }
        if (hero->modes.AuraType == 1) D *= static_cast<float>(5 * s[2] + 20) / 100 + 1;
        Degats = D;
    }
    Launch(Dest);
}

void MagicBall::InitEnemy(Vec3 Dest, EnemyManager* Attacker) {
    Friend = false;
    const float b = static_cast<float>(StageLevel());
    if (Type == BallKind::FireBall || Type == BallKind::IceBall)
        Degats = Random::Range(10 * b + 3, 10 * b + 5);
    else if ((Type == BallKind::LavaBall || Type == BallKind::Poison) && Attacker)
        Degats = Attacker->CalculDegats();
    Launch(Dest);
}

void MagicBall::OnDestroy() {
    Enemies.clear();
}

void MagicBall::Hurt(EnemyManager* e) const {
    if (Type == BallKind::FireBall || Type == BallKind::FireWave)
        e->Touched(0, DamageKind::Fire, Degats, 0, 0, 0);
    else if (Type == BallKind::IceBall)
        e->Touched(0, DamageKind::Ice, 0, Degats, 0, 0);
    else if (Type == BallKind::ManaBall)
        e->Touched(Degats, DamageKind::Shock, 0, 0, 0, 0);
    else if (Type == BallKind::HolyBall)
        e->Touched(0, DamageKind::Holy, 0, 0, 0, Degats);
}

DamageKind MagicBall::Element() const {
    if (Type == BallKind::FireBall || Type == BallKind::LavaBall) return DamageKind::Fire;
    if (Type == BallKind::IceBall) return DamageKind::Ice;
    if (Type == BallKind::Poison) return DamageKind::Poison;
    return DamageKind::Plain;
}

void MagicBall::Update() {
    if (GlobalVars::IsPaused()) return;
    StageActors* cast = Stage();
    PlayerManager* hero = Hero();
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
                if (Type != BallKind::FireWave) {
                    Projectile::Remove(gameObject);
                    return;
                }
                Enemies.push_back(e);
            }
        }
    } else if (hero && !hero->Dead) {
        if (Projectile::TouchesHero(hero, box)) {
            hero->Touched(Degats, nullptr, Element());
            Projectile::Remove(gameObject);
            return;
        }
        if (SkeletManager* m = Projectile::TouchedMinion(hero, box)) {
            m->Touched(Degats, nullptr, Element());
            Projectile::Remove(gameObject);
            return;
        }
    }
    Projectile::Advance(gameObject, next, Wall, StageBoard());
}
