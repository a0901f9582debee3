// The screen changing size under a running game (a split screen, a folding phone, a resized window):
// the stage goes on as it was, and every panel is laid out for the new width, 16:9, 20:9 or 4:3.
#include <gtest/gtest.h>

#include <string>

#include "FrontEndRun.h"
#include "GameRun.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/InventoryMenu.h"
#include "ui/PanelManager.h"

namespace {
bool Inside(const Rect& r, float w, float h) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h;
}
std::string Str(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}
void Resize(Platform& p, int w, int h) {
    p.AddScriptLine(std::to_string(Time::FrameCount()) + " resize " + std::to_string(w) + " " +
                    std::to_string(h));
}
}  // namespace

TEST(ScreenResize, TheStageGoesOnAndTheHudAndTheInventoryFitEachNewWidth) {
    GameRun g("Warrior", 1);
    g.Frames(5);
    Board* board = &g.Stage();
    const StageGrid::Cell hero = g.HeroCell();
    const int stage = GlobalVars::CurrentStage, enemies = g.LivingEnemies();
    auto* inventory = dynamic_cast<InventoryMenu*>(PanelManager::Find(PanelRole::Inventory));
    ASSERT_NE(inventory, nullptr);
    for (const int w : {960, 1560, 1280}) {
        SCOPED_TRACE(w);
        Resize(*g.Platform(), w, 720);
        g.Frames(2);
        ASSERT_EQ(Screen::Width(), w);
        EXPECT_EQ(g.Platform()->Capture()->Width(), w);
        // The same stage, the hero where he stood, nobody reborn.
        EXPECT_EQ(&g.Stage(), board);
        EXPECT_EQ(GlobalVars::CurrentStage, stage);
        EXPECT_EQ(g.HeroCell(), hero);
        EXPECT_EQ(g.LivingEnemies(), enemies);
        const GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
        for (const Button* b : {hud.TownBtn(), hud.PauseBtn(), hud.LifeBtn(), hud.ManaBtn(),
                                hud.InventoryBtn(), hud.SkillsBtn()})
            EXPECT_TRUE(Inside(b->Area(), static_cast<float>(w), 720))
                << b->gameObject->name << " " << Str(b->Area());
        // The buttons pinned to the right stay by the right edge.
        EXPECT_GT(hud.TownBtn()->Area().x + hud.TownBtn()->Area().width, static_cast<float>(w) - 140);
    }
    // Open, then the screen narrows: the inventory's frame and cells are laid out for 960 at once.
    inventory->Open();
    g.Frames(3);
    Resize(*g.Platform(), 960, 720);
    g.Frames(2);
    EXPECT_TRUE(inventory->IsOpen());
    EXPECT_TRUE(Inside(inventory->CloseArea(), 960, 720)) << Str(inventory->CloseArea());
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_TRUE(Inside(inventory->CellArea(cell), 960, 720))
            << cell << " " << Str(inventory->CellArea(cell));
}

// The class screen spreads its four cards over the width: after the screen narrows they are all on it.
TEST(ScreenResize, TheClassCardsSpreadOverTheNewWidth) {
    TestPlatform scratch;
    FrontEndRun run(scratch.DataDir() / "classes");
    (*run).StartScene("Perso");
    run.Frames(5);
    Resize(*run, 960, 720);
    run.Frames(2);
    ASSERT_EQ(Screen::Width(), 960);
    for (const char* c : {"Archer", "Warrior", "Wizard", "Necro"}) {
        Button* b = FrontEndRun::FindButton(std::string("PersoMenu/") + c + "/" + c + "Btn");
        ASSERT_NE(b, nullptr) << c;
        EXPECT_TRUE(Inside(b->Area(), 960, 720)) << c << " " << Str(b->Area());
    }
    // The cards made anew answer taps as the first ones did.
    ASSERT_TRUE(run.Tap("PersoMenu/Wizard/WizardBtn"));
    EXPECT_EQ(GlobalVars::Classe, HeroClass::Wizard);
}
