// Fingers as a phone delivers them, through SDL's queue and the display's poll, as the frames the game
// sees: the first finger is the pointer, a second one changes nothing, the mouse events SDL makes of
// a touch are not a second tap, and a finger lifted anywhere ends the press.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/backend/Display.h"
#include "platform/backend/SystemEvents.h"
#include "support/TestPlatform.h"

namespace {
using namespace SystemEvents;

struct Seen {
    bool held, pressed, released, down;
    Vec2 position;
};

// 1280 x 720: a finger at (0.5, 0.25) is at (640, 180).
TEST(Touch, FingersDriveTheOnePointer) {
    struct Case {
        const char* name;
        std::vector<std::function<void()>> frames;  // the events queued before each frame
        std::vector<Seen> seen;                     // what each frame's input then says
    };
    const Case cases[] = {
        {"a tap within one frame",
         {[] {
              FingerDown(0, {0.5f, 0.25f}), FingerUp(0, {0.5f, 0.25f});
          },
          [] {}},
         {{true, true, true, false, {640, 180}}, {false, false, false, false, {640, 180}}}},
        {"a press, a drag and the lift",
         {[] {
              FingerDown(0, {0.5f, 0.25f});
          },
          [] {
              FingerMove(0, {0.25f, 0.5f});
          },
          [] {
              FingerUp(0, {0.25f, 0.5f});
          }},
         {{true, true, false, true, {640, 180}},
          {true, false, false, true, {320, 360}},
          {false, false, true, false, {320, 360}}}},
        {"the mouse copy of a tap, in its frame and the next, is no second tap",
         {[] {
              FingerDown(0, {0.5f, 0.25f}), TouchMouseDown({640, 180});
              FingerUp(0, {0.5f, 0.25f});
          },
          [] {
              TouchMouseUp({640, 180}), TouchMouseDown({640, 180}), TouchMouseUp({640, 180});
          },
          [] {}},
         {{true, true, true, false, {640, 180}},
          {false, false, false, false, {640, 180}},
          {false, false, false, false, {640, 180}}}},
        {"the finger copy of a click, in its frame and the next, is no second click",
         {[] {
              PointerDown({640, 180}), MouseFingerDown({0.5f, 0.25f});
              PointerUp({640, 180});
          },
          [] {
              MouseFingerUp({0.5f, 0.25f}), MouseFingerDown({0.5f, 0.25f}), MouseFingerUp({0.5f, 0.25f});
          },
          [] {}},
         {{true, true, true, false, {640, 180}},
          {false, false, false, false, {640, 180}},
          {false, false, false, false, {640, 180}}}},
        {"a second finger neither moves the pointer nor taps, even after the first lifts",
         {[] {
              FingerDown(0, {0.5f, 0.25f});
          },
          [] {
              FingerDown(1, {0.1f, 0.1f}), FingerMove(1, {0.2f, 0.2f}), FingerUp(1, {0.2f, 0.2f});
          },
          [] {
              FingerDown(1, {0.1f, 0.1f});
          },
          [] {
              FingerUp(0, {0.5f, 0.25f});
          },
          [] {
              FingerMove(1, {0.9f, 0.9f}), FingerUp(1, {0.9f, 0.9f});
          }},
         {{true, true, false, true, {640, 180}},
          {true, false, false, true, {640, 180}},
          {true, false, false, true, {640, 180}},
          {false, false, true, false, {640, 180}},
          {false, false, false, false, {640, 180}}}},
        {"a finger lifted outside the window ends the press at the edge",
         {[] {
              FingerDown(0, {0.5f, 0.25f});
          },
          [] {
              FingerMove(0, {1.4f, -0.3f});
          },
          [] {
              FingerUp(0, {1.6f, -0.5f});
          },
          [] {}},
         {{true, true, false, true, {640, 180}},
          {true, false, false, true, {1280, 0}},
          {false, false, true, false, {1280, 0}},
          {false, false, false, false, {1280, 0}}}},
        {"a new finger after the lift is the pointer again",
         {[] {
              FingerDown(3, {0.5f, 0.25f}), FingerUp(3, {0.5f, 0.25f});
          },
          [] {
              FingerDown(4, {0.25f, 0.5f});
          }},
         {{true, true, true, false, {640, 180}}, {true, true, false, true, {320, 360}}}},
    };
    for (const Case& c : cases) {
        TestPlatform p;
        ASSERT_EQ(c.frames.size(), c.seen.size()) << c.name;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            c.frames[f]();
            p->Frame();
            const Input::State& s = Input::FrameState();
            const Seen& w = c.seen[f];
            const std::string where = std::string(c.name) + ", frame " + std::to_string(f);
            EXPECT_EQ(s.held, w.held) << where;
            EXPECT_EQ(s.pressed, w.pressed) << where;
            EXPECT_EQ(s.released, w.released) << where;
            EXPECT_EQ(s.down, w.down) << where;
            EXPECT_EQ(s.position, w.position) << where;
        }
    }
}

// The script's finger lines go through the same queue: a second finger from the script is ignored.
TEST(Touch, ScriptedFingersArePushedAsTouchEvents) {
    TestPlatform p;
    for (const char* line : {"1 finger down 320 180", "2 finger2 down 900 600", "3 finger move 330 190",
                             "3 finger2 up", "4 finger up 340 200"})
        p->AddScriptLine(line);
    std::vector<Input::State> seen;
    for (int f = 0; f < 6; ++f) {
        p->Frame();
        seen.push_back(Input::FrameState());
    }
    // Logical to normalised and back: equal but for the float rounding.
    const auto at = [&](size_t f) {
        return std::to_string(std::lround(seen[f].position.x)) + "," +
               std::to_string(std::lround(seen[f].position.y));
    };
    EXPECT_FALSE(seen[0].held);
    EXPECT_TRUE(seen[1].pressed);
    EXPECT_EQ(at(1), "320,180");
    EXPECT_FALSE(seen[2].pressed);
    EXPECT_EQ(at(2), "320,180");
    EXPECT_EQ(at(3), "330,190");
    EXPECT_TRUE(seen[3].down);
    EXPECT_TRUE(seen[4].released);
    EXPECT_EQ(at(4), "340,200");
    EXPECT_FALSE(seen[5].held);
}

// The Android back key arrives as Escape, pressed once (its release is no second press).
TEST(Touch, TheBackKeyIsEscape) {
    TestPlatform p;
    p->AddScriptLine("1 back");
    p->Frame();
    EXPECT_TRUE(Input::KeysPressed().empty());
    p->Frame();
    EXPECT_EQ(Input::KeysPressed(), std::vector<Key>{Key::Escape});
    p->Frame();
    EXPECT_TRUE(Input::KeysPressed().empty());
}

// A window whose shape the picture does not fill: square, while the picture is at most 4:3. SDL puts
// the picture between two bands; a finger is placed on the picture, a finger on a band at its edge.
TEST(Touch, AFingerInALetterboxedWindowLandsOnThePicture) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        std::unique_ptr<Display> d = MakeWindowDisplay(1000, 1000, "software");
        ASSERT_EQ(Screen::Width(), 960);  // 720 high at 4:3, scaled to 1000 x 750 between bands of 125
        ASSERT_EQ(Screen::Height(), 720);
        struct Case {
            Vec2 window;  // normalised, as the system reports the finger
            Vec2 logical;
        };
        const Case cases[] = {
            {{0.5f, 0.5f}, {480, 360}},
            {{0.25f, (125 + 0.25f * 750) / 1000}, {240, 180}},
            {{0.75f, 0.05f}, {720, 0}},  // on the top band
            {{0.1f, 0.95f}, {96, 720}},  // on the bottom band
        };
        for (const Case& c : cases) {
            InputFrame in;
            DisplayEvents ev;
            SystemEvents::FingerDown(0, c.window);
            d->Poll(in, ev);
            const Input::State s = in.Take();
            EXPECT_TRUE(s.pressed);
            EXPECT_NEAR(s.position.x, c.logical.x, 0.5f) << c.window.x << "," << c.window.y;
            EXPECT_NEAR(s.position.y, c.logical.y, 0.5f) << c.window.x << "," << c.window.y;
            // A script's finger at that logical point is pushed where the system would report it.
            if (c.logical.y > 0 && c.logical.y < 720) {
                const Vec2 back = d->TouchPoint(c.logical);
                EXPECT_NEAR(back.x, c.window.x, 0.002f);
                EXPECT_NEAR(back.y, c.window.y, 0.002f);
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace
