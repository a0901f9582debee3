// The backend's per-frame pointer: what the game sees of the events that arrived between two polls.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Input.h"
#include "platform/backend/InputFrame.h"
#include "platform/backend/SystemEvents.h"
#include "support/TestPlatform.h"

namespace {
struct Want {
    bool held, pressed, released, down;
    Vec2 position;
};

void Expect(const Input::State& s, const Want& w, const std::string& where) {
    EXPECT_EQ(s.held, w.held) << where;
    EXPECT_EQ(s.pressed, w.pressed) << where;
    EXPECT_EQ(s.released, w.released) << where;
    EXPECT_EQ(s.down, w.down) << where;
    EXPECT_EQ(s.position, w.position) << where;
}

TEST(InputFrame, EventsBetweenTwoPollsMakeOneFrame) {
    struct Case {
        const char* name;
        bool startDown;  // pressed at (1, 1) in an earlier frame
        std::function<void(InputFrame&)> events;
        Want frame, next;
    };
    const Case cases[] = {
        {"quick click, the mouse moving on after it",
         false,
         [](InputFrame& in) {
             in.Down({10, 20}), in.Up(), in.Move({90, 90});
         },
         {true, true, true, false, {10, 20}},
         {false, false, false, false, {90, 90}}},
        {"press and drag",
         false,
         [](InputFrame& in) {
             in.Down({10, 20}), in.Move({30, 40});
         },
         {true, true, false, true, {30, 40}},
         {true, false, false, true, {30, 40}}},
        {"release",
         true,
         [](InputFrame& in) { in.Up(); },
         {false, false, true, false, {1, 1}},
         {false, false, false, false, {1, 1}}},
        {"release and press again",
         true,
         [](InputFrame& in) {
             in.Up(), in.Down({50, 60});
         },
         {true, true, true, true, {50, 60}},
         {true, false, false, true, {50, 60}}},
        {"double click: the last press counts",
         false,
         [](InputFrame& in) {
             in.Down({5, 6}), in.Up(), in.Down({7, 8}), in.Up();
         },
         {true, true, true, false, {7, 8}},
         {false, false, false, false, {7, 8}}},
        {"a second press without a release only moves",
         true,
         [](InputFrame& in) {
             in.Down({3, 4});
         },
         {true, false, false, true, {3, 4}},
         {true, false, false, true, {3, 4}}},
    };
    for (const Case& c : cases) {
        InputFrame in;
        if (c.startDown) {
            in.Down({1, 1});
            in.Take();
        }
        c.events(in);
        Expect(in.Take(), c.frame, std::string(c.name) + ": its frame");
        Expect(in.Take(), c.next, std::string(c.name) + ": the next frame");
    }
}

TEST(InputFrame, KeysBelongToTheFrameTheyArriveIn) {
    InputFrame in;
    in.KeyDown(Key::Escape);
    in.KeyDown(Key::Num2);
    EXPECT_EQ(in.Take().keys, (std::vector<Key>{Key::Escape, Key::Num2}));
    EXPECT_TRUE(in.Take().keys.empty());
}

// Real SDL events on the queue a display polls: a press and its release queued before one frame.
TEST(InputFrame, AQuickClickOnTheEventQueueIsHeldForItsFrame) {
    TestPlatform p;
    SystemEvents::PointerDown({640, 360});
    SystemEvents::PointerUp({641, 362});
    p->Frame();
    const Input::State& s = Input::FrameState();
    EXPECT_TRUE(s.held);
    EXPECT_TRUE(s.pressed);
    EXPECT_TRUE(s.released);
    EXPECT_EQ(s.position, (Vec2{640, 360}));
    p->Frame();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_FALSE(Input::PointerReleased());
}
}  // namespace
