#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Time.h"
#include "platform/backend/InputScript.h"
#include "support/TestPlatform.h"

// A tap is a press let go within its frame: held, pressed and released together, up the next frame.
TEST(InputScript, TapHoldsForOneFrameHoldKeepsAndKeysArriveOnTheirFrame) {
    InputScript s;
    std::string err;
    for (const char* line : {"# a comment", "", "2 tap 640 360", "5 hold 700 300", "6 hold 710 300",
                             "8 release", "8 key Escape", "9 key 3"})
        ASSERT_TRUE(s.AddLine(line, 1, &err)) << line << ": " << err;
    struct Want {
        bool held, pressed, released;
        float x;
    };
    const Want want[] = {{false, false, false, 0},   {false, false, false, 0},   {true, true, true, 640},
                         {false, false, false, 640}, {false, false, false, 640}, {true, true, false, 700},
                         {true, false, false, 710},  {true, false, false, 710},  {false, false, true, 710}};
    for (int f = 0; f < 9; ++f) {
        Input::State st = s.StateFor(f);
        EXPECT_EQ(st.held, want[f].held) << "frame " << f;
        EXPECT_EQ(st.pressed, want[f].pressed) << "frame " << f;
        EXPECT_EQ(st.released, want[f].released) << "frame " << f;
        EXPECT_FLOAT_EQ(st.position.x, want[f].x) << "frame " << f;
        EXPECT_EQ(st.keys.empty(), f != 8) << "frame " << f;
    }
    EXPECT_EQ(s.StateFor(9).keys, std::vector<Key>{Key::Num3});
}

TEST(InputScript, MalformedLinesSayWhatIsWrong) {
    InputScript s;
    for (const char* bad :
         {"x tap 1 2", "3 tap 1", "3 fly", "3 key Hyper", "-1 release", "3 finger", "3 finger down 5",
          "3 finger2 sideways 1 2", "3 resize 0 720", "3 resize 960", "3 background 0"}) {
        std::string err;
        EXPECT_FALSE(s.AddLine(bad, 7, &err)) << bad;
        EXPECT_NE(err.find("line 7"), std::string::npos) << err;
    }
}

TEST(InputScript, ARecordedSessionPlaysBackTheSameInput) {
    InputScript original;
    for (const char* line :
         {"1 tap 100 200", "4 hold 300 310", "5 hold 320 330", "7 release", "7 key I", "9 key Escape"})
        ASSERT_TRUE(original.AddLine(line, 1, nullptr));
    std::string path = testing::TempDir() + "recorded.txt";
    std::vector<Input::State> played;
    {
        InputRecorder rec(path);
        ASSERT_TRUE(rec.Ok());
        for (int f = 0; f < 12; ++f) {
            played.push_back(original.StateFor(f));
            rec.Frame(f, played.back());
        }
    }
    InputScript replay;
    std::string err;
    ASSERT_TRUE(replay.LoadFile(path, &err)) << err;
    for (int f = 0; f < 12; ++f) {
        Input::State s = replay.StateFor(f);
        EXPECT_EQ(s.held, played[f].held) << "frame " << f;
        EXPECT_EQ(s.keys, played[f].keys) << "frame " << f;
        if (s.held) {
            EXPECT_EQ(s.position, played[f].position) << "frame " << f;
        }
    }
}

TEST(InputScript, AFrameAskedAgainReplaysNothingTwice) {
    InputScript s;
    for (const char* line : {"3 tap 10 20", "3 key I", "3 background"})
        ASSERT_TRUE(s.AddLine(line, 1, nullptr));
    EXPECT_FALSE(s.StateFor(2).held);
    EXPECT_FALSE(s.TakeBackground());
    Input::State first = s.StateFor(3);
    EXPECT_TRUE(first.pressed);
    EXPECT_EQ(first.keys, std::vector<Key>{Key::I});
    EXPECT_TRUE(s.TakeBackground());
    EXPECT_FALSE(s.TakeBackground());
    // The loop idling in the background asks for the same frame again.
    Input::State again = s.StateFor(3);
    EXPECT_FALSE(again.held);
    EXPECT_FALSE(again.pressed);
    EXPECT_TRUE(again.keys.empty());
    EXPECT_FALSE(s.TakeBackground());
}

// Live pointer events, frame by frame, as a window gathers them: a quick click, a drag, a release
// and a press again inside one frame, a double click inside one frame; keys held over frames and a
// key pressed and let go within one. Recorded, they replay as the same frames.
TEST(InputScript, RecordedLiveEventsReplayFrameForFrame) {
    using Events = std::function<void(InputFrame&)>;
    const std::vector<Events> frames = {
        [](InputFrame&) {},
        [](InputFrame& in) {
            in.Down({100, 200}), in.Up(), in.Move({400, 400});
        },  // quick click
        [](InputFrame&) {},
        [](InputFrame& in) {
            in.Down({300, 310});
        },
        [](InputFrame& in) {
            in.Move({320, 330}), in.KeyDown(Key::I);
        },
        [](InputFrame& in) {
            in.Up(), in.Down({50, 60}), in.KeyDown(Key::Left);
        },  // up and down again
        [](InputFrame& in) {
            in.Up(), in.Down({70, 80}), in.Up();
        },
        [](InputFrame& in) {
            in.Down({90, 95}), in.Up(), in.Down({91, 96}), in.KeyUp(Key::I);
        },
        [](InputFrame& in) { in.Up(), in.KeyUp(Key::Left), in.KeyDown(Key::Up), in.KeyUp(Key::Up); },
        [](InputFrame& in) {
            in.Down({5, 6}), in.Up(), in.Down({7, 8}), in.Up();
        },  // double click
        [](InputFrame&) {},
    };
    InputFrame live;
    std::vector<Input::State> played;
    std::string path = testing::TempDir() + "recorded-live.txt";
    {
        InputRecorder rec(path);
        ASSERT_TRUE(rec.Ok());
        for (size_t f = 0; f < frames.size(); ++f) {
            frames[f](live);
            played.push_back(live.Take());
            rec.Frame(static_cast<int>(f), played.back());
        }
    }
    EXPECT_TRUE(played[1].held && played[1].pressed && played[1].released);
    EXPECT_EQ(played[1].position, (Vec2{100, 200}));
    EXPECT_FALSE(played[2].held || played[2].released);

    InputScript replay;
    std::string err;
    ASSERT_TRUE(replay.LoadFile(path, &err)) << err;
    for (size_t f = 0; f < frames.size(); ++f) {
        const Input::State s = replay.StateFor(static_cast<int>(f));
        const Input::State& want = played[f];
        EXPECT_EQ(s.held, want.held) << "frame " << f;
        EXPECT_EQ(s.pressed, want.pressed) << "frame " << f;
        EXPECT_EQ(s.released, want.released) << "frame " << f;
        EXPECT_EQ(s.down, want.down) << "frame " << f;
        EXPECT_EQ(s.keys, want.keys) << "frame " << f;
        EXPECT_EQ(s.keysHeld, want.keysHeld) << "frame " << f;
        if (want.held) {
            EXPECT_EQ(s.position, want.position) << "frame " << f;
        }
    }
    EXPECT_TRUE(played[6].keysHeld >> unsigned(Key::Left) & 1u);
    EXPECT_EQ(played[8].keysHeld, 0u);
}

// A device or a file given by mistake is refused with a message once past a script's size, not read
// without end.
TEST(InputScript, AnEndlessOrHugeFileIsRefusedWithItsSize) {
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.LoadFile("/dev/zero", &err));
    EXPECT_NE(err.find("/dev/zero is larger than a script may be (64 MB)"), std::string::npos) << err;
}

// "background N": the loop idles N turns without advancing the frames, then the app is back.
TEST(InputScript, ABackgroundWithTurnsComesBackToTheForeground) {
    TestPlatform p;
    p->AddScriptLine("2 background 3");
    std::vector<int> frames;
    for (int k = 0; k < 8; ++k) {
        p->Frame();
        frames.push_back(Time::FrameCount());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 2, 2, 3, 4, 5}));  // frame 2 idles three turns
}
