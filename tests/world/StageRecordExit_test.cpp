// A stage file's exit must lie on its board: the game builds the exit and marks the mini-map at that
// cell, and a file from elsewhere may put it anywhere a float reaches.
#include <gtest/gtest.h>

#include <cmath>

#include "world/Board.h"
#include "world/StageDatas.h"

namespace {
StageDatas SmallStage(float endI, float endJ) {
    StageDatas d;
    d.SizeI = 6;
    d.SizeJ = 5;
    d.Map = Nrbf::IntMatrix(6, 5, 1);
    d.Elements.emplace();
    d.Type = 1;
    d.StartPosX = 1;
    d.StartPosY = 2;
    d.EndPosX = endI;
    d.EndPosY = endJ;
    return d;
}
}  // namespace

TEST(StageRecordExit, AnExitOffTheBoardIsRefused) {
    struct Case {
        float i, j;
        const char* reason;
    };
    for (const Case& c :
         {Case{4, 3, ""}, Case{0, 0, ""}, Case{5, 4, ""}, Case{6, 3, "exit outside the board"},
          Case{4, -1, "exit outside the board"}, Case{5.59643e14f, 3, "exit outside the board"},
          Case{std::nanf(""), 3, "exit outside the board"}}) {
        SCOPED_TRACE(testing::Message() << c.i << ", " << c.j);
        EXPECT_EQ(Board::CheckRecord(SmallStage(c.i, c.j)), c.reason);
    }
}
