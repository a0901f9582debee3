// The director hands its stage to the screens of the scene when the scene starts, and a new game
// leaves none of them with the stage of the game before.
#include <gtest/gtest.h>

#include <string>

#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Object.h"
#include "support/TestPlatform.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"

namespace {
// Every screen of the running scene holds the running director's stage; the main ones are there.
void ExpectEveryScreenHolds(const StageManager& director) {
    ASSERT_NE(director.Hero(), nullptr);
    ASSERT_NE(director.Bag(), nullptr);
    for (const char* role :
         {PanelRole::Hud, PanelRole::Pause, PanelRole::Shop, PanelRole::Quest, PanelRole::Inventory})
        EXPECT_NE(PanelManager::Find(role), nullptr) << role;
    for (const Panel* panel : PanelManager::Panels()) {
        SCOPED_TRACE(panel->role);
        EXPECT_EQ(panel->Stage(), director.actors.get());
        EXPECT_EQ(panel->Hero(), director.Hero());
        EXPECT_EQ(panel->Bag(), director.Bag());
    }
}
}  // namespace

TEST(StageHandover, EveryScreenOfTheSceneHoldsTheRunningStage) {
    GlobalVars::Reset();
    StageManager::HasDebugStart = false;
    TestPlatform p(5);
    p->StartScene("Game");
    p.RunFrames(1);
    const StageManager* director = StageManager::Running();
    ASSERT_NE(director, nullptr);
    ExpectEveryScreenHolds(*director);
}

TEST(StageHandover, ANewGameLeavesNoScreenWithTheStageBefore) {
    GlobalVars::Reset();
    StageManager::HasDebugStart = false;
    TestPlatform p(5);
    p->StartScene("Game");
    p.RunFrames(1);
    ASSERT_NE(StageManager::Running(), nullptr);
    const Ref<StageActors> before = StageManager::Running()->actors.get();
    const Ref<PlayerManager> heroBefore = StageManager::Running()->Hero();
    ASSERT_TRUE(before);

    p->StartScene("Game");
    p.RunFrames(1);
    EXPECT_FALSE(before);
    EXPECT_FALSE(heroBefore);
    const StageManager* director = StageManager::Running();
    ASSERT_NE(director, nullptr);
    ExpectEveryScreenHolds(*director);
}
