// The walk over open cells that takes the hero round a building to its door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "world/Board.h"
#include "world/WalkPath.h"

namespace {
// A board from rows of '#' (blocked) and '.' (open); row k is i = k, column l is j = l.
void Grid(Board& b, const std::vector<std::string>& rows) {
    b.SizeI = static_cast<int>(rows.size());
    b.SizeJ = static_cast<int>(rows[0].size());
    b.Map = Nrbf::IntMatrix(b.SizeI, b.SizeJ, 0);
    for (int i = 0; i < b.SizeI; ++i)
        for (int j = 0; j < b.SizeJ; ++j)
            b.Map(i, j) = rows[static_cast<size_t>(i)][static_cast<size_t>(j)] == '.';
}
}  // namespace

TEST(WalkPath, RoundAWallByItsTurnsOnly) {
    stagetest::StageFixture f;
    Board& b = *f.stage;
    Grid(b, {
                ".....",
                ".###.",
                ".#...",
                ".....",
            });
    // From (2, 2) under the wall to (0, 2) above it: round its open right end, the shorter way.
    const auto path = WalkPath::Find(b, {2, 2}, {0, 2});
    const std::vector<StageGrid::Cell> turns = {{2, 4}, {0, 4}, {0, 2}};
    EXPECT_EQ(path, turns);
    // Every leg is straight along one axis over open cells.
    StageGrid::Cell at{2, 2};
    for (const StageGrid::Cell& c : path) {
        ASSERT_TRUE(c.i == at.i || c.j == at.j);
        for (int i = std::min(at.i, c.i); i <= std::max(at.i, c.i); ++i)
            for (int j = std::min(at.j, c.j); j <= std::max(at.j, c.j); ++j)
                EXPECT_NE(b.GetMapValue(i, j), 0);
        at = c;
    }
}

TEST(WalkPath, NothingWhenThereOrUnreachable) {
    stagetest::StageFixture f;
    Board& b = *f.stage;
    Grid(b, {
                "..#..",
                "..#..",
                "..#..",
            });
    EXPECT_TRUE(WalkPath::Find(b, {1, 1}, {1, 1}).empty());
    EXPECT_TRUE(WalkPath::Find(b, {1, 1}, {1, 4}).empty());  // across the wall
    EXPECT_TRUE(WalkPath::Find(b, {1, 1}, {1, 2}).empty());  // onto the wall
    EXPECT_TRUE(WalkPath::Find(b, {1, 1}, {9, 9}).empty());  // off the board
    EXPECT_EQ(WalkPath::Find(b, {0, 0}, {2, 1}), (std::vector<StageGrid::Cell>{{2, 0}, {2, 1}}));
}
