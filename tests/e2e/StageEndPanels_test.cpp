// The HUD's stage-end panels in the running game: the question at the exit, the end of a cycle, the
// town portal and the destination panel of the camp's red portal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "actors/HudLink.h"
#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/GameUI.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"

namespace {
GameUI& Hud() {
    return *PanelManager::FindAs<GameUI>(PanelRole::Hud);
}

void Press(GameRun& g, const Button* b) {
    const Rect r = b->Area();
    g.TapScreen({r.x + r.width / 2, r.y + r.height / 2});
    g.Frames(1);
}

// Puts the hero beside the exit, then onto it: the portal fires once he steps on.
void StepOnTheExit(GameRun& g) {
    const Vec2 end = g.Stage().cells.EndPos;
    ASSERT_FALSE(end.x == 0 && end.y == 0);
    bool placed = false;
    for (auto [di, dj] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}})
        if (!placed && g.Walkable(static_cast<int>(end.x) + di, static_cast<int>(end.y) + dj)) {
            g.Stage().SetPlayerPos({end.x + static_cast<float>(di), end.y + static_cast<float>(dj)});
            placed = true;
        }
    ASSERT_TRUE(placed);
    g.Frames(2);
    g.Stage().SetPlayerPos(end);
    g.Frames(1);
}
}  // namespace

TEST(StageEndPanels, TheExitAsksAndNoLeavesTheHeroOnTheStage) {
    GameRun g("Archer", 1);
    g.ClearEnemies();
    StepOnTheExit(g);
    EXPECT_TRUE(Hud().NextLevelOpen());
    EXPECT_EQ(GlobalVars::Pause, 10);
    // The question waits for an answer.
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 1);
    EXPECT_TRUE(Hud().NextLevelOpen());
    Press(g, Hud().NextStage().NoBtn());
    EXPECT_FALSE(Hud().NextLevelOpen());
    EXPECT_EQ(GlobalVars::Pause, 0);
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 1);
    // Standing on the exit after refusing does not ask again.
    EXPECT_FALSE(Hud().NextLevelOpen());
    EXPECT_EQ(g.HeroCell(), (StageGrid::Cell{static_cast<int>(g.Stage().cells.EndPos.x),
                                             static_cast<int>(g.Stage().cells.EndPos.y)}));
}

TEST(StageEndPanels, YesAtTheLastStageOfACycleRunsTheEndSequence) {
    GameRun g("Warrior", 39);
    g.ClearEnemies();
    g.Frames(1);
    ASSERT_EQ(GlobalVars::MaxStage, 39);
    // As the hero does at the exit.
    GlobalVars::Pause = 10;
    HudLink::NextLvlPannel();
    ASSERT_TRUE(Hud().NextLevelOpen());
    const auto dir = g.Platform().DataDir();
    std::filesystem::remove(dir / "0_Stage_39.dat");
    Press(g, Hud().NextStage().YesBtn());
    EXPECT_EQ(GlobalVars::Pause, 0);
    g.Frames(40);
    // Not stage 40: the end scene, with the highest stage raised and saved.
    EXPECT_EQ(GlobalVars::CurrentStage, 39);
    EXPECT_EQ(GlobalVars::MaxStage, 40);
    EXPECT_EQ(Settings::GetInt(SaveKeys::MaxStage(0)), 40);
    EXPECT_TRUE(std::filesystem::exists(dir / "0_Stage_39.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "0_Stage_40.dat"));
    EXPECT_EQ(Scenes::ActiveName(), "End");
}

TEST(StageEndPanels, YesElsewhereGoesToTheNextStage) {
    GameRun g("Warrior", 18);
    g.ClearEnemies();
    g.Frames(1);
    GlobalVars::Pause = 10;
    HudLink::NextLvlPannel();
    Press(g, Hud().NextStage().YesBtn());
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 19);
    EXPECT_EQ(GlobalVars::MaxStage, 19);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
}

TEST(StageEndPanels, TheTownButtonLeadsToTheCampWhoseDestinationsFollowTheHighestStage) {
    GameRun g("Warrior", 27);
    g.ClearEnemies();
    g.Frames(1);
    ASSERT_EQ(GlobalVars::MaxStage, 27);
    ASSERT_EQ(Hud().TownBtn()->alpha, 1.f);
    Press(g, Hud().TownBtn());
    g.Frames(40);
    ASSERT_EQ(GlobalVars::CurrentStage, 25);
    EXPECT_EQ(g.Stage().landmarks.Portal != nullptr, true);

    GlobalVars::Pause = 10;
    HudLink::ChooseLvlPannel();
    ASSERT_TRUE(Hud().ChooseLevelOpen());
    g.Frames(1);
    // M = 27 mod 20 = 7: the desert and meadow camps of this cycle, not the tundra or the volcano.
    EXPECT_EQ(Hud().DestinationChoice().ChoiceBtn(Destinations::Desert)->alpha, 1.f);
    EXPECT_EQ(Hud().DestinationChoice().ChoiceBtn(Destinations::Meadow)->alpha, 1.f);
    EXPECT_EQ(Hud().DestinationChoice().ChoiceBtn(Destinations::Tundra)->alpha, 0.2f);
    EXPECT_EQ(Hud().DestinationChoice().ChoiceBtn(Destinations::Hell)->alpha, 0.2f);
    // A press on a closed camp does nothing.
    Press(g, Hud().DestinationChoice().ChoiceBtn(Destinations::Tundra));
    g.Frames(40);
    EXPECT_TRUE(Hud().ChooseLevelOpen());
    EXPECT_EQ(GlobalVars::CurrentStage, 25);
    Press(g, Hud().DestinationChoice().ChoiceBtn(Destinations::Desert));
    EXPECT_FALSE(Hud().ChooseLevelOpen());
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 20);
    EXPECT_EQ(GlobalVars::Pause, 0);
}

TEST(StageEndPanels, BackToTheDungeonLeadsToTheHighestStageAndCloseStaysInTheCamp) {
    GameRun g("Warrior", 27);
    g.ClearEnemies();
    g.Frames(1);
    Press(g, Hud().TownBtn());
    g.Frames(40);
    ASSERT_EQ(GlobalVars::CurrentStage, 25);
    GlobalVars::Pause = 10;
    HudLink::ChooseLvlPannel();
    Press(g, Hud().DestinationChoice().CloseBtn());
    EXPECT_FALSE(Hud().ChooseLevelOpen());
    EXPECT_EQ(GlobalVars::Pause, 0);
    g.Frames(10);
    GlobalVars::Pause = 10;
    HudLink::ChooseLvlPannel();
    Press(g, Hud().DestinationChoice().ChoiceBtn(Destinations::Current));
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 27);
}

// Both questions stand above the HUD: while one asks, the HUD's buttons behind it take no press, and
// Escape means "stay" (it does not open the pause screen), with the game running again at once.
TEST(StageEndPanels, WhileAQuestionAsksTheHudBehindItIsDeafAndEscapeStays) {
    GameRun g("Warrior", 27);
    g.ClearEnemies();
    g.Frames(1);
    Press(g, Hud().TownBtn());
    g.Frames(40);
    ASSERT_EQ(GlobalVars::CurrentStage, 25);
    struct Case {
        const char* name;
        void (*open)();
        bool (GameUI::*isOpen)() const;
    };
    for (const Case& c : {Case{"next stage", HudLink::NextLvlPannel, &GameUI::NextLevelOpen},
                          Case{"destinations", HudLink::ChooseLvlPannel, &GameUI::ChooseLevelOpen}}) {
        GlobalVars::Pause = GlobalVars::PanelOpen;
        c.open();
        ASSERT_TRUE((Hud().*c.isOpen)()) << c.name;
        Press(g, Hud().InventoryBtn());
        g.Frames(12);
        EXPECT_FALSE(PanelManager::Find(PanelRole::Inventory)->IsOpen()) << c.name;
        EXPECT_TRUE((Hud().*c.isOpen)()) << c.name;
        g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " key Escape");
        g.Frames(1);
        EXPECT_FALSE((Hud().*c.isOpen)()) << c.name;
        EXPECT_EQ(GlobalVars::Pause, 0) << c.name;
        EXPECT_FALSE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->IsOpen()) << c.name;
        g.Frames(40);
        EXPECT_EQ(GlobalVars::CurrentStage, 25) << c.name;
    }
}

TEST(StageEndPanels, TheTownButtonIsFadedAndDeadOnABossStage) {
    GameRun g("Warrior", 4);
    g.Frames(1);
    EXPECT_FLOAT_EQ(Hud().TownBtn()->alpha, 0.2f);
    Press(g, Hud().TownBtn());
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 4);
}

// Cast on the dungeon's entry (as after Load Game or the stairs down), the portal back must leave him
// there: arriving through it is not stepping on the entry.
TEST(StageEndPanels, ThePortalBackToTheDungeonLeavesTheHeroOnItsEntry) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    g.Frames(1);
    const Vec2 s = g.Stage().cells.StartPos;
    const StageGrid::Cell entry{static_cast<int>(s.x), static_cast<int>(s.y)};
    ASSERT_EQ(g.HeroCell(), entry);
    Press(g, Hud().TownBtn());
    g.Frames(40);
    ASSERT_EQ(GlobalVars::CurrentStage, 0);
    ASSERT_TRUE(g.Stage().landmarks.Portal);
    g.TapWorld(g.Stage().landmarks.Portal->Position());
    for (int k = 0; k < 40 && GlobalVars::CurrentStage != 1; ++k) g.Frames(10);
    ASSERT_EQ(GlobalVars::CurrentStage, 1);
    g.Frames(120);
    EXPECT_EQ(GlobalVars::CurrentStage, 1);
    EXPECT_EQ(g.HeroCell(), entry);
    // Stepping off and back on still goes up, as before.
    StageGrid::Cell off;
    ASSERT_TRUE(g.FindOpenCell(1, off));
    g.Stage().SetPlayerPos({static_cast<float>(off.i), static_cast<float>(off.j)});
    g.Frames(2);
    g.Stage().SetPlayerPos(s);
    g.Frames(60);
    EXPECT_EQ(GlobalVars::CurrentStage, 0);
}

// A tap on the camp's exit building walks the hero to its door, round the building when he stands
// behind it, and the door asks the stage question.
TEST(StageEndPanels, ATapOnTheCampsExitBuildingWalksTheHeroToItsDoor) {
    using Side = std::vector<std::pair<int, int>>;
    // Open cells before the building and behind it (the first open one of each list is used).
    const Side before = {{-3, 0}, {-4, 0}, {-3, 1}, {-3, -1}, {-5, 0}, {0, 3}, {-2, 3}, {-1, 4}};
    const Side behind = {{4, 0}, {5, 0}, {4, 1}, {4, -1}, {4, 2}, {5, -1}, {3, -4}, {1, -4}, {4, -3}};
    for (int camp : {0, 5, 10, 15}) {
        for (const Side* side : {&before, &behind}) {
            GameRun g("Warrior", camp);
            g.ClearEnemies();
            const Vec2 e = g.Stage().cells.EndPos;
            const StageGrid::Cell door{static_cast<int>(e.x), static_cast<int>(e.y)};
            const auto from = std::find_if(side->begin(), side->end(), [&](const std::pair<int, int>& d) {
                return g.Walkable(door.i + d.first, door.j + d.second);
            });
            ASSERT_NE(from, side->end()) << "camp " << camp;
            const std::string where = "camp " + std::to_string(camp) + " from (" +
                                      std::to_string(from->first) + ", " + std::to_string(from->second) + ")";
            g.Stage().SetPlayerPos(
                {e.x + static_cast<float>(from->first), e.y + static_cast<float>(from->second)});
            g.Frames(2);
            const auto* r = g.Stage().landmarks.EndStage->GetComponent<SpriteRenderer>();
            ASSERT_TRUE(r);
            const Bounds b = r->WorldBounds();
            // A point on the building's body, above its door.
            // The first-stage bubbles dismissed, as a player taps them away: one may cover the building.
            Hud().SetTutoState(std::vector<bool>(Hud().TutoState().size(), true));
            g.Frames(2);
            g.TapWorld({b.center.x, b.center.y + b.extents.y * 0.3f, 0});
            for (int k = 0; k < 60 && !Hud().NextLevelOpen(); ++k) g.Frames(10);
            EXPECT_TRUE(Hud().NextLevelOpen()) << where;
            EXPECT_EQ(g.HeroCell(), door) << where;
        }
    }
}
