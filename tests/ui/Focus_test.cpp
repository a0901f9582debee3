// The focus the pad and the arrow keys work: where a push sends it, where it starts, what presses
// and backs out, and when its ring shows.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "FakePanel.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/FocusMove.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/UiImage.h"

namespace {
Rect At(float cx, float cy, float w = 100, float h = 50) {
    return {cx - w / 2, cy - h / 2, w, h};
}
}  // namespace

TEST(FocusMove, GoesToTheNearestWidgetThatWay) {
    const std::vector<Rect> boxes = {
        At(640, 100),  // 0: far above
        At(640, 600),  // 1: far below
        At(400, 360),  // 2: left
        At(900, 360),  // 3: right
        At(730, 310),  // 4: close, up and to the right, more across than up
        At(730, 460),  // 5: below and to the right, less across than down
    };
    struct Case {
        Rect from;
        FocusDir dir;
        std::optional<size_t> expected;
    };
    const Case cases[] = {
        // Straight up rather than the closer one off the way (outside 45 degrees).
        {At(640, 360), FocusDir::Up, 0},
        // Both within 45 degrees: across the push weighs twice, so the one straight down.
        {At(640, 360), FocusDir::Down, 1},
        {At(640, 360), FocusDir::Left, 2},
        {At(640, 360), FocusDir::Right, 4},
        // Nothing above the top one.
        {At(640, 100), FocusDir::Up, std::nullopt},
        // Nothing within the cone: the nearest that lies that way at all.
        {At(900, 360), FocusDir::Down, 5},
        // The box the focus is on is never the answer, even when listed.
        {At(900, 360), FocusDir::Right, std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(FocusMove::Nearest(cases[i].from, boxes, cases[i].dir), cases[i].expected) << i;
}

namespace {
struct Focus : ::testing::Test {
    World world;
    PanelManager* router = nullptr;
    Panel* screen = nullptr;
    FakePanel* hud = nullptr;
    // A column of three buttons with a fourth to the right of the middle one.
    Button *top = nullptr, *middle = nullptr, *bottom = nullptr, *side = nullptr;
    void SetUp() override {
        GlobalVars::Reset();
        Input::SetFrameState({});
        hud = MakePanel(PanelRole::Hud, PanelPriority::Hud, false);
        hud->Open();
        GameObject* o = world.Create("Screen");
        screen = o->AddComponent<Panel>();
        screen->role = "screen";
        screen->priority = PanelPriority::Shop;
        top = Add(o, {0, -120});
        middle = Add(o, {0, 0});
        bottom = Add(o, {0, 120});
        side = Add(o, {300, 0});
        screen->mainWidget = middle;
        router = world.Create("InputManager")->AddComponent<PanelManager>();
    }
    void TearDown() override {
        Input::SetFrameState({});
        GlobalVars::Reset();
    }
    Button* Add(GameObject* parent, Vec2 offset) {
        auto* b = world.Create("Btn", parent)->AddComponent<Button>();
        b->box.offset = offset;
        b->box.size = {200, 80};
        return b;
    }
    bool Key(::Key k) { return router->Route(false, {}, {k}); }
    bool Pad(PadButton b) { return router->Route(false, {}, {}, {b}); }
};
}  // namespace

TEST_F(Focus, FocusStartsOnTheMainButtonAtEachOpening) {
    screen->Open();
    EXPECT_EQ(screen->Focused(), middle);
    screen->MoveFocus(FocusDir::Up);
    EXPECT_EQ(screen->Focused(), top);
    screen->Close();
    screen->Open();
    EXPECT_EQ(screen->Focused(), middle);
    // Without a main button that can be used: a widget that can.
    middle->interactable = false;
    screen->Close();
    screen->Open();
    ASSERT_NE(screen->Focused(), nullptr);
    EXPECT_NE(screen->Focused(), middle);
}

TEST_F(Focus, ArrowsAndThePadMoveTheFocusOverWhatCanBePressed) {
    screen->Open();
    // The first push shows the ring where the focus is, without moving it.
    EXPECT_FALSE(router->FocusShown());
    EXPECT_TRUE(Key(Key::Up));
    EXPECT_TRUE(router->FocusShown());
    EXPECT_EQ(screen->Focused(), middle);
    EXPECT_TRUE(Key(Key::Up));
    EXPECT_EQ(screen->Focused(), top);
    // The pad's first push after the pointer shows the ring too, without moving.
    router->Route(true, {5, 5}, {});
    EXPECT_TRUE(Pad(PadButton::DpadDown));
    EXPECT_EQ(screen->Focused(), top);
    EXPECT_TRUE(Pad(PadButton::DpadDown));
    EXPECT_EQ(screen->Focused(), middle);
    EXPECT_TRUE(Pad(PadButton::StickRight));
    EXPECT_EQ(screen->Focused(), side);
    EXPECT_TRUE(Key(Key::Left));
    EXPECT_EQ(screen->Focused(), middle);
    // A button that cannot be used is passed over.
    bottom->interactable = false;
    EXPECT_TRUE(Key(Key::Down));
    EXPECT_EQ(screen->Focused(), middle);
    // A push at the edge is still the screen's.
    EXPECT_TRUE(Key(Key::Down));
}

TEST_F(Focus, EnterAndAPressTheWidgetInFocusBAndEscapeClose) {
    screen->Open();
    EXPECT_TRUE(Key(Key::Enter));
    EXPECT_EQ(middle->Clicks(), 1);
    Key(Key::Up);
    EXPECT_TRUE(Pad(PadButton::A));
    EXPECT_EQ(top->Clicks(), 1);
    EXPECT_EQ(middle->Clicks(), 1);
    EXPECT_TRUE(Pad(PadButton::B));
    EXPECT_FALSE(screen->IsOpen());
    screen->Open();
    EXPECT_TRUE(Key(Key::Escape));
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(Focus, TheFocusFollowsWhenItsWidgetGoesAway) {
    screen->Open();
    Key(Key::Right);
    Key(Key::Right);
    ASSERT_EQ(screen->Focused(), side);
    side->gameObject->SetActive(false);
    // The nearest to where it was.
    EXPECT_EQ(screen->Focused(), middle);
}

TEST_F(Focus, TheRingIsDrawnRoundTheFocusUntilThePointerIsPressed) {
    screen->Open();
    UiImage* ring = world.Find("InputManager/FocusRing")->GetComponent<UiImage>();
    ASSERT_NE(ring, nullptr);
    router->LateUpdate();
    EXPECT_FALSE(ring->enabled);  // nobody has used the keys yet
    Key(Key::Down);
    ASSERT_TRUE(router->FocusShown());
    router->LateUpdate();
    EXPECT_TRUE(ring->enabled);
    const Rect r = middle->Area(), o = ring->rect;
    EXPECT_FLOAT_EQ(o.x, r.x - PanelManager::RingMargin);
    EXPECT_FLOAT_EQ(o.y, r.y - PanelManager::RingMargin);
    EXPECT_FLOAT_EQ(o.width, r.width + 2 * PanelManager::RingMargin);
    EXPECT_GT(ring->sortingOrder, middle->order + 2) << "over the button's picture, label and icon";
    router->Route(true, {5, 5}, {});
    EXPECT_FALSE(router->FocusShown());
    router->LateUpdate();
    EXPECT_FALSE(ring->enabled);
    // And the next push shows it again where it was, without moving.
    Key(Key::Down);
    EXPECT_TRUE(router->FocusShown());
    EXPECT_EQ(screen->Focused(), middle);
    // The platform's word that the pad leads shows it too.
    router->Route(true, {5, 5}, {});
    Input::State s;
    s.padLeads = true;
    Input::SetFrameState(s);
    EXPECT_TRUE(router->FocusShown());
}

TEST_F(Focus, InPlayThePadIsTheHerosAndTheArrowsPressNothing) {
    // Only the HUD is open, and it offers nothing to focus.
    EXPECT_EQ(PanelManager::FocusPanel(), nullptr);
    EXPECT_FALSE(Pad(PadButton::A));
    EXPECT_FALSE(Pad(PadButton::B));
    EXPECT_FALSE(Pad(PadButton::DpadUp));
    EXPECT_TRUE(hud->keys.empty());
    EXPECT_FALSE(router->FocusShown());
    EXPECT_FALSE(Key(Key::Enter));
    // B is no Escape in play: it does not open the pause screen.
    FakePanel* pause = MakePanel(PanelRole::Pause, PanelPriority::Pause);
    Pad(PadButton::B);
    EXPECT_FALSE(pause->IsOpen());
}

TEST_F(Focus, AnOpenFullScreenPanelHasTheFocusOverAnOverlayWithButtons) {
    // An overlay first in priority with a button of its own (the HUD with a stage-end panel up).
    GameObject* o = world.Create("Overlay");
    auto* overlay = o->AddComponent<Panel>();
    overlay->priority = PanelPriority::Pause + 100;
    overlay->pausesWorld = false;
    Button* own = Add(o, {0, 200});
    overlay->Open();
    EXPECT_EQ(PanelManager::FocusPanel(), overlay);
    screen->Open();
    EXPECT_EQ(PanelManager::FocusPanel(), screen);
    Key(Key::Enter);
    EXPECT_EQ(middle->Clicks(), 1);
    EXPECT_EQ(own->Clicks(), 0);
}
