// The panel frame's pause protocol and the routing of presses and keys by priority.
#include <gtest/gtest.h>

#include <map>

#include "FakePanel.h"
#include "core/GlobalVars.h"
#include "platform/Input.h"
#include "ui/PanelManager.h"

namespace {
struct Fixture : ::testing::Test {
    World world;
    PanelManager* router = nullptr;
    FakePanel* pause = nullptr;
    FakePanel* shop = nullptr;
    FakePanel* quest = nullptr;
    FakePanel* inventory = nullptr;
    FakePanel* hud = nullptr;
    void SetUp() override {
        GlobalVars::Reset();
        // Registered out of order: the priority decides, not the order of creation.
        inventory = MakePanel(PanelRole::Inventory, PanelPriority::Inventory);
        hud = MakePanel(PanelRole::Hud, PanelPriority::Hud, false);
        pause = MakePanel(PanelRole::Pause, PanelPriority::Pause);
        quest = MakePanel(PanelRole::Quest, PanelPriority::Quest);
        shop = MakePanel(PanelRole::Shop, PanelPriority::Shop);
        hud->Open();
        router = world.Create("InputManager")->AddComponent<PanelManager>();
    }
    void TearDown() override { GlobalVars::Reset(); }
    bool Press() { return router->Route(true, {640, 360}, {}); }
    bool KeyPress(Key k) { return router->Route(false, {}, {k}); }
};
}  // namespace

TEST_F(Fixture, APressGoesToTheTopOpenFullScreenPanelOnly) {
    struct Case {
        std::vector<FakePanel*> open;
        FakePanel* expected;
    };
    const std::vector<Case> cases = {
        {{inventory, shop, pause, quest}, pause},
        {{inventory, quest, shop}, shop},
        {{inventory, quest}, quest},
        {{inventory}, inventory},
        {{}, hud},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        for (FakePanel* p : {pause, shop, quest, inventory}) {
            p->Close();
            p->clicks = 0;
        }
        hud->clicks = 0;
        for (FakePanel* p : cases[i].open) p->Open();
        EXPECT_TRUE(Press()) << i;
        for (FakePanel* p : {pause, shop, quest, inventory, hud})
            EXPECT_EQ(p->clicks, p == cases[i].expected ? 1 : 0) << i << " " << p->role;
    }
}

TEST_F(Fixture, AFullScreenPanelThatMissesStillEndsTheFrame) {
    shop->Open();
    shop->takesClicks = false;
    // Not the HUD, not the keys: Escape held back until the finger is lifted.
    EXPECT_FALSE(router->Route(true, {10, 10}, {Key::Escape}));
    EXPECT_EQ(hud->clicks, 0);
    EXPECT_TRUE(shop->keys.empty());
    EXPECT_TRUE(shop->IsOpen());
    // With no panel open an untaken press goes on to the keys.
    shop->Close();
    hud->takesClicks = false;
    EXPECT_TRUE(router->Route(true, {10, 10}, {Key::Escape}));
    EXPECT_EQ(hud->clicks, 1);
    EXPECT_TRUE(pause->IsOpen());
}

TEST_F(Fixture, OpeningAndClosingDrivesThePauseCounter) {
    EXPECT_EQ(GlobalVars::Pause, 0);  // the HUD is open and does not pause
    inventory->Open();
    EXPECT_EQ(GlobalVars::Pause, 10);
    inventory->Open();  // already open: no second count
    inventory->Close();
    EXPECT_EQ(GlobalVars::Pause, 9);
    inventory->Close();  // already closed: nothing more taken off
    EXPECT_EQ(GlobalVars::Pause, 9);
    GlobalVars::CountDownPause();
    EXPECT_EQ(GlobalVars::Pause, 8);
    shop->Open();  // during the frames after a close, another panel holds the world again
    EXPECT_EQ(GlobalVars::Pause, 10);
    EXPECT_TRUE(shop->gameObject->activeSelf);
    shop->Close();
    EXPECT_FALSE(shop->gameObject->activeSelf);
    hud->Close();
    EXPECT_EQ(GlobalVars::Pause, 9);
}

TEST_F(Fixture, EscapeClosesTheTopPanelFirstThenOpensThePauseScreen) {
    inventory->Open();
    shop->Open();
    EXPECT_TRUE(KeyPress(Key::Escape));
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_TRUE(inventory->IsOpen());
    EXPECT_EQ(GlobalVars::Pause, 9);
    EXPECT_TRUE(KeyPress(Key::Escape));
    EXPECT_FALSE(inventory->IsOpen());
    EXPECT_TRUE(hud->IsOpen());  // the HUD is not closed by the back key
    EXPECT_TRUE(KeyPress(Key::Escape));
    EXPECT_TRUE(pause->IsOpen());
    EXPECT_EQ(GlobalVars::Pause, 10);
}

TEST_F(Fixture, EscapeWithoutAPauseScreenIsLeftUnhandled) {
    world.DestroyImmediate(pause->gameObject);
    EXPECT_EQ(PanelManager::Find(PanelRole::Pause), nullptr);
    EXPECT_FALSE(KeyPress(Key::Escape));
    EXPECT_EQ(GlobalVars::Pause, 0);
}

TEST_F(Fixture, KeysReachClosedPanelsAfterTheOpenOnes) {
    shop->Open();
    EXPECT_FALSE(KeyPress(Key::I));
    // Open ones first (shop, HUD), then the closed ones by priority.
    ASSERT_EQ(shop->keys.size(), 1u);
    EXPECT_EQ(hud->keys.size(), 1u);
    EXPECT_EQ(pause->keys.size(), 1u);
    EXPECT_EQ(inventory->keys.size(), 1u);
}

TEST_F(Fixture, AHandledPressLocksInputForNineFrames) {
    Input::State held;
    held.held = true;
    held.position = {640, 360};
    Input::SetFrameState(held);
    router->Update();
    EXPECT_EQ(hud->clicks, 1);
    for (int k = 0; k < 9; ++k) {
        router->Update();
        EXPECT_EQ(hud->clicks, 1) << k;
    }
    router->Update();
    EXPECT_EQ(hud->clicks, 2);
    Input::SetFrameState({});
}

TEST_F(Fixture, ALanguageChangeReTextsEveryPanelOpenOrNot) {
    inventory->Open();
    PanelManager::ChangeLanguage("ru");
    EXPECT_EQ(GlobalVars::Language, "ru");
    for (FakePanel* p : {pause, shop, quest, inventory, hud}) EXPECT_EQ(p->texts, 1) << p->role;
    // A removed panel is no longer asked.
    world.DestroyImmediate(quest->gameObject);
    PanelManager::RefreshTexts();
    EXPECT_EQ(PanelManager::Panels().size(), 4u);
    EXPECT_EQ(shop->texts, 2);
}
