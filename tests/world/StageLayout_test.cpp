// Choosing the special cells, the matrix queries and the reading of the layout pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "StageTestSupport.h"
#include "platform/Random.h"
#include "world/LayoutSampler.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/StagePatterns.h"

namespace {
using stagetest::StageFixture;

// The order 3, 0, 2, 1 is passed by hand instead of coming from a shuffle, so the cells expected
// for pattern 2 are exact.
TEST(StageLayout, DungeonCellsTakeTheShuffledCorridorEnds) {
    auto c = StagePatterns::Choose(StageKind::TypeOf(1), false, 2, {3, 0, 2, 1});
    EXPECT_EQ(c.start, Vec2(31, 25));
    EXPECT_EQ(c.end, Vec2(7, 13));
    EXPECT_EQ(c.chest1, Vec2(31, 13));
    EXPECT_EQ(c.chest2, Vec2(31, 1));
}

TEST(StageLayout, BossCampAndQuestStagesHaveTheirOwnCells) {
    // The pattern number must not matter on a boss stage: all four give the same start and leave
    // exit and chests at (0, 0).
    for (int grille = 0; grille < 4; ++grille) {
        auto boss = StagePatterns::Choose(StageKind::TypeOf(9), true, grille, {2, 1, 0, 3});
        EXPECT_EQ(boss.start, Vec2(7, 1));
        EXPECT_EQ(boss.end, Vec2(0, 0));
        EXPECT_EQ(boss.chest1, Vec2(0, 0));
        EXPECT_EQ(boss.chest2, Vec2(0, 0));
    }
    auto camp = StagePatterns::Choose(StageKind::TypeOf(5), false, 1, {0, 1, 2, 3});
    EXPECT_EQ(camp.start, Vec2(3, 3));
    EXPECT_EQ(camp.end, Vec2(38, 32));
    EXPECT_EQ(camp.chest1, Vec2(2, 33));
    EXPECT_EQ(camp.chest2, Vec2(40, 5));
    // A quest dungeon has no exit: its candidate p1 is kept for the boss.
    auto quest = StagePatterns::Choose(StageKind::TypeOf(-1), false, 0, {1, 2, 3, 0});
    EXPECT_EQ(quest.start, Vec2(19, 1));
    EXPECT_EQ(quest.end, Vec2(0, 0));
    EXPECT_EQ(quest.questBoss, Vec2(19, 25));
    EXPECT_EQ(quest.chest1, Vec2(31, 1));
    EXPECT_EQ(quest.chest2, Vec2(7, 13));
}

// Compares the first draw after a one-element shuffle with the first draw after a fresh seeding.
// If the shuffle had used up a draw, the two would come from different places in the sequence.
TEST(StageLayout, ShuffleOfOneElementDrawsNothing) {
    Board::SeedShuffle(99);
    std::vector<int> one = {7};
    Board::Shuffle(one);
    int next = Board::ShuffleNext(1000);
    Board::SeedShuffle(99);
    EXPECT_EQ(Board::ShuffleNext(1000), next);
    EXPECT_EQ(one, std::vector<int>{7});
}

// Only repeatability is fixed here, not a particular order: the same seed must shuffle equal lists
// alike. Sorting the result then shows that no element was lost or doubled.
TEST(StageLayout, ShuffleIsAPermutationFromTheStageGenerator) {
    Board::SeedShuffle(5);
    std::vector<int> a = {0, 1, 2, 3};
    Board::Shuffle(a);
    Board::SeedShuffle(5);
    std::vector<int> b = {0, 1, 2, 3};
    Board::Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
}

// The halves tell this rule from rounding up: 0.5 goes to 0 and 2.5 to 2, where rounding up would
// give 1 and 3.
TEST(StageLayout, NearestRoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2},    {-0.5f, 0}, {-1.5f, -2},
                                           {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {3.0f, 3}};
    for (auto [v, n] : cases) EXPECT_EQ(StageGrid::Nearest(v), n) << v;
    // Nothing that is not a number reaches a matrix.
    EXPECT_LT(StageGrid::Nearest(std::numeric_limits<float>::quiet_NaN()), -1000);
    // Positive infinity must come out negative too. An index this low lies outside the matrix,
    // where GetMapValue answers 0.
    EXPECT_LT(StageGrid::Nearest(std::numeric_limits<float>::infinity()), -1000);
}

TEST(StageLayout, MatrixQueriesStayInsideTheMatrix) {
    StageFixture f;
    Board& s = *f.stage;
    s.SizeI = 3;
    s.SizeJ = 2;
    // Filled with ones, so that a 0 from a query can only mean "outside".
    s.Map = Nrbf::IntMatrix(3, 2, 1);
    EXPECT_EQ(s.GetMapValue(-1, 1), 0);
    EXPECT_EQ(s.GetMapValue(3, 0), 0);
    EXPECT_EQ(s.GetMapValue(0, 2), 0);
    EXPECT_EQ(s.GetMapValue(2, 1), 1);
    // Computed unchecked as i * SizeJ + j, this would be -2 + 5 = 3, an index within the six
    // cells. The sum below would reveal such a stray write, which need not crash.
    s.SetMapValue(-1, 5, 2);
    s.SetMapValue(3, 0, 2);
    s.SetMapValue(1, 1, 2);
    EXPECT_EQ(s.GetMapValue(1, 1), 2);
    int total = 0;
    for (int v : s.Map.Cells()) total += v;
    // Five cells still hold 1 and one holds 2, which makes 7.
    EXPECT_EQ(total, 7);  // one cell changed, nothing written outside
}

TEST(StageLayout, PointQueryRoundsHalvesToEvenAndFollowsTheBoard) {
    StageFixture f;
    Board& s = *f.stage;
    s.SizeI = 3;
    s.SizeJ = 3;
    s.Map = Nrbf::IntMatrix(3, 3, 0);
    // Three different values, so that each answer tells which cell was read.
    s.Map(1, 0) = 5;
    s.Map(0, 0) = 7;
    s.Map(2, 1) = 9;
    EXPECT_EQ(s.GetMapValue(Vec3{0.64f, 0.24f, 0}), 5);  // i = nearest(0.75), j = nearest(0.25)
    EXPECT_EQ(s.GetMapValue(Vec3{0.32f, 0.24f, 0}), 7);  // i = nearest(0.5) = 0
    // The board moved under the hero: world points are offset by its position.
    s.SetPlayerPos({2, 1});
    // With the hero on cell (2, 1), the world origin now reads that cell's 9.
    EXPECT_EQ(s.GetMapValue(Vec3{0, 0, 0}), 9);
    // CellOf is given no board, so the move leaves its answer alone: this is still cell (1, 0), as
    // in the first query.
    EXPECT_EQ(StageGrid::CellOf({0.64f, 0.24f, 0}), (StageGrid::Cell{1, 0}));
}

// A picture of four pixels in a world of its own, read by the sampler.
TEST(StageLayout, ColoursOutsideTheCodeAndTransparentPixelsAreVoid) {
    World world;
    auto img = std::make_shared<Image>(8, 1);
    // Pixels 0, 1 and 7 are the same green with alpha 1, 0 and 0.5, and only the opaque one counts
    // as floor.
    const Color pixels[8] = {{0, 1, 0, 1}, {0, 1, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 1},
                             {1, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 0, 0.5f}};
    for (int x = 0; x < 8; ++x) img->SetPixel(x, 0, pixels[x]);
    GameObject* obj = world.Create("Grid");
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = SpriteAsset::Create(img, {0, 0});
    LayoutSampler sampler({r});
    const LayoutCell want[8] = {LayoutCell::Floor,    LayoutCell::Void,    LayoutCell::Enemy,
                                LayoutCell::Column,   LayoutCell::Blocked, LayoutCell::Road,
                                LayoutCell::Building, LayoutCell::Void};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(ClassifyColor(sampler.GetColor(x, 0)), want[x]) << x;
    // Outside the picture: black.
    EXPECT_EQ(sampler.GetColor(8, 0), Color(0, 0, 0, 1));
    EXPECT_EQ(sampler.GetColor(-1, 0), Color(0, 0, 0, 1));
    // Moving the picture moves where it is read (100 pixels per unit).
    obj->localPosition = {0.02f, 0, 0};
    // An offset of 0.02 units is two pixels, so x = 2 now reads pixel 0, which is green. Unmoved,
    // it would read the yellow pixel 2, an enemy.
    EXPECT_EQ(ClassifyColor(Board::GetColor({r}, 2, 0)), LayoutCell::Floor);
}

// A stage built again from a picture whose pixels were let go reads the same cells without
// decoding it, and a picture changed since gives its new colours.
TEST(StageLayout, CellCentresOutliveThePicturesPixels) {
    World world;
    int decodes = 0;
    // 40 x 20 pixels, two cells: the left one floor, the right one a column; a red pixel off centre.
    auto img = Image::FromSource(40, 20, [&decodes] {
        ++decodes;
        std::vector<uint32_t> px(40 * 20, 0xFF00FF00u);  // opaque green (bytes r, g, b, a)
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) px[static_cast<size_t>(y) * 40 + x] = 0xFFFF0000u;  // blue
        px[3 * 40 + 3] = 0xFF0000FFu;                                                         // red
        return px;
    });
    GameObject* obj = world.Create("Grid");
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = SpriteAsset::Create(img, {0, 0});
    auto cells = [&] {
        LayoutSampler sampler({r});
        return std::make_pair(sampler.CellAt(0, 0), sampler.CellAt(1, 0));
    };
    const auto first = cells();
    EXPECT_EQ(first, std::make_pair(LayoutCell::Floor, LayoutCell::Column));
    EXPECT_EQ(decodes, 1);
    img->DropPixels();
    EXPECT_EQ(cells(), first);
    EXPECT_EQ(decodes, 1);
    EXPECT_FALSE(img->HasPixels());
    // A pixel that is no centre is still read from the picture (top row 3 is y 16 from the bottom).
    EXPECT_EQ(ClassifyColor(LayoutSampler({r}).GetColor(3, 16)), LayoutCell::Blocked);
    EXPECT_EQ(decodes, 2);
    // Moved by half a cell, the picture's centres are other pixels.
    obj->localPosition = {0.15f, 0, 0};
    EXPECT_EQ(cells(), std::make_pair(LayoutCell::Void, LayoutCell::Floor));
    obj->localPosition = {};
    img->SetPixel(10, 10, Color(1, 1, 1, 1));
    img->Apply();
    EXPECT_EQ(cells(), std::make_pair(LayoutCell::Road, LayoutCell::Column));
}

TEST(StageLayout, LayoutPicturesMeasureToTheirCells) {
    StageFixture f;
    Board& s = *f.stage;
    struct Case {
        int stage, sizeI, sizeJ;
    };
    // A dungeon board of nine pieces, the boss arena, a camp.
    for (Case c : {Case{1, 36, 36}, Case{4, 15, 20}, Case{5, 44, 37}}) {
        SCOPED_TRACE(c.stage);
        GlobalVars::CurrentStage = c.stage;
        s.SetType(StageKind::TypeOf(c.stage));
        s.SetBoss(StageKind::IsBossStage(c.stage));
        s.InitMatrix(2);
        ASSERT_EQ(s.GetGrids().size(), c.stage == 1 ? 9u : 1u);
        for (auto* r : s.GridRenderers()) ASSERT_NE(r->sprite, nullptr) << r->gameObject->name;
        s.MeasureMatrix();
        EXPECT_EQ(s.SizeI, c.sizeI);
        EXPECT_EQ(s.SizeJ, c.sizeJ);
        s.RemoveGrids();
    }
}

TEST(StageLayout, NinePiecesFollowThePatternRow) {
    StageFixture f;
    Board& s = *f.stage;
    s.SetType(0);
    s.SetBoss(false);
    s.InitMatrix(1);
    ASSERT_EQ(s.GetGrids().size(), 9u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            GameObject* g = s.GetGrids()[static_cast<size_t>(3 * x + y)].get();
            std::string name(StagePatterns::PieceName(1, 3 * x + y));
            EXPECT_EQ(g->name.rfind("Decors/Grilles/" + name + "000", 0), 0u) << g->name;
            EXPECT_FLOAT_EQ(g->localPosition.x, 2.4f * x);
            EXPECT_FLOAT_EQ(g->localPosition.y, 2.4f * y);
        }
    s.RemoveGrids();
}
}  // namespace
