// The screens played with the keyboard's arrows, Enter and Escape alone (the pad's d-pad, A and B
// take the same way): a new game from the title into the camp, a purchase in the shop, an item worn
// from the bag, the stage-end panels, and the pause screen's save and quit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrontEndRun.h"
#include "GameRun.h"
#include "app/RunningStage.h"
#include "items/Arme.h"
#include "items/LootRolls.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/InventoryMenu.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/SkillMenu.h"
#include "ui/Widget.h"

namespace fs = std::filesystem;

namespace {
// The name of the widget in focus on the screen that has it, "" for none.
std::string FocusName() {
    Panel* p = PanelManager::FocusPanel();
    Widget* w = p ? p->Focused() : nullptr;
    return w ? w->gameObject->name : "";
}
Widget* FocusWidget() {
    Panel* p = PanelManager::FocusPanel();
    return p ? p->Focused() : nullptr;
}
void Press(GameRun& g, const char* key) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " key " + key);
    g.Frames(12);  // the key, then the input lock
}
}  // namespace

TEST(FocusKeys, ANewGameFromTheTitleThroughTheSlotsIntoTheCampByKeysAlone) {
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-focus-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    App::SetSystemLanguageForTests("en");
    // A game in slot 0, so that New Game goes by the slot screen.
    const std::string save =
        std::string(STONECRAWL_BIN_DIR) +
        "/stonecrawl --headless --new-game --class Necro --slot 0 --save-on-exit --frames 3 "
        "--seed 4 --no-audio --data-dir " +
        dir.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(save.c_str()), 0) << save;
    {
        FrontEndRun run(dir);
        ASSERT_EQ(run.Scene(), "Main");
        EXPECT_EQ(FocusName(), "NewGameBtn");
        // Down shows the ring, the next two go by Load Game to Achievements.
        run.Key("Down");
        run.Key("Down");
        EXPECT_EQ(FocusName(), "LoadGameBtn");
        run.Key("Down");
        EXPECT_EQ(FocusName(), "AchievementsBtn");
        run.Key("Enter");
        ASSERT_TRUE(run.WaitScene("Achievements"));
        EXPECT_EQ(FocusName(), "BackBtn");
        run.Key("Escape");
        ASSERT_TRUE(run.WaitScene("Main"));
        EXPECT_EQ(FocusName(), "NewGameBtn");
        run.Key("Enter");
        ASSERT_TRUE(run.WaitScene("LoadSlot"));
        EXPECT_EQ(FocusName(), "SlotBkg");
        EXPECT_EQ(FocusWidget()->gameObject->Parent()->name, "Slot0");
        run.Key("Enter");
        ASSERT_TRUE(run.WaitScene("Perso"));
        EXPECT_EQ(FocusName(), "ArcherBtn");  // the first of the four
        // The keys have led since the title, so the ring shows here at once and each push moves it.
        run.Key("Right");
        run.Key("Right");
        EXPECT_EQ(FocusName(), "WizardBtn");
        run.Key("Left");
        EXPECT_EQ(FocusName(), "WarriorBtn");
        run.Key("Enter");
        // The class's panel is up, its Select in focus; Escape backs out of it, Enter opens it again.
        EXPECT_EQ(FocusName(), "SelectBtn");
        run.Key("Escape");
        EXPECT_EQ(run.Scene(), "Perso");
        EXPECT_EQ(FocusName(), "WarriorBtn");
        run.Key("Enter");
        run.Key("Enter");
        ASSERT_TRUE(run.WaitScene("Intro1"));
        EXPECT_EQ(FocusName(), "NextBtn");
        run.Key("Enter");
        ASSERT_TRUE(run.WaitScene("Intro2"));
        run.Key("Enter");
        ASSERT_TRUE(run.WaitScene("Game"));
        run.Frames(5);
        ASSERT_NE(RunningStage::Hero(), nullptr);
        EXPECT_EQ(GlobalVars::Slot, 0);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Warrior);
        EXPECT_EQ(GlobalVars::CurrentStage, 0);
        // In play nothing has the focus: the arrows are not the HUD's.
        EXPECT_EQ(PanelManager::FocusPanel(), nullptr);
    }
    App::SetSystemLanguageForTests("");
    fs::remove_all(dir);
}

TEST(FocusKeys, AnArticleIsBoughtInTheShop) {
    GameRun g("Warrior", 0, 12, 21);
    g.Hero().purse.Gold = 100000;
    Shop& shop = *PanelManager::FindAs<Shop>(PanelRole::Shop);
    // Walked to by a tap, as a player does; from then on the keys only.
    g.TapWorld(g.Stage().townsfolk.Blacksmith->Position());
    for (int k = 0; k < 120 && !shop.IsOpen(); ++k) g.Frames(1);
    g.Frames(10);
    ASSERT_TRUE(shop.IsOpen());
    EXPECT_EQ(FocusWidget(), static_cast<const Widget*>(shop.StockCell(0)));
    // The first press takes the one-time bubble away.
    ASSERT_FALSE(shop.TutoOK);
    Press(g, "Enter");
    EXPECT_TRUE(shop.TutoOK);
    Press(g, "Enter");
    ASSERT_TRUE(shop.Article()->Shown());
    EXPECT_EQ(FocusWidget(), static_cast<const Widget*>(shop.Article()->BuyBtn));
    Dropped* article = shop.Stock()[0].get();
    ASSERT_NE(article, nullptr);
    const long long gold = g.Hero().purse.Gold;
    const long long price = Shop::BuyPrice(*article);
    Press(g, "Enter");
    EXPECT_EQ(g.Hero().purse.Gold, gold - price);
    EXPECT_FALSE(shop.Stock()[0]) << "the article left the stock";
    Press(g, "Escape");
    EXPECT_FALSE(shop.IsOpen());
}

TEST(FocusKeys, AnItemOfTheBagIsWornWithTwoPresses) {
    GameRun g("Warrior", 2, 1, 3);
    g.ClearEnemies();
    Loot::Drop d{ItemKind::Axe};
    Dropped* rolled = Loot::Make(d, {});
    Dropped* axe = RunningStage::Bag()->Add(*rolled);
    World::Current().DestroyImmediate(rolled->gameObject);
    ASSERT_NE(axe, nullptr);
    Press(g, "I");
    auto* menu = dynamic_cast<InventoryMenu*>(PanelManager::Find(PanelRole::Inventory));
    ASSERT_TRUE(menu && menu->IsOpen());
    ASSERT_EQ(RunningStage::Bag()->BagItem(0), axe);
    // On the bag's first cell; A there chooses the axe as a tap does, and the focus goes to the
    // hand that would take it.
    EXPECT_EQ(FocusWidget()->Area().x, menu->CellArea(0).x);
    Press(g, "Enter");
    EXPECT_EQ(RunningStage::Bag()->SelectedObj, 0);
    const int right = 3;  // the weapon slot in the order of the slots
    EXPECT_EQ(FocusWidget()->Area().x, menu->SlotArea(right).x);
    Press(g, "Enter");
    EXPECT_EQ(RunningStage::Bag()->equipped.Right.get(), axe);
    Press(g, "Escape");
    EXPECT_FALSE(menu->IsOpen());
}

TEST(FocusKeys, TheSkillsPageHasTheFocusOverItsScreenAndSpendsAPoint) {
    GameRun g("Wizard", 2, 5, 3);
    g.ClearEnemies();
    ASSERT_GT(g.Hero().GetMagicPoints(), 0);
    const int before = g.Hero().GetSpells()[0];
    Press(g, "C");
    Panel* page = PanelManager::FocusPanel();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role, SkillMenu::Role);
    // The first skill's "+".
    Press(g, "Enter");
    EXPECT_EQ(g.Hero().GetSpells()[0], before + 1);
    Press(g, "Escape");
    EXPECT_FALSE(PanelManager::Find(PanelRole::Inventory)->IsOpen());
}

TEST(FocusKeys, TheStageEndPanelsAnswerTheKeys) {
    GameRun g("Warrior", 18);
    g.ClearEnemies();
    g.Frames(1);
    GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
    // As the hero does at the exit.
    GlobalVars::Pause = 10;
    hud.NextLvlPannel();
    g.Frames(1);
    EXPECT_EQ(FocusWidget(), static_cast<const Widget*>(hud.NextStage().YesBtn()));
    Press(g, "Right");
    Press(g, "Right");
    EXPECT_EQ(FocusWidget(), static_cast<const Widget*>(hud.NextStage().NoBtn()));
    Press(g, "Left");
    Press(g, "Enter");
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 19);
    // The destinations: the focus starts on the way back and skips the camps not on offer (with stage
    // 27 the highest reached: the desert's and the meadow's).
    GlobalVars::MaxStage = 27;
    GlobalVars::Pause = 10;
    hud.ChooseLvlPannel();
    g.Frames(1);
    const DestinationPanel& camps = hud.DestinationChoice();
    EXPECT_EQ(FocusWidget(), static_cast<const Widget*>(camps.ChoiceBtn(Destinations::Current)));
    for (const char* key : {"Down", "Right", "Down", "Right", "Down"}) {
        Press(g, key);
        for (Destinations::Choice shut : {Destinations::Tundra, Destinations::Hell})
            EXPECT_NE(FocusWidget(), static_cast<const Widget*>(camps.ChoiceBtn(shut))) << key;
    }
    // Escape closes them as their cross does, and does not open the pause screen.
    Press(g, "Escape");
    EXPECT_FALSE(hud.ChooseLevelOpen());
    EXPECT_FALSE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->IsOpen());
    EXPECT_EQ(GlobalVars::Pause, 0);
}

TEST(FocusKeys, ThePauseScreenSavesAndQuits) {
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    const char* const saves[] = {"0_Stage_1.dat", "0Player.dat"};
    for (const char* f : saves) ASSERT_TRUE(fs::remove(dir / f)) << f;
    Press(g, "Escape");
    PauseMenu& pause = *PanelManager::FindAs<PauseMenu>(PanelRole::Pause);
    ASSERT_TRUE(pause.IsOpen());
    EXPECT_EQ(FocusWidget(), static_cast<Widget*>(pause.ResumeBtn));
    Press(g, "Down");
    Press(g, "Down");
    EXPECT_EQ(FocusWidget(), static_cast<Widget*>(pause.QuitBtn));
    Press(g, "Enter");
    EXPECT_TRUE(App::QuitRequested());
    for (const char* f : saves) EXPECT_TRUE(fs::exists(dir / f)) << f;
}

// The ring on the game's screens at 4:3, 16:9 and 20:9 (STONECRAWL_SHOTS: the folder to write to).
TEST(FocusKeys, Screenshots) {
    const char* dir = std::getenv("STONECRAWL_SHOTS");
    if (!dir) GTEST_SKIP() << "set STONECRAWL_SHOTS to a folder to write them";
    auto shot = [&](GameRun& g, const std::string& name) {
        g.Frames(2);
        g.Platform()->SaveScreenshot(std::string(dir) + "/focus-" + name + ".png");
    };
    for (int width : {960, 1280, 1560}) {
        const std::string w = std::to_string(width);
        {
            GameRun g("Warrior", 0, 9, 3, width);
            g.ClearEnemies();
            g.Hero().purse.Gold = 2500;
            Shop& shop = *PanelManager::FindAs<Shop>(PanelRole::Shop);
            shop.TutoOK = true;
            shop.Open(SpriteKind::Blacksmith);
            g.Frames(3);
            Press(g, "Right");
            Press(g, "Right");
            Press(g, "Enter");
            shot(g, "shop-" + w);
            shop.Close();
            PanelManager::Find(PanelRole::Quest)->Open();
            Press(g, "Down");
            shot(g, "quest-" + w);
        }
        {
            GameRun g("Archer", 18, 6, 3, width);
            g.ClearEnemies();
            GlobalVars::Pause = 10;
            PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextLvlPannel();
            Press(g, "Right");
            shot(g, "nextstage-" + w);
            Press(g, "Escape");
            Press(g, "C");
            Press(g, "Down");
            Press(g, "Down");
            shot(g, "skills-" + w);
        }
    }
}
