// The stage a screen is handed: the hero, his bag, the board and the director come from it, and once
// the stage (or the hero) is gone the screen finds none rather than an object of a scene that went.
#include <gtest/gtest.h>

#include <memory>

#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/QuietDirector.h"
#include "support/TestPlatform.h"
#include "ui/PauseMenu.h"
#include "world/Board.h"

namespace {
struct StageWorld {
    TestPlatform platform;
    QuietDirector director;
    GameSounds sounds;
    std::unique_ptr<Board> board;
    std::unique_ptr<StageActors> stage;
    PlayerManager* hero = nullptr;
    PauseMenu* pause = nullptr;

    StageWorld() {
        GlobalVars::Reset();
        World& w = World::Current();
        w.Create("Inventory")->AddComponent<Inventory>();
        hero = w.Create("Hero")->AddComponent<PlayerManager>();
        board = std::make_unique<Board>(w.Create("Stage"));
        stage = std::make_unique<StageActors>(*board, director, sounds);
        stage->SetHero(hero);
        pause = w.Create("PauseMenu")->AddComponent<PauseMenu>();
        platform.RunFrames(1);
    }
    ~StageWorld() { GlobalVars::Reset(); }
};
}  // namespace

TEST(PanelStage, TheScreenReachesWhatTheStageHolds) {
    StageWorld w;
    EXPECT_EQ(w.pause->Stage(), nullptr);
    EXPECT_EQ(w.pause->Hero(), nullptr);
    w.pause->SetStage(w.stage.get());
    EXPECT_EQ(w.pause->Hero(), w.hero);
    EXPECT_EQ(w.pause->StageBoard(), w.board.get());
    EXPECT_EQ(w.pause->Director(), &w.director);
    w.pause->Save();
    EXPECT_EQ(w.director.saves, 1);
}

TEST(PanelStage, AStageGoneReadsAsNone) {
    StageWorld w;
    w.pause->SetStage(w.stage.get());
    World::Current().DestroyImmediate(w.hero->gameObject);
    EXPECT_EQ(w.pause->Hero(), nullptr);
    EXPECT_EQ(w.pause->Bag(), nullptr);
    EXPECT_EQ(w.pause->Stage(), w.stage.get());

    w.stage.reset();
    EXPECT_EQ(w.pause->Stage(), nullptr);
    EXPECT_EQ(w.pause->Director(), nullptr);
    EXPECT_EQ(w.pause->StageBoard(), nullptr);
    // The screen's own actions find no director to ask.
    w.pause->Save();
    EXPECT_EQ(w.director.saves, 0);
}
