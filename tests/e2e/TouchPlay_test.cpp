// The game played by finger alone, as a phone delivers touches: SDL finger events pushed by the input
// script's finger lines and read by the display's poll, with the mouse events SDL makes of each touch
// alongside where it says so. The Android back key on the title, over a panel and in play.
#include <gtest/gtest.h>

#include <string>

#include "FrontEndRun.h"
#include "GameRun.h"
#include "app/RunningStage.h"
#include "items/Dropped.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/backend/SystemEvents.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"

namespace {
std::string Point(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}
Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
// A finger on the screen for a frame and lifted on the next, as a short tap is.
void FingerTap(GameRun& g, Vec2 p) {
    const int f = Time::FrameCount();
    g.Platform()->AddScriptLine(std::to_string(f) + " finger down " + Point(p));
    g.Platform()->AddScriptLine(std::to_string(f + 1) + " finger up");
    g.Frames(2);
}
// A quick tap within one frame, and the press and release SDL makes of it as a mouse read by the
// next poll: a second tap if it counted. The game's input lock after a press would hide a second one
// from most screens, so the frames' input itself is looked at too.
void FingerTapWithMouseCopy(GameRun& g, Vec2 p) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " finger down " + Point(p));
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " finger up");
    g.Frames(1);
    int presses = Input::PointerPressed() ? 1 : 0;
    SystemEvents::TouchMouseDown(p);
    SystemEvents::TouchMouseUp(p);
    g.Frames(1);
    presses += Input::PointerPressed() ? 1 : 0;
    EXPECT_EQ(presses, 1) << "a tap at " << Point(p);
}
void FingerTapWorld(GameRun& g, Vec3 world) {
    FingerTap(g, Camera::Main().WorldToScreen(world));
}
Shop& TheShop() {
    return *PanelManager::FindAs<Shop>(PanelRole::Shop);
}
int InBag(ItemKind kind) {
    int n = 0;
    for (const auto& d : RunningStage::Bag()->Package)
        if (d && d->GetItemKind() == kind) ++n;
    return n;
}
void BackKey(GameRun& g) {
    SystemEvents::BackKey();
    g.Frames(12);  // the key, then the input lock after a panel opens or closes
}
}  // namespace

TEST(TouchPlay, AFingerWalksTheHeroThere) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    StageGrid::Cell target;
    ASSERT_TRUE(g.FindOpenCell(3, target) || g.FindOpenCell(2, target));
    FingerTapWorld(g, g.CellWorld(target.i, target.j));
    g.Frames(90);
    EXPECT_EQ(g.HeroCell(), target);
    EXPECT_EQ(g.Hero().Destination, Vec3{});
}

TEST(TouchPlay, AFingerOnAnEnemyAttacksItUntilItDies) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;
    Ref<EnemyManager> enemy = e;
    const int killed = GlobalVars::Killed;
    FingerTapWorld(g, e->GetBounds().center);
    EXPECT_EQ(g.Hero().Cible.get(), e);
    for (int k = 0; k < 60 && enemy && !enemy->IsDead(); ++k) g.Frames(10);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(GlobalVars::Killed, killed + 1);
}

// A finger held on open ground while a second one touches an enemy: the hero goes where the first
// finger is and takes no target; the second finger's lift is no tap either.
TEST(TouchPlay, ASecondFingerNeitherMovesThePointerNorTaps) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;
    e->traits.EnemySpeed = 0;
    StageGrid::Cell open;
    ASSERT_TRUE(g.FindOpenCell(2, open) || g.FindOpenCell(1, open));
    const Vec2 ground = Camera::Main().WorldToScreen(g.CellWorld(open.i, open.j));
    const Vec2 foe = Camera::Main().WorldToScreen(e->GetBounds().center);
    const int f = Time::FrameCount();
    for (const std::string& line :
         {std::to_string(f) + " finger down " + Point(ground),
          std::to_string(f + 2) + " finger2 down " + Point(foe),
          std::to_string(f + 3) + " finger2 move " + Point(foe + Vec2{4, 4}),
          std::to_string(f + 4) + " finger2 up", std::to_string(f + 6) + " finger up"})
        g.Platform()->AddScriptLine(line);
    g.Frames(12);
    EXPECT_EQ(g.Hero().Cible.get(), nullptr);
    g.Frames(90);
    EXPECT_EQ(g.HeroCell(), open);
    EXPECT_EQ(g.Hero().Cible.get(), nullptr);
}

// The HUD's inventory button by finger; the back key closes the inventory, and with nothing open
// brings up the pause screen.
TEST(TouchPlay, AFingerOpensTheInventoryAndTheBackKeyClosesItThenPauses) {
    GameRun g("Warrior", 1);
    g.Frames(10);
    Panel* inventory = PanelManager::Find(PanelRole::Inventory);
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(PanelManager::FindAs<GameUI>(PanelRole::Hud), nullptr);
    FingerTap(g, Centre(PanelManager::FindAs<GameUI>(PanelRole::Hud)->InventoryBtn()->Area()));
    g.Frames(10);
    EXPECT_TRUE(inventory->IsOpen());
    ASSERT_NE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
    BackKey(g);
    EXPECT_FALSE(inventory->IsOpen());
    EXPECT_FALSE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->IsOpen());
    BackKey(g);
    EXPECT_TRUE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->IsOpen());
}

// A purchase in the camp by finger, SDL's mouse copy of every touch alongside: each tap acts once.
TEST(TouchPlay, AFingerBuysInTheShopOncePerTapThoughSdlCopiesTheTouchAsAMouse) {
    GameRun g("Warrior", 0, 12, 21);
    g.Hero().purse.Gold = 100000;
    FingerTapWorld(g, g.Stage().townsfolk.Blacksmith->Position());
    for (int k = 0; k < 120 && !TheShop().IsOpen(); ++k) g.Frames(1);
    g.Frames(10);
    ASSERT_TRUE(TheShop().IsOpen());
    if (!TheShop().TutoOK) {
        FingerTapWithMouseCopy(g, Centre(TheShop().TutoFrame()));
        g.Frames(10);
        ASSERT_TRUE(TheShop().TutoOK);
    }
    const auto& stock = TheShop().Stock();
    int j = -1;
    for (size_t k = 0; k < stock.size() && j < 0; ++k)
        if (stock[k] && ClassOf(stock[k]->GetItemKind()) != ItemClass::Dropped && stock[k]->Price > 0)
            j = static_cast<int>(k);
    ASSERT_GE(j, 0);
    const ItemKind kind = stock[static_cast<size_t>(j)]->GetItemKind();
    const int price = stock[static_cast<size_t>(j)]->Price, before = InBag(kind), gold = g.Hero().purse.Gold;
    FingerTapWithMouseCopy(g, Centre(TheShop().StockCell(static_cast<size_t>(j))->box.OnScreen()));
    g.Frames(10);
    ASSERT_TRUE(TheShop().Article()->Shown());
    FingerTapWithMouseCopy(g, Centre(TheShop().Article()->BuyBtn->box.OnScreen()));
    g.Frames(10);
    EXPECT_EQ(g.Hero().purse.Gold, gold - 10 * price);
    EXPECT_EQ(InBag(kind), before + 1);
}

// On the title the back key quits at once, as the Quit button does: no question, the loop ends.
TEST(TouchPlay, TheBackKeyOnTheTitleQuitsAskingNothing) {
    TestPlatform scratch;  // only for its fresh folder
    FrontEndRun run(scratch.DataDir() / "title");
    ASSERT_EQ(FrontEndRun::Scene(), "Main");
    SystemEvents::BackKey();
    EXPECT_TRUE((*run).Frame());  // the frame that reads the key asks the game to quit...
    EXPECT_TRUE(App::QuitRequested());
    EXPECT_FALSE((*run).Frame());  // ...and the next one ends the loop
}
