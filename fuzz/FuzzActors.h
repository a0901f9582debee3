#pragma once
// The hero, his inventory and the quest giver in a world of their own, as the game scene makes them
// before the stage manager loads their files: no stage, no window, no art, no frames. Made anew
// for each load, so that nothing of one input's load reaches the next.
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace fuzz {

struct Actors {
    World world;
    Inventory* inventory = nullptr;
    PlayerManager* hero = nullptr;
    Quest* quest = nullptr;

    // A warrior continuing slot 0, whose highest stage is 7.
    Actors() {
        GlobalVars::Reset();
        GlobalVars::Load = true;
        GlobalVars::Classe = HeroClass::Warrior;
        GlobalVars::MaxStage = 7;
        GlobalVars::CurrentStage = 7;
        Random::Seed(1);
        inventory = world.Create("Inventory")->AddComponent<Inventory>();
        hero = world.Create("Hero")->AddComponent<PlayerManager>();
        hero->SetBag(inventory);
        hero->Classe = HeroClass::Warrior;
        hero->Init();
        quest = world.Create("Quest")->AddComponent<Quest>();
    }
    ~Actors() { GlobalVars::Reset(); }
    Actors(const Actors&) = delete;
    Actors& operator=(const Actors&) = delete;

    // One frame of game logic: the hero's limits follow what was loaded (life and mana from the
    // figures and the items' bonuses), as in the first frame of play.
    void Frame() {
        world.RunLogic(1.0f / 30.0f);
        world.EndFrame();
    }
};

}  // namespace fuzz
