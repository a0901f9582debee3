#include "actors/Arrow.h"

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Projectile.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"

void Arrow::Describe(Fields& f) {
    f.Field("Speed", Speed);
}

void Arrow::Launch(Vec3 Dest) {
    Pas = Projectile::StepToward(gameObject, Dest, Speed);
    Projectile::Aim(gameObject, Pas);
    Wall = Projectile::Blocked(StageBoard(), gameObject->localPosition);
    Projectile::Register(Stage(), gameObject);
}

void Arrow::Init(Vec3 Dest, int special) {
    Special = special;
    Launch(Dest);
}

void Arrow::InitEnemy(Vec3 Dest, EnemyManager* TheAttacker) {
    Friend = false;
    Attacker = TheAttacker;
    Launch(Dest);
}

void Arrow::OnDestroy() {
    Enemies.clear();
    Attacker = nullptr;
}

void Arrow::Update() {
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
        if (cast && hero) {
            // Striking may kill and remove enemies: walk a copy of the list.
            const auto enemies = cast->EnemyList;
            for (const auto& r : enemies) {
                EnemyManager* e = r.get();
                if (!e || e->IsDead() || Projectile::InList(Enemies, e)) continue;
                if (!e->GetBounds().Intersects(box)) continue;
                Enemies.push_back(e);
                hero->Strike(Special, e);
                if (Special != 4) {
                    Projectile::Remove(gameObject);
                    return;
                }
            }
        }
    } else if (hero && !hero->Dead) {
        EnemyManager* shooter = Attacker.get();
        if (Projectile::TouchesHero(hero, box)) {
            if (shooter) {
                shooter->SetCible(hero);
                shooter->Strike();
            }
            Projectile::Remove(gameObject);
            return;
        }
        if (SkeletManager* m = Projectile::TouchedMinion(hero, box)) {
            if (shooter) {
                shooter->SetCible(m);
                shooter->Strike();
            }
            Projectile::Remove(gameObject);
            return;
        }
    }
    Projectile::Advance(gameObject, next, Wall, StageBoard());
}
