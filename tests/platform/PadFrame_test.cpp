// The gamepad's side of the frame's input: which pad plays, the stick's dead zone and its repeated
// presses, the triggers, and whether the pad or the pointer was used last; then the same through a
// real SDL controller (the virtual one scripts plug in).
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/backend/InputFrame.h"
#include "platform/backend/InputScript.h"
#include "platform/backend/VirtualPad.h"
#include "support/TestPlatform.h"

namespace {
using Axis = InputFrame::Axis;

std::vector<int> FramesPressing(const std::vector<Input::State>& frames, PadButton b) {
    std::vector<int> out;
    for (size_t f = 0; f < frames.size(); ++f)
        for (PadButton p : frames[f].padPressed)
            if (p == b) out.push_back(static_cast<int>(f));
    return out;
}

TEST(PadFrame, TheDeadZoneIsRoundAndTheLeanStretchedBeyondIt) {
    struct Case {
        int x, y;
        Vec2 want;
    } cases[] = {
        {0, 0, {0, 0}},
        {7000, 0, {0, 0}},      // inside the dead zone
        {5800, -5800, {0, 0}},  // inside it on the diagonal too (0.25 round the centre)
        {32767, 0, {1, 0}},
        {-32768, 0, {-1, 0}},
        {0, 32767, {0, 1}},  // y downward, as SDL reports it
        {16384, 0, {(0.5f - 0.25f) / 0.75f, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 v = InputFrame::StickLean(c.x, c.y);
        EXPECT_NEAR(v.x, c.want.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(v.y, c.want.y, 1e-3f) << c.x << "," << c.y;
    }
}

TEST(PadFrame, AStickHeldOverPressesOnceThenRepeatsByFrames) {
    InputFrame in;
    in.PadAdded(1);
    in.Take();
    std::vector<Input::State> frames;
    in.PadAxis(1, Axis::LeftX, 30000);
    for (int f = 0; f < 30; ++f) frames.push_back(in.Take());
    const int d = InputFrame::kStickRepeatDelay, e = InputFrame::kStickRepeatEvery;
    EXPECT_EQ(FramesPressing(frames, PadButton::StickRight),
              (std::vector<int>{0, d, d + e, d + 2 * e, d + 3 * e}));
    EXPECT_TRUE(frames.back().padHeld & (1u << unsigned(PadButton::StickRight)));
    // Turned to another side: a press at once; back to the middle and over again: a fresh press.
    frames.clear();
    in.PadAxis(1, Axis::LeftX, 0);
    in.PadAxis(1, Axis::LeftY, -30000);
    frames.push_back(in.Take());
    in.PadAxis(1, Axis::LeftY, 0);
    frames.push_back(in.Take());
    in.PadAxis(1, Axis::LeftY, -30000);
    frames.push_back(in.Take());
    frames.push_back(in.Take());
    EXPECT_EQ(FramesPressing(frames, PadButton::StickUp), (std::vector<int>{0, 2}));
    EXPECT_TRUE(FramesPressing(frames, PadButton::StickRight).empty());
    // A lean short of the press threshold walks but presses nothing.
    in.PadAxis(1, Axis::LeftY, -14000);
    const Input::State s = in.Take();
    EXPECT_TRUE(s.padPressed.empty());
    EXPECT_LT(s.leftStick.y, 0);
}

TEST(PadFrame, TheLastPadPluggedInPlaysAndItsLeavingIsHeard) {
    InputFrame in;
    in.PadAdded(1);
    in.PadButtonEvent(1, PadButton::B, true);  // pad 1 holds B throughout
    Input::State s = in.Take();
    EXPECT_TRUE(s.padConnected);
    EXPECT_TRUE(s.padAdded);
    in.PadAdded(2);
    in.PadButtonEvent(1, PadButton::A, true);  // not the pad being played
    s = in.Take();
    EXPECT_TRUE(s.padPressed.empty());
    EXPECT_EQ(s.padHeld, 0u);  // pad 2 holds nothing
    in.PadButtonEvent(2, PadButton::X, true);
    EXPECT_EQ(in.Take().padPressed, std::vector<PadButton>{PadButton::X});
    // Pad 1 going away unheard: it was not being played.
    in.PadRemoved(1);
    s = in.Take();
    EXPECT_FALSE(s.padRemoved);
    EXPECT_TRUE(s.padConnected);
    // Pad 2 goes: heard; nothing is left.
    in.PadRemoved(2);
    s = in.Take();
    EXPECT_TRUE(s.padRemoved);
    EXPECT_FALSE(s.padConnected);
    EXPECT_FALSE(s.padLeads);
    EXPECT_FALSE(in.Take().padRemoved);

    // With two plugged in, the earlier one plays again with its own buttons once the later goes.
    InputFrame two;
    two.PadAdded(1);
    two.PadButtonEvent(1, PadButton::B, true);
    two.PadAdded(2);
    two.PadButtonEvent(2, PadButton::A, true);
    two.Take();
    two.PadRemoved(2);
    s = two.Take();
    EXPECT_TRUE(s.padRemoved);
    EXPECT_TRUE(s.padConnected);
    EXPECT_EQ(s.padHeld, 1u << unsigned(PadButton::B));
}

TEST(PadFrame, TriggersPressPastHalfAndQuickPressesAreHeldForTheirFrame) {
    InputFrame in;
    in.PadAdded(1);
    in.Take();
    in.PadAxis(1, Axis::LeftTrigger, InputFrame::kTriggerPress - 100);
    EXPECT_TRUE(in.Take().padPressed.empty());
    in.PadAxis(1, Axis::LeftTrigger, 32767);
    Input::State s = in.Take();
    EXPECT_EQ(s.padPressed, std::vector<PadButton>{PadButton::LeftTrigger});
    EXPECT_TRUE(s.padHeld & (1u << unsigned(PadButton::LeftTrigger)));
    EXPECT_TRUE(in.Take().padPressed.empty());  // still pulled: no second press
    // A button pressed and let go between two frames: pressed and held in that frame, up after.
    in.PadButtonEvent(1, PadButton::A, true);
    in.PadButtonEvent(1, PadButton::A, false);
    s = in.Take();
    EXPECT_EQ(s.padPressed, std::vector<PadButton>{PadButton::A});
    EXPECT_TRUE(s.padHeld & (1u << unsigned(PadButton::A)));
    EXPECT_FALSE(in.Take().padHeld & (1u << unsigned(PadButton::A)));
}

TEST(PadFrame, ThePadOrTheArrowKeysLeadUntilThePointerIsPressed) {
    struct Case {
        const char* name;
        void (*events)(InputFrame&);
        bool leads;
    } cases[] = {
        {"nothing yet", [](InputFrame&) {}, false},
        {"a pad plugged in", [](InputFrame& in) { in.PadAdded(1); }, true},
        {"then the pointer pressed",
         [](InputFrame& in) {
             in.PadAdded(1), in.Down({5, 5});
         },
         false},
        {"then a pad button",
         [](InputFrame& in) {
             in.PadAdded(1), in.Down({5, 5}), in.Up(), in.PadButtonEvent(1, PadButton::Y, true);
         },
         true},
        {"an arrow key", [](InputFrame& in) { in.KeyDown(Key::Left); }, true},
        {"Enter", [](InputFrame& in) { in.KeyDown(Key::Enter); }, true},
        {"a shortcut key", [](InputFrame& in) { in.KeyDown(Key::I); }, false},
        {"a pointer only moved",
         [](InputFrame& in) {
             in.KeyDown(Key::Down), in.Move({9, 9});
         },
         true},
    };
    for (const Case& c : cases) {
        InputFrame in;
        c.events(in);
        EXPECT_EQ(in.Take().padLeads, c.leads) << c.name;
        EXPECT_EQ(in.Take().padLeads, c.leads) << c.name << ", a frame later";
    }
}

// SDL's own controller, plugged in, pressed and unplugged by script lines, read by the frame's poll.
TEST(PadFrame, TheScriptsVirtualControllerReachesTheFrameThroughSdl) {
    TestPlatform p;
    for (const char* line : {"1 pad attach", "2 pad a down", "3 pad a up", "4 pad axis leftx -32768",
                             "5 pad axis righttrigger 32767", "6 pad detach"})
        p->AddScriptLine(line);
    p->Frame();  // frame 0
    EXPECT_FALSE(Input::PadConnected());
    p->Frame();
    EXPECT_TRUE(Input::PadConnected());
    EXPECT_TRUE(Input::FrameState().padAdded);
    p->Frame();
    EXPECT_TRUE(Input::PadPressed(PadButton::A));
    EXPECT_TRUE(Input::PadHeld(PadButton::A));
    p->Frame();
    EXPECT_FALSE(Input::PadHeld(PadButton::A));
    p->Frame();
    EXPECT_NEAR(Input::PadStick().x, -1, 1e-3f);
    EXPECT_TRUE(Input::PadPressed(PadButton::StickLeft));
    p->Frame();
    EXPECT_TRUE(Input::PadPressed(PadButton::RightTrigger));
    p->Frame();
    EXPECT_FALSE(Input::PadConnected());
    EXPECT_TRUE(Input::FrameState().padRemoved);
}

// The keyboard's arrows and Enter, as SDL reports them to a window, lead like the pad.
TEST(PadFrame, ArrowsReturnAndTheKeypadsEnterAreTheirKeys) {
    TestPlatform p;
    const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
                                                {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
                                                {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}};
    for (auto [sym, key] : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
        p->Frame();
        EXPECT_EQ(Input::KeysPressed(), std::vector<Key>{key}) << SDL_GetKeyName(sym);
        EXPECT_TRUE(Input::FrameState().padLeads) << SDL_GetKeyName(sym);
    }
}

// A platform starts with no pad, whatever the one before it in the process had plugged in.
TEST(PadFrame, ANewPlatformStartsWithoutTheLastOnesPad) {
    {
        TestPlatform p;
        p->AddScriptLine("0 pad attach");
        p->Frame();
        ASSERT_TRUE(Input::PadConnected());
    }
    TestPlatform next;
    EXPECT_FALSE(Input::PadConnected());
    EXPECT_FALSE(Input::FrameState().padLeads);
    next->Frame();
    EXPECT_FALSE(Input::PadConnected());
}

TEST(PadFrame, PadLinesWithUnknownNamesOrValuesAreRefused) {
    TestPlatform p;  // SDL's names are looked up with SDL started
    for (const char* bad : {"3 pad", "3 pad jump down", "3 pad a", "3 pad a sideways", "3 pad axis leftx",
                            "3 pad axis wobble 5", "3 pad axis lefty 40000", "3 pad axis lefty -32769"}) {
        EXPECT_THROW(p->AddScriptLine(bad), std::invalid_argument) << bad;
    }
    for (const char* good :
         {"3 pad start down", "3 pad dpleft up", "3 pad axis lefttrigger 0", "3 pad detach"})
        EXPECT_NO_THROW(p->AddScriptLine(good)) << good;
}
}  // namespace

namespace {
// A live session's pad, recorded, plays back through the virtual pad as the same frames.
TEST(PadFrame, ARecordedPadSessionPlaysBackTheSameFrames) {
    using Events = void (*)(InputFrame&);
    const Events frames[] = {
        [](InputFrame&) {},
        [](InputFrame& in) { in.PadAdded(7); },
        [](InputFrame& in) { in.PadButtonEvent(7, PadButton::A, true); },
        [](InputFrame& in) { in.PadButtonEvent(7, PadButton::A, false), in.PadAxis(7, Axis::LeftX, 20000); },
        [](InputFrame& in) { in.PadAxis(7, Axis::LeftY, -25000); },
        [](InputFrame& in) {
            in.PadButtonEvent(7, PadButton::X, true), in.PadButtonEvent(7, PadButton::X, false);
        },
        [](InputFrame& in) { in.PadAxis(7, Axis::RightTrigger, 30000), in.PadAxis(7, Axis::LeftY, 0); },
        [](InputFrame& in) { in.PadAxis(7, Axis::RightTrigger, 0), in.PadAxis(7, Axis::LeftX, 3000); },
        [](InputFrame&) {},
        [](InputFrame& in) { in.PadRemoved(7); },
        [](InputFrame&) {},
    };
    InputFrame live;
    std::vector<Input::State> played;
    const std::string path = testing::TempDir() + "recorded-pad.txt";
    {
        InputRecorder rec(path);
        ASSERT_TRUE(rec.Ok());
        for (size_t f = 0; f < std::size(frames); ++f) {
            frames[f](live);
            played.push_back(live.Take());
            rec.Frame(static_cast<int>(f), played.back());
        }
    }
    TestPlatform p;
    InputScript check;
    std::string err;
    ASSERT_TRUE(check.LoadFile(path, &err)) << err;
    std::ifstream lines(path);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] != '#') p->AddScriptLine(line);
    for (size_t f = 0; f < played.size(); ++f) {
        p->Frame();
        const Input::State& s = Input::FrameState();
        const Input::State& want = played[f];
        EXPECT_EQ(s.padConnected, want.padConnected) << "frame " << f;
        EXPECT_EQ(s.padPressed, want.padPressed) << "frame " << f;
        EXPECT_EQ(s.padHeld, want.padHeld) << "frame " << f;
        EXPECT_NEAR(s.leftStick.x, want.leftStick.x, 1e-3f) << "frame " << f;
        EXPECT_NEAR(s.leftStick.y, want.leftStick.y, 1e-3f) << "frame " << f;
    }
}
}  // namespace
