#pragma once
// A bare scene with the hero and his bag on an open stage (a board never built whose cells are all
// floor, a director that only counts what it is asked, no sounds): enough for the rules of damage,
// progression and the enemies' decisions. A test that needs walls puts the hero on a stage of its
// own (`stage`, then handed to the enemies made here). Statics of the game are reset around each use.
#include <memory>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "support/QuietDirector.h"
#include "world/Board.h"

struct ActorWorld {
    World world;
    QuietDirector director;
    GameSounds sounds;
    std::unique_ptr<Board> board;
    std::unique_ptr<StageActors> open;
    PlayerManager* hero;
    Inventory* inventory;
    // The stage the actors are handed: the open one, or one a test made (which puts the open one
    // back when it goes).
    StageActors* stage = nullptr;
    static constexpr int kOpenCells = 64;

    explicit ActorWorld(HeroClass classe = HeroClass::Warrior, uint64_t seed = 7) {
        GlobalVars::Reset();
        GlobalVars::Classe = classe;
        Random::Seed(seed);
        board = std::make_unique<Board>(world.Create("Stage"));
        board->SizeI = board->SizeJ = kOpenCells;
        board->Map = Nrbf::IntMatrix(kOpenCells, kOpenCells, 1);
        board->boardHolder = world.Create("Board");
        open = std::make_unique<StageActors>(*board, director, sounds);
        stage = open.get();
        inventory = world.Create("Inventory")->AddComponent<Inventory>();
        hero = world.Create("Hero")->AddComponent<PlayerManager>();
        hero->SetBag(inventory);
        hero->Classe = classe;
        hero->Init();
        open->SetHero(hero);
    }
    ~ActorWorld() { GlobalVars::Reset(); }

    // An enemy of a kind (its object name) at a world point, initialised for the current stage.
    EnemyManager* Enemy(const char* name, Vec3 at, bool special = false) {
        GameObject* o = world.Create(name);
        o->localPosition = at;
        auto* e = o->AddComponent<EnemyManager>();
        if (stage) stage->Enlist(o);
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
