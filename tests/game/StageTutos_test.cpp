// The stage file keeps the HUD's bubbles and the inventory's bubbles in lists of their own: each
// list, with a pattern the other does not share, goes to its own member and comes back to its own
// owner when the stage is entered again.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "items/Inventory.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "support/TestPlatform.h"
#include "ui/GameUI.h"
#include "ui/PanelManager.h"
#include "world/StageDatas.h"

TEST(StageTutos, EachListGoesToItsOwnMemberAndComesBackToItsOwner) {
    GlobalVars::Reset();
    StageManager::HasDebugStart = false;
    Board::SeedShuffle(17);
    TestPlatform p(5);
    p->StartScene("Game");
    p.RunFrames(1);
    StageManager& s = *StageManager::Running();
    GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
    Inventory& inv = *s.Bag();
    s.StartStage(12);
    const std::vector<bool> hudTutos = {true, false, true, true, false, false, true};
    const std::array<bool, 3> invTutos = {false, true, false};
    hud.SetTutoState(hudTutos);
    inv.TutoState = invTutos;
    s.Save();
    std::string error;
    const auto bytes = Files::Read("0_Stage_12.dat");
    ASSERT_TRUE(bytes);
    const auto d = StageDatas::Read(*bytes, &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->GUITutos, hudTutos);
    EXPECT_EQ(d->INVTutos, std::vector<bool>(invTutos.begin(), invTutos.end()));

    s.StartStage(11);
    hud.SetTutoState(std::vector<bool>(7, false));
    inv.TutoState = {true, true, true};
    s.StartStage(12);
    EXPECT_EQ(hud.TutoState(), hudTutos);
    EXPECT_EQ(inv.TutoState, invTutos);
    GlobalVars::Reset();
}
