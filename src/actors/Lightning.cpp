#include "actors/Lightning.h"

#include <algorithm>
#include <cmath>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Projectile.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

void Lightning::Describe(Fields& f) {
    f.Field("Speed", Speed);
}

void Lightning::Init(Vec3 Dest) {
    Direction = 1;
    PlayerManager* hero = Hero();
    if (hero) {
        const auto s = hero->GetSpells();
        float p = s[4] >= 5 ? static_cast<float>(6 * s[4] - 24) : 0.f;
        if (hero->modes.AuraType == 1) p += static_cast<float>(20 + 5 * s[2]);
        const float q = std::floor(static_cast<float>(hero->stats.Intelligence) * 0.125f);
        Degats = hero->CalculDegats() * (p / 100 + 1) + q;
    }
    Pas = Projectile::StepToward(gameObject, Dest, Speed);
    Projectile::Register(Stage(), gameObject);
}

void Lightning::InitEnemy(Vec3 Dest) {
    Friend = false;
    Direction = 1;
    const float b = static_cast<float>(StageLevel());
    Degats = Random::Range(10 * b + 1, 10 * b + 4);
    Pas = Projectile::StepToward(gameObject, Dest, Speed);
    Projectile::Register(Stage(), gameObject);
}

void Lightning::OnDestroy() {
    Enemies.clear();
}

void Lightning::Update() {
    if (GlobalVars::IsPaused()) return;
    StageActors* cast = Stage();
    PlayerManager* hero = Hero();
    if (!Friend && !ActorParts::IsVisible(gameObject)) {
        Projectile::Remove(gameObject);
        return;
    }
    const int age = Timer;
    ++Timer;
    if (age >= 99) {
        Projectile::Remove(gameObject);
        return;
    }
    if (Timer >= 81) ActorParts::SetColor(gameObject, {1, 1, 1, static_cast<float>(100 - Timer) * 0.05f});
    const Bounds box = Projectile::Box(gameObject);
    if (Timer % 6 == 0) {
        if (Direction == 1)
            Direction = Random::Range(0, 3);
        else if (Direction == 2)
            Direction = 2 - Random::Range(0, 2);
        else
            Direction = Random::Range(0, 2);
    }
    Vec3 step = Pas;
    if (Direction == 2)
        step = {Pas.y, -Pas.x, 0};
    else if (Direction == 0)
        step = {-Pas.y, Pas.x, 0};
    const Vec3 next = gameObject->localPosition + step;
    if (Friend) {
        if (cast) {
            const auto enemies = cast->EnemyList;
            for (const auto& r : enemies) {
                EnemyManager* e = r.get();
                if (!e || e->IsDead() || Projectile::InList(Enemies, e) || !e->GetBounds().Intersects(box))
                    continue;
                e->Touched(0, DamageKind::Lightning, 0, 0, Degats, 0);
                Enemies.push_back(e);
            }
        }
        std::erase_if(Enemies,
                      [&](const Ref<EnemyManager>& r) { return !r || !r->GetBounds().Intersects(box); });
    } else if (hero && !hero->Dead) {
        if (Projectile::TouchesHero(hero, box)) {
            if (!Touched) {
                hero->Touched(Degats, nullptr, DamageKind::Lightning);
                Touched = true;
            }
        } else {
            Touched = false;
        }
    }
    if (Projectile::Blocked(StageBoard(), next)) {
        Projectile::Remove(gameObject);
        return;
    }
    gameObject->localPosition = next;
}
