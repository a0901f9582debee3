// The shared widgets: anchoring, bars, buttons, toggles, icon cells.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakePanel.h"
#include "core/GlobalVars.h"
#include "platform/Audio.h"
#include "platform/Screen.h"
#include "ui/Bar.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/ScreenBox.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiImage.h"

namespace {
// Restores the logical screen size a test changed.
struct ScreenSize {
    // Member initialisers run before the constructor's body, so these hold the old size by the
    // time SetLogicalSize replaces it.
    int w = Screen::Width(), h = Screen::Height();
    ScreenSize(int nw, int nh) { Screen::SetLogicalSize(nw, nh); }
    ~ScreenSize() { Screen::SetLogicalSize(w, h); }
};
}  // namespace

TEST(ScreenBox, HoldsToItsEdgeAtEveryWidth) {
    struct Case {
        const char* anchor;
        Vec2 offset;
        float x, y;  // expected corner at width W = 960 + 300 k, as x0 + kx * W
        float kx;
    };
    // A 100 x 50 box.
    const Case cases[] = {
        {"top-left", {24, 24}, 24, 24, 0},
        {"top-right", {-24, 24}, -124, 24, 1},
        {"bottom-right", {-24, -24}, -124, 720 - 24 - 50, 1},
        {"bottom", {0, -10}, -50, 720 - 10 - 50, 0.5f},
        {"center", {30, -40}, -20, 360 - 40 - 25, 0.5f},
        {"left", {10, 0}, 10, 335, 0},
    };
    for (int width : {960, 1280, 1560}) {
        ScreenSize s(width, 720);
        for (const Case& c : cases) {
            ScreenBox b;
            ASSERT_TRUE(b.SetAnchor(c.anchor)) << c.anchor;
            EXPECT_EQ(b.AnchorName(), c.anchor);
            b.offset = c.offset;
            b.size = {100, 50};
            const Rect r = b.OnScreen();
            // For "top-right" at width 1280 this is -124 + 1280 = 1156: the 100-pixel box then
            // ends at 1256, 24 short of the edge. Offsets count right and down, which is why the
            // right and bottom anchors take negative ones.
            EXPECT_FLOAT_EQ(r.x, c.x + c.kx * static_cast<float>(width)) << c.anchor << " " << width;
            EXPECT_FLOAT_EQ(r.y, c.y) << c.anchor << " " << width;
            EXPECT_FLOAT_EQ(r.width, 100);
        }
    }
    // A fresh box, because those in the loop already had an anchor set: after a refused name this
    // one must read "center".
    ScreenBox b;
    EXPECT_FALSE(b.SetAnchor("upper-left"));
    EXPECT_EQ(b.AnchorName(), "center");
}

// NaN needs its own rule, since every comparison with it is false and a plain clamp would let it
// through to the drawing.
TEST(Bar, RatioIsClampedAndNaNSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0},   {0.25f, 0.25f}, {1, 1},
                                             {3, 1},     {nan, 0}, {inf, 1},       {-inf, 0}};
    World w;
    auto* bar = w.Create("Life")->AddComponent<Bar>();
    for (auto [in, out] : cases) {
        bar->SetRatio(in);
        EXPECT_FLOAT_EQ(bar->Ratio(), out) << in;
    }
    // 5 / 0 is infinity, which SetRatio would clamp to a full bar, so a zero maximum has to be
    // caught before the ratio is taken.
    bar->SetValue(5, 0);  // no maximum yet
    EXPECT_FLOAT_EQ(bar->Ratio(), 0);
    bar->SetValue(30, 120);
    EXPECT_FLOAT_EQ(bar->Ratio(), 0.25f);
}

TEST(Bar, FillGrowsFromTheLeftOrFromTheBottom) {
    const Rect in{100, 200, 300, 40};
    const Rect h = Bar::FillArea(in, 0.5f, false);
    EXPECT_FLOAT_EQ(h.x, 100);
    EXPECT_FLOAT_EQ(h.width, 150);
    EXPECT_FLOAT_EQ(h.height, 40);
    // y grows downward, so a quarter of 200 is the strip from 250 to 300: the top edge moves and
    // the bottom one stays.
    const Rect v = Bar::FillArea({0, 100, 40, 200}, 0.25f, true);
    EXPECT_FLOAT_EQ(v.y + v.height, 300);  // from the bottom edge up
    EXPECT_FLOAT_EQ(v.height, 50);
    // FillArea is static and takes the ratio straight from its caller, so it must limit 7 to the
    // full width itself.
    const Rect over = Bar::FillArea(in, 7, false);
    EXPECT_FLOAT_EQ(over.width, 300);
}

namespace {
// An open panel with one centred 240 x 96 button. Each test sets a 1280 x 720 screen first, which
// puts the button at x 520 to 760 and y 312 to 408; the press points below are worked out from
// that.
struct ButtonFixture : ::testing::Test {
    World world;
    GameObject* panelObj = nullptr;
    FakePanel* panel = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    void SetUp() override {
        // These settings are global and one test turns Effects off, so they are reset before and
        // after each test to keep it from leaking into the next.
        GlobalVars::Reset();
        panel = MakePanel("pause", 400);
        panelObj = panel->gameObject;
        GameObject* b = world.Create("ResumeBtn", panelObj);
        button = b->AddComponent<Button>();
        button->box.SetAnchor("center");
        button->box.size = {240, 96};
        button->onClick = [this] { ++clicks; };
        // A closed panel hides its buttons, so without this the presses would find nothing.
        panel->Open();
    }
    void TearDown() override { GlobalVars::Reset(); }
};
}  // namespace

TEST_F(ButtonFixture, APressInsideActsOnceShowsPressedAndClicks) {
    ScreenSize s(1280, 720);
    EXPECT_FALSE(button->Press({640 + 121, 360}));  // just outside the right edge
    EXPECT_EQ(clicks, 0);
    // One pixel inside the right and bottom edges: 759 of 760 and 407 of 408.
    EXPECT_TRUE(button->Press({640 + 119, 360 + 47}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsPressed());
    auto* sound = button->gameObject->GetComponent<AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->playCount, 1);
    EXPECT_EQ(sound->clipPath, "Sounds/UiClick");
    auto* look = button->gameObject->GetComponent<UiImage>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, button->pressed);
    // No frame loop runs here, so Update and Sync are called by hand. The pressed state must be
    // over after exactly pressedFrames updates.
    for (int k = 0; k < button->pressedFrames; ++k) button->Update();
    EXPECT_FALSE(button->IsPressed());
    button->Sync();
    EXPECT_EQ(look->sprite, button->normal);
    // Sound effects off: the press still acts, silently.
    GlobalVars::Effects = false;
    EXPECT_TRUE(button->Press({640, 360}));
    EXPECT_EQ(clicks, 2);
    // clicks went up to 2 while this stayed at 1: the setting mutes the sound without skipping the
    // action.
    EXPECT_EQ(sound->playCount, 1);
}

TEST_F(ButtonFixture, ASmallButtonIsStillAFingerWide) {
    ScreenSize s(1280, 720);
    button->box.size = {40, 40};
    const Rect hit = button->HitArea();
    EXPECT_FLOAT_EQ(hit.width, Button::MinTouchSize);
    EXPECT_FLOAT_EQ(hit.height, Button::MinTouchSize);
    // The touch area stays centred on the button and must reach 45 pixels out but not 50, though
    // the button itself reaches only 20. A MinTouchSize well outside 90 to 100 fails here.
    EXPECT_TRUE(button->Press({640 + 45, 360 - 45}));
    EXPECT_FALSE(button->Press({640 + 50, 360}));
}

TEST_F(ButtonFixture, HiddenOrDisabledButtonsLetPressesThrough) {
    ScreenSize s(1280, 720);
    button->interactable = false;
    EXPECT_FALSE(button->Press({640, 360}));
    // Restored first, so that the closed panel is the only reason left for the next press to fail.
    button->interactable = true;
    panel->Close();  // the panel's object hides, and its buttons with it
    EXPECT_FALSE(button->Press({640, 360}));
    // The qualified name calls Panel's own click handling even where FakePanel overrides it.
    EXPECT_FALSE(panel->Panel::ManageClick({640, 360}));
    EXPECT_EQ(clicks, 0);
    panel->Open();
    EXPECT_TRUE(panel->Panel::ManageClick({640, 360}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, ATemplateButtonSendsItsMessageToItsPanel) {
    ScreenSize s(1280, 720);
    int resumed = 0;
    panel->OnMessage("Resume", [&] { ++resumed; });
    // With the callback gone, the message is the only way to act. The button was created under
    // panelObj, and its text must match the name given to OnMessage.
    button->onClick = nullptr;
    button->message = "Resume";
    EXPECT_TRUE(button->Press({640, 360}));
    EXPECT_EQ(resumed, 1);
}

TEST_F(ButtonFixture, AToggleFlipsAtEachPressAndShowsItsState) {
    ScreenSize s(1280, 720);
    auto* t = world.Create("MusicBtn", panelObj)->AddComponent<Toggle>();
    t->box.SetAnchor("top-left");
    t->box.size = {112, 64};
    std::vector<bool> seen;
    t->onChanged = [&](bool on) { seen.push_back(on); };
    // SetOn must not call onChanged, so a screen can show a stored state without setting off the
    // change again.
    t->SetOn(true);
    EXPECT_TRUE(seen.empty());  // setting the shown state is not a press
    EXPECT_TRUE(t->Press({50, 30}));
    EXPECT_TRUE(t->Press({50, 30}));
    // It starts on, so the first press reports false and the second true, which is also why onLook
    // is expected below.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    auto* look = t->gameObject->GetComponent<UiImage>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, t->onLook);
}

TEST(IconCell, CountsHighlightAndIconProportions) {
    World w;
    ScreenSize s(1280, 720);
    auto* cell = w.Create("Slot")->AddComponent<IconCell>();
    cell->box.size = {96, 96};
    // A single item shows no number; only larger counts such as 12 are written out.
    cell->SetCount(1);
    EXPECT_EQ(cell->label, "");
    cell->SetCount(12);
    auto* count = cell->gameObject->GetComponent<TextBox>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "12");
    // A tall icon keeps its proportions inside the padding.
    auto img = std::make_shared<Image>(20, 40);
    cell->SetIcon(SpriteAsset::Create(img));
    const Rect r = cell->IconArea();
    EXPECT_FLOAT_EQ(r.height, 96 - 2 * cell->padding);
    // The 20 x 40 picture is half as wide as tall, so the height fills the padded cell and the
    // width follows from it.
    EXPECT_FLOAT_EQ(r.width, r.height / 2);
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 640);
    auto images = cell->gameObject->GetComponents<UiImage>();
    // The highlight is found by position, as the third image on the object, so creating the cell's
    // images in another order breaks the checks below.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_FALSE(images[2]->enabled);
    cell->SetHighlight(true);
    EXPECT_TRUE(images[2]->enabled);
}
