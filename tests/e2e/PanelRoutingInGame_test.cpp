// The panel frame in the real game scene: an overlay keeps its taps from the hero, an open
// full-screen panel freezes the world until Escape closes it.
#include <gtest/gtest.h>

#include "core/GlobalVars.h"
#include "e2e/GameRun.h"
#include "platform/Input.h"
#include "ui/FakePanel.h"
#include "ui/PanelManager.h"

// In the running game: a screen of higher priority takes a tap before the hero does.
TEST(PanelRoutingInGame, AnOverlayThatTakesTheTapKeepsItFromTheHero) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;
    e->traits.EnemySpeed = 0;
    FakePanel* overlay = MakePanel("overlay", 50, false);
    overlay->Open();
    g.TapWorld(e->GetBounds().center);
    g.Frames(1);
    EXPECT_EQ(overlay->clicks, 1);
    EXPECT_EQ(g.Hero().Cible.get(), nullptr);
    // Declining, it lets the next tap (after the lock) through to the hero.
    overlay->takesClicks = false;
    g.Frames(10);
    g.TapWorld(e->GetBounds().center);
    g.Frames(1);
    EXPECT_EQ(overlay->clicks, 2);
    EXPECT_EQ(g.Hero().Cible.get(), e);
}

TEST(PanelRoutingInGame, AnOpenFullScreenPanelFreezesTheWorldAndEscapeReleasesIt) {
    GameRun g("Warrior", 1);
    FakePanel* inv = MakePanel(PanelRole::Inventory, PanelPriority::Inventory);
    inv->Open();
    g.Frames(3);
    EXPECT_EQ(GlobalVars::Pause, 10);
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " key Escape");
    g.Frames(1);
    EXPECT_FALSE(inv->IsOpen());
    // 9 after the close, then counted down by the stage, one a frame.
    g.Frames(3);
    EXPECT_EQ(GlobalVars::Pause, 6);
    g.Frames(10);
    EXPECT_EQ(GlobalVars::Pause, 0);
}
