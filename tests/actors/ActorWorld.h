#pragma once
// A bare scene with the hero and the inventory, no stage: enough for the rules of damage,
// progression and the enemies' decisions. Statics of the game are reset around each use.
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

struct ActorWorld {
    World world;
    PlayerManager* hero;
    Inventory* inventory;

    explicit ActorWorld(HeroClass classe = HeroClass::Warrior, uint64_t seed = 7) {
        GlobalVars::Reset();
        GlobalVars::Classe = classe;
        Random::Seed(seed);
        inventory = world.Create("Inventory")->AddComponent<Inventory>();
        hero = world.Create("Hero")->AddComponent<PlayerManager>();
        hero->Classe = classe;
        hero->Init();
    }
    ~ActorWorld() { GlobalVars::Reset(); }

    // An enemy of a kind (its object name) at a world point, initialised for the current stage.
    EnemyManager* Enemy(const char* name, Vec3 at, bool special = false) {
        GameObject* o = world.Create(name);
        o->localPosition = at;
        auto* e = o->AddComponent<EnemyManager>();
        e->Init(special);
        return e;
    }
    Arme* Weapon(ItemKind kind, int dmin, int dmax) {
        GameObject* o = world.Create("Weapon", inventory->gameObject);
        auto* w = o->AddComponent<Arme>();
        w->SetItemKind(kind);
        w->DegatMin = dmin;
        w->DegatMax = dmax;
        w->Cadence = 15;
        inventory->equipped.Right = w;
        return w;
    }
};
