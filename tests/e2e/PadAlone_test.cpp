// Sessions with the gamepad alone, SDL's virtual controller plugged in: a new game through the
// screens' focus, the stage walked, the pause screen's save and quit; a purchase in the camp's shop
// and the article worn from the inventory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <algorithm>
#include <cmath>

#include "FrontEndRun.h"
#include "GameRun.h"
#include "actors/EnemyManager.h"
#include "actors/StageActors.h"
#include "app/RunningStage.h"
#include "game/PadPlay.h"
#include "items/Inventory.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/IconCell.h"
#include "ui/InventoryMenu.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/Widget.h"
#include "world/Board.h"
#include "world/SellerManager.h"

namespace fs = std::filesystem;

namespace {
Widget* FocusWidget() {
    Panel* p = PanelManager::FocusPanel();
    return p ? p->Focused() : nullptr;
}
std::string FocusName() {
    Widget* w = FocusWidget();
    return w ? w->gameObject->name : "";
}
Platform& PlatformOf(FrontEndRun& run) {
    return *run;
}
Platform& PlatformOf(GameRun& run) {
    return *run.Platform();
}
template <class Run>
void PadLine(Run& run, const std::string& what) {
    PlatformOf(run).AddScriptLine(std::to_string(Time::FrameCount()) + " pad " + what);
}
// A button pressed and let go, then the frames of the input lock.
template <class Run>
void Press(Run& run, const std::string& button) {
    PadLine(run, button + " down");
    run.Frames(1);
    PadLine(run, button + " up");
    run.Frames(11);
}
}  // namespace

TEST(PadAlone, ANewGameIsPlayedSavedAndQuitWithThePadAlone) {
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-pad-alone-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    App::SetSystemLanguageForTests("en");
    {
        FrontEndRun run(dir);
        ASSERT_EQ(run.Scene(), "Main");
        PadLine(run, "attach");
        run.Frames(2);
        ASSERT_TRUE(Input::PadConnected());
        EXPECT_EQ(FocusName(), "NewGameBtn");
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Perso"));
        EXPECT_EQ(FocusName(), "ArcherBtn");
        Press(run, "dpright");
        EXPECT_EQ(FocusName(), "WarriorBtn");
        Press(run, "a");
        EXPECT_EQ(FocusName(), "SelectBtn");
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Intro1"));
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Intro2"));
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Game"));
        run.Frames(40);  // the fade uncovers the camp
        ASSERT_NE(RunningStage::Hero(), nullptr);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Warrior);

        // The stick walks him.
        const Vec3 board = RunningStage::StageBoard()->boardHolder->Position();
        PadLine(run, "axis leftx 32767");
        run.Frames(10);
        PadLine(run, "axis leftx 0");
        run.Frames(2);
        EXPECT_NE(RunningStage::StageBoard()->boardHolder->Position(), board);

        // Start, then down to Quit (the ring already shows: the pad leads) and A: the game saves and quits.
        const char* const saves[] = {"0Player.dat", "0Slot.dat"};
        for (const char* f : saves) fs::remove(dir / f);
        Press(run, "start");
        ASSERT_TRUE(PanelManager::Find(PanelRole::Pause)->IsOpen());
        EXPECT_EQ(FocusName(), "ResumeBtn");
        Press(run, "dpdown");
        EXPECT_EQ(FocusName(), "QuitBtn");
        Press(run, "a");
        EXPECT_TRUE(App::QuitRequested());
        for (const char* f : saves) EXPECT_TRUE(fs::exists(dir / f)) << f;
    }
    App::SetSystemLanguageForTests("");
    fs::remove_all(dir);
}

// The camp with the pad alone: the stick steers the hero to the blacksmith until A's marker is on
// him, A opens his shop, the d-pad and A buy an article he may wear and B closes; Back opens the inventory,
// where A on the bag's first cell and A on the slot the focus then goes to wear what was bought.
TEST(PadAlone, AnArticleIsBoughtAndWornWithThePadAlone) {
    GameRun g("Warrior", 0, 12, 21);
    g.Hero().purse.Gold = 100000;
    Shop& shop = *PanelManager::FindAs<Shop>(PanelRole::Shop);
    PadLine(g, "attach");
    g.Frames(2);
    ASSERT_TRUE(Input::PadConnected());
    PadPlay& play = *World::Current().Find("PadPlay")->GetComponent<PadPlay>();
    ASSERT_TRUE(g.Stage().townsfolk.Blacksmith);
    Sprite* smith = g.Stage().townsfolk.Blacksmith->GetComponent<SellerManager>();
    ASSERT_NE(smith, nullptr);
    const Camera& cam = Camera::Main();
    for (int k = 0; k < 90 && play.Target().actor != smith; ++k) {
        const Vec2 way = cam.WorldToScreen(smith->Position()) - cam.WorldToScreen({});
        const float len = std::max(1.f, std::hypot(way.x, way.y));
        PadLine(g, "axis leftx " + std::to_string(static_cast<int>(way.x / len * 32767)));
        PadLine(g, "axis lefty " + std::to_string(static_cast<int>(way.y / len * 32767)));
        g.Frames(5);
    }
    PadLine(g, "axis leftx 0");
    PadLine(g, "axis lefty 0");
    g.Frames(3);
    ASSERT_EQ(play.Target().actor, smith) << "the stick never brought the hero beside the blacksmith";
    Press(g, "a");
    for (int k = 0; k < 60 && !shop.IsOpen(); ++k) g.Frames(1);
    ASSERT_TRUE(shop.IsOpen());
    Press(g, "a");  // the one-time bubble
    // The first article this warrior may wear, reached by the d-pad from the first one.
    const auto& stock = shop.Stock();
    size_t j = 0;
    auto wearable = [](ItemKind k) {
        return k == ItemKind::Armor || k == ItemKind::Boots || k == ItemKind::Helmet ||
               k == ItemKind::Sword || k == ItemKind::Axe || k == ItemKind::Shield;
    };
    while (j < stock.size() && !(stock[j] && wearable(stock[j]->GetItemKind()))) ++j;
    ASSERT_LT(j, stock.size());
    const Widget* cell = static_cast<const Widget*>(shop.StockCell(j));
    for (int k = 0; k < 20 && FocusWidget() != cell; ++k) {
        const Rect at = FocusWidget()->Area(), to = cell->Area();
        const float dx = to.x - at.x, dy = to.y - at.y;
        Press(g,
              std::abs(dx) >= std::abs(dy) ? (dx > 0 ? "dpright" : "dpleft") : (dy > 0 ? "dpdown" : "dpup"));
    }
    ASSERT_EQ(FocusWidget(), cell);
    Press(g, "a");  // the article, and the focus goes to Buy
    ASSERT_TRUE(shop.Article()->Shown());
    EXPECT_EQ(FocusWidget(), static_cast<Widget*>(shop.Article()->BuyBtn));
    Dropped* article = stock[j].get();
    ASSERT_NE(article, nullptr);
    const long long gold = g.Hero().purse.Gold;
    Press(g, "a");
    EXPECT_EQ(g.Hero().purse.Gold, gold - Shop::BuyPrice(*article));
    Press(g, "b");
    ASSERT_FALSE(shop.IsOpen());

    // Points to spend cover the worn slots with the characteristics' panel.
    g.Hero().progress.CaracPoints = 0;
    Press(g, "back");
    auto* menu = dynamic_cast<InventoryMenu*>(PanelManager::Find(PanelRole::Inventory));
    ASSERT_TRUE(menu && menu->IsOpen());
    Dropped* bought = RunningStage::Bag()->BagItem(0);
    ASSERT_NE(bought, nullptr);
    Press(g, "a");
    EXPECT_EQ(RunningStage::Bag()->SelectedObj, 0);
    Press(g, "a");
    EXPECT_EQ(RunningStage::Bag()->SlotItem(*Inventory::SlotFor(bought->GetItemKind())), bought);
    Press(g, "b");
    EXPECT_FALSE(menu->IsOpen());
}
