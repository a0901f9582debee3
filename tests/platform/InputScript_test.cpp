#include <gtest/gtest.h>

#include "platform/backend/InputScript.h"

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
    const Want want[] = {{false, false, false, 0},  {false, false, false, 0},   {true, true, false, 640},
                         {false, false, true, 640}, {false, false, false, 640}, {true, true, false, 700},
                         {true, false, false, 710}, {true, false, false, 710},  {false, false, true, 710}};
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
    for (const char* bad : {"x tap 1 2", "3 tap 1", "3 fly", "3 key Hyper", "-1 release"}) {
        std::string err;
        EXPECT_FALSE(s.AddLine(bad, 7, &err)) << bad;
        EXPECT_NE(err.find("line 7"), std::string::npos) << err;
    }
}

TEST(InputScript, ARecordedSessionPlaysBackTheSameInput) {
    InputScript original;
    for (const char* line : {"1 tap 100 200", "4 hold 300 310", "5 hold 320 330", "7 release", "7 key I", "9 key Escape"})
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
