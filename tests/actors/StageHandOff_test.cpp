// The stage's mediator as the actors hold it: what they spawn is handed the stage and hangs on the
// board, and an actor whose stage went with its director finds none instead of a dangling one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActorWorld.h"
#include "actors/Arrow.h"
#include "actors/Lightning.h"
#include "actors/OnStage.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/QuietDirector.h"
#include "support/TestPlatform.h"
#include "world/Board.h"

namespace {
// Every actor on the object and below it, by its component.
std::vector<OnStage*> ActorsOn(GameObject* obj) {
    return obj ? obj->GetComponentsInChildren<OnStage>(true) : std::vector<OnStage*>{};
}
}  // namespace

TEST(StageHandOff, AnActorWhoseStageIsGoneFindsNoneAndKeepsPlaying) {
    ActorWorld w;
    EnemyManager* e = w.Enemy("Zombie", {1, 1, 0});
    {
        QuietDirector director;
        GameSounds sounds;
        Board board(w.world.Create("OtherStage"));
        auto stage = std::make_unique<StageActors>(board, director, sounds);
        stage->SetHero(w.hero);
        stage->Enlist(e->gameObject);
        ASSERT_EQ(e->Stage(), stage.get());
        ASSERT_EQ(w.hero->Stage(), stage.get());
        ASSERT_EQ(e->Hero(), w.hero);
        stage.reset();
        // As after the director went with its scene: nothing of it is reached any more.
        EXPECT_EQ(e->Stage(), nullptr);
        EXPECT_EQ(e->Hero(), nullptr);
        EXPECT_EQ(e->StageBoard(), nullptr);
        EXPECT_EQ(e->Director(), nullptr);
        EXPECT_EQ(w.hero->Stage(), nullptr);
        EXPECT_EQ(w.hero->Director(), nullptr);
    }
    // Without a stage the frame and the fight still run, they only find nobody.
    e->Update();
    w.hero->Update();
    EXPECT_TRUE(e->Touched(5, DamageKind::Plain, 0, 0, 0, 0));
    w.hero->AddGold(1000000);
    EXPECT_EQ(w.hero->GetGold(), 1000000);
}

TEST(StageHandOff, WhatTheHeroAndTheEnemiesSpawnIsOnTheirStage) {
    TestPlatform platform;  // the game's templates
    struct Case {
        const char* what;
        HeroClass classe;
        int skill;  // activated, then cast when it arms a spell
    };
    const Case cases[] = {
        {"skeleton", HeroClass::Necro, 0},
        {"golem", HeroClass::Necro, 4},
        {"lightning", HeroClass::Wizard, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuietDirector director;
        GameSounds sounds;
        World& world = World::Current();
        GlobalVars::Reset();
        GlobalVars::Classe = c.classe;
        Board board(world.Create("Stage"));
        board.boardHolder = world.Create("Board");
        StageActors stage(board, director, sounds);
        auto* hero = world.Create("Hero")->AddComponent<PlayerManager>();
        hero->Classe = c.classe;
        hero->Init();
        stage.SetHero(hero);
        hero->progress.Spells[static_cast<size_t>(c.skill)] = 3;
        hero->vitals.Mana = hero->vitals.MaxMana = 1000;
        hero->Activate(c.skill);
        if (hero->GetCurrentSpell() != Spell::None) hero->Cast();
        const std::vector<GameObject*> spawned = board.boardHolder->Children();
        std::vector<OnStage*> actors;
        for (GameObject* o : spawned)
            for (OnStage* a : ActorsOn(o)) actors.push_back(a);
        ASSERT_FALSE(actors.empty()) << "nothing spawned on the board";
        for (OnStage* a : actors) EXPECT_EQ(a->Stage(), &stage);
        world.DestroyImmediate(hero->gameObject);
        world.DestroyImmediate(board.boardHolder);
        world.DestroyImmediate(world.Find("Stage"));
    }
    GlobalVars::Reset();
}

TEST(StageHandOff, AnEnemyPlacedOnTheBoardAndWhatItShootsAreOnItsStage) {
    TestPlatform platform;
    GlobalVars::Reset();
    QuietDirector director;
    GameSounds sounds;
    World& world = World::Current();
    Board board(world.Create("Stage"));
    board.boardHolder = world.Create("Board");
    StageActors stage(board, director, sounds);
    GameObject* archer = stage.OnBoard("Enemies/Dungeon/BowSkel", {1, 0, 0});
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->Parent(), board.boardHolder);
    auto* e = archer->GetComponent<EnemyManager>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Stage(), &stage);
    e->Init(false);
    e->Shoot();
    int arrows = 0;
    for (GameObject* o : board.boardHolder->Children())
        if (auto* a = o->GetComponent<Arrow>()) {
            ++arrows;
            EXPECT_EQ(a->Stage(), &stage);
        }
    EXPECT_EQ(arrows, 1);
    EXPECT_EQ(stage.Projectiles.size(), 1u) << "the arrow joins the stage's projectiles";
    world.DestroyImmediate(board.boardHolder);
    GlobalVars::Reset();
}
