// Every stage the builder makes from the game's layout pictures can be played through: after the
// whole build, walls included, the hero can walk from the entry to the exit and to both guarded chests
// (and, in a quest dungeon, to its boss). Walking goes from a cell to a neighbour sharing an edge.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "platform/Random.h"

namespace {
using stagetest::StageFixture;

std::vector<char> Reachable(const Board& s, Vec2 from) {
    std::vector<char> seen(static_cast<size_t>(s.SizeI) * static_cast<size_t>(s.SizeJ), 0);
    auto index = [&](int i, int j) {
        return static_cast<size_t>(i) * static_cast<size_t>(s.SizeJ) + static_cast<size_t>(j);
    };
    std::deque<std::array<int, 2>> todo;
    const int i0 = static_cast<int>(from.x), j0 = static_cast<int>(from.y);
    if (s.GetMapValue(i0, j0) == 0) return seen;
    seen[index(i0, j0)] = 1;
    todo.push_back({i0, j0});
    while (!todo.empty()) {
        auto [i, j] = todo.front();
        todo.pop_front();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& d : steps) {
            int a = i + d[0], b = j + d[1];
            if (s.GetMapValue(a, b) == 0 || seen[index(a, b)]) continue;
            seen[index(a, b)] = 1;
            todo.push_back({a, b});
        }
    }
    return seen;
}

std::string Describe(const Board& s, uint64_t seed) {
    std::string out = "seed " + std::to_string(seed) + ", pattern " + std::to_string(s.GetGrilleNb()) + ":";
    for (const std::string& p : s.GetLayoutPictures()) out += " [" + p + "]";
    return out;
}

void CheckBoards(int stageNumber, bool questDungeon) {
    StageFixture f;
    Board& s = *f.stage;
    std::array<int, 4> perPattern{};
    std::set<std::string> pictures;
    int builds = 0;
    // Until every pattern was built many times and every piece variant appeared.
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        Random::Seed(seed);
        Board::SeedShuffle(seed * 7919);
        f.Build(stageNumber);
        ++builds;
        ++perPattern[static_cast<size_t>(s.GetGrilleNb())];
        pictures.insert(s.GetLayoutPictures().begin(), s.GetLayoutPictures().end());

        auto seen = Reachable(s, s.cells.StartPos);
        std::vector<std::pair<const char*, Vec2>> goals = {{"chest 1", s.cells.Chest1},
                                                           {"chest 2", s.cells.Chest2}};
        if (questDungeon)
            goals.push_back({"quest boss", s.cells.QuestBossPos});
        else
            goals.push_back({"exit", s.cells.EndPos});
        ASSERT_NE(s.GetMapValue(static_cast<int>(s.cells.StartPos.x), static_cast<int>(s.cells.StartPos.y)),
                  0)
            << "entry blocked, " << Describe(s, seed);
        for (auto& [what, cell] : goals) {
            const int i = static_cast<int>(cell.x), j = static_cast<int>(cell.y);
            ASSERT_TRUE(s.GetMapValue(i, j) != 0 && seen[static_cast<size_t>(i * s.SizeJ + j)])
                << what << " (" << i << ", " << j << ") out of reach of the entry (" << s.cells.StartPos.x
                << ", " << s.cells.StartPos.y << "), " << Describe(s, seed);
        }
        s.DeleteBoard({});
        bool enough = pictures.size() == 54;
        for (int n : perPattern) enough = enough && n >= 25;
        if (enough) break;
    }
    for (int p = 0; p < 4; ++p) EXPECT_GE(perPattern[static_cast<size_t>(p)], 25) << "pattern " << p;
    testing::Test::RecordProperty("builds", builds);
    // Each of the nine piece names of the pattern table in its six variants.
    EXPECT_EQ(pictures.size(), 54u);
}

TEST(StageWalkable, EveryDungeonBoardLeadsFromEntryToExitAndChests) {
    CheckBoards(1, false);
}

TEST(StageWalkable, EveryQuestDungeonLeadsToItsChestsAndBoss) {
    CheckBoards(-1, true);
}

TEST(StageWalkable, BossArenaAndCampsLeadToTheirCells) {
    StageFixture f;
    Board& s = *f.stage;
    f.Build(4);
    auto seen = Reachable(s, s.cells.StartPos);
    auto reach = [&](int i, int j) {
        return s.GetMapValue(i, j) != 0 && seen[static_cast<size_t>(i * s.SizeJ + j)];
    };
    EXPECT_TRUE(reach(7, 8));   // where the boss stands, and its exit portal later
    EXPECT_TRUE(reach(7, 10));  // where the hero is put back, two cells up from the exit
    s.DeleteBoard({});
    for (int camp : {0, 5, 10, 15}) {
        SCOPED_TRACE(camp);
        f.Build(camp);
        seen = Reachable(s, s.cells.StartPos);
        EXPECT_TRUE(reach(38, 32));  // the exit
        EXPECT_TRUE(reach(36, 32));  // back from the group's first dungeon
        EXPECT_TRUE(reach(2, 33));
        EXPECT_TRUE(reach(40, 5));
        s.DeleteBoard({});
    }
}
}  // namespace
