// The stage build on small layouts drawn for each rule, and on the game's own camps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "world/BuildingManager.h"
#include "world/StageGrid.h"

namespace {
using stagetest::StageFixture;

constexpr int kBossStage = 4;  // one layout picture, dungeon wall rules
constexpr int kMeadowCamp = 5;

// A layout drawn cell by cell: void everywhere, then the cells set.
struct Canvas {
    int w, h;
    std::vector<std::string> rows;
    Canvas(int w_, int h_, char fill = '.')
        : w(w_), h(h_), rows(static_cast<size_t>(h_), std::string(w_, fill)) {}
    Canvas& Set(int i, int j, char c) {
        rows[static_cast<size_t>(h - 1 - j)][static_cast<size_t>(i)] = c;
        return *this;
    }
    // A rectangle of cells, both corners included.
    Canvas& Fill(int i0, int j0, int i1, int j1, char c) {
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) Set(i, j, c);
        return *this;
    }
};

// The pieces of a kind standing on cell (i, j) with offset (dx, dy).
int PiecesAt(const StageFixture& f, const std::string& kind, int i, int j, float dx, float dy) {
    Vec3 at = StageGrid::CellPoint(i, j) + Vec3{dx, dy, 0};
    int n = 0;
    for (GameObject* o : f.PiecesNamed("Decors/Textures/" + kind + ";"))
        if (std::fabs(o->localPosition.x - at.x) < 1e-4f && std::fabs(o->localPosition.y - at.y) < 1e-4f) ++n;
    return n;
}

TEST(StageBuild, RoadTileFollowsItsRoadNeighbours) {
    StageFixture f;
    f.UseLayout("Decors/Grilles/GrilleBoss",
                Canvas(12, 12).Fill(1, 1, 10, 10, 'G').Set(4, 4, 'W').Set(5, 4, 'W').Set(8, 8, 'W').rows);
    f.Build(kBossStage);
    Board& s = *f.stage;
    EXPECT_EQ(PiecesAt(f, "Roads", 4, 4, 0, 0), 1);
    EXPECT_EQ(f.PiecesNamed("Decors/Textures/Roads;12").size(), 1u);  // only (i + 1, j) is road
    EXPECT_EQ(f.PiecesNamed("Decors/Textures/Roads;14").size(), 1u);  // only (i - 1, j)
    EXPECT_EQ(f.PiecesNamed("Decors/Textures/Roads;").size(), 2u);    // the lone road cell has none
    EXPECT_EQ(s.GetMapValue(8, 8), 2);                                // but stays walkable
    EXPECT_EQ(s.GetMapValue(4, 4), 2);
    // Road tiles lie on the floor; a road cell gets no floor tile of its own.
    for (GameObject* o : f.PiecesNamed("Decors/Textures/Roads;"))
        EXPECT_EQ(o->GetComponent<SpriteRenderer>()->sortingLayer, "Floors");
    EXPECT_EQ(PiecesAt(f, "Sol", 8, 8, 0, 0), 0);
}

TEST(StageBuild, RoadTileTable) {
    StageFixture f;
    Board& s = *f.stage;
    s.SizeI = s.SizeJ = 3;
    struct Case {
        bool a, b, c, e;
        int tile;
    };
    const Case cases[] = {{1, 0, 1, 0, 1},  {0, 1, 0, 1, 2},  {0, 0, 1, 1, 3},  {1, 0, 0, 1, 4},
                          {1, 1, 0, 0, 5},  {0, 1, 1, 0, 6},  {1, 0, 1, 1, 7},  {1, 1, 0, 1, 8},
                          {1, 1, 1, 0, 9},  {0, 1, 1, 1, 10}, {1, 1, 1, 1, 11}, {0, 0, 1, 0, 12},
                          {0, 0, 0, 1, 13}, {1, 0, 0, 0, 14}, {0, 1, 0, 0, 15}, {0, 0, 0, 0, 0}};
    for (const Case& k : cases) {
        s.Map = Nrbf::IntMatrix(3, 3, 1);
        s.Map(1, 1) = 2;
        if (k.a) s.Map(0, 1) = 2;
        if (k.b) s.Map(1, 0) = 2;
        if (k.c) s.Map(2, 1) = 2;
        if (k.e) s.Map(1, 2) = 2;
        EXPECT_EQ(s.RoadTile(1, 1), k.tile) << k.a << k.b << k.c << k.e;
    }
    // Outside the matrix is never road.
    s.Map = Nrbf::IntMatrix(3, 3, 2);
    EXPECT_EQ(s.RoadTile(0, 0), 3);  // A and B lie outside: only C and E
}

TEST(StageBuild, BottomWallBlocksOnlyWhenTheCellBelowIsNotFloor) {
    // (4, 4) with void on its lower left (3, 4) and lower right (4, 5); below it, (3, 5), is floor.
    Canvas open = Canvas(10, 10).Fill(1, 1, 8, 8, 'G').Set(3, 4, '.').Set(4, 5, '.');
    {
        StageFixture f;
        f.UseLayout("Decors/Grilles/GrilleBoss", open.rows);
        f.Build(kBossStage);
        EXPECT_EQ(PiecesAt(f, "MurBG", 4, 4, -0.32f, -0.24f), 0);
        EXPECT_EQ(PiecesAt(f, "MurBD", 4, 4, 0.32f, -0.24f), 0);
        EXPECT_EQ(f.stage->GetMapValue(4, 4), 1);
    }
    {
        StageFixture f;
        Canvas closed = open;
        closed.Set(3, 5, '.');  // void below too
        f.UseLayout("Decors/Grilles/GrilleBoss", closed.rows);
        f.Build(kBossStage);
        EXPECT_EQ(PiecesAt(f, "MurBG", 4, 4, -0.32f, -0.24f), 1);
        EXPECT_EQ(PiecesAt(f, "MurBD", 4, 4, 0.32f, -0.24f), 1);
        EXPECT_EQ(f.stage->GetMapValue(4, 4), 0);
        for (GameObject* o : f.PiecesNamed("Decors/Textures/MurB")) {
            auto* r = o->GetComponent<SpriteRenderer>();
            EXPECT_EQ(r->sortingLayer, "Roof");
            EXPECT_EQ(r->sortingOrder, 0);
        }
    }
}

TEST(StageBuild, TopWallsOnBothSidesBlockNothing) {
    StageFixture f;
    f.UseLayout("Decors/Grilles/GrilleBoss",
                Canvas(10, 10).Fill(1, 1, 8, 8, 'G').Set(4, 3, '.').Set(5, 4, '.').rows);
    f.Build(kBossStage);
    EXPECT_EQ(PiecesAt(f, "MurHG", 4, 4, -0.32f, 0.24f), 1);
    EXPECT_EQ(PiecesAt(f, "MurHD", 4, 4, 0.32f, 0.24f), 1);
    EXPECT_EQ(f.stage->GetMapValue(4, 4), 1);
    for (GameObject* o : f.PiecesNamed("Decors/Textures/MurH")) {
        auto* r = o->GetComponent<SpriteRenderer>();
        EXPECT_EQ(r->sortingLayer, "Walls");
        EXPECT_EQ(r->sortingOrder, 0);
        // Top walls draw 6 variants from their own range of the wall pictures.
        int index = std::stoi(o->name.substr(o->name.find(';') + 1));
        if (o->name.find("MurHG") != std::string::npos)
            EXPECT_TRUE(index >= 15 && index <= 20) << o->name;
        else
            EXPECT_TRUE(index >= 9 && index <= 14) << o->name;
    }
}

TEST(StageBuild, LoneRockGetsFourCornersAndBlocksTheUpperCells) {
    StageFixture f;
    f.UseLayout("Decors/Grilles/GrilleBoss", Canvas(10, 10).Fill(1, 1, 8, 8, 'G').Set(4, 4, '.').rows);
    f.Build(kBossStage);
    for (const char* kind : {"CoinHD", "CoinBD"}) EXPECT_EQ(PiecesAt(f, kind, 4, 4, 0.64f, 0), 1) << kind;
    for (const char* kind : {"CoinHG", "CoinBG"}) EXPECT_EQ(PiecesAt(f, kind, 4, 4, -0.64f, 0), 1) << kind;
    EXPECT_EQ(f.stage->GetMapValue(5, 4), 0);  // (i + 1, j)
    EXPECT_EQ(f.stage->GetMapValue(4, 3), 0);  // (i, j - 1)
    EXPECT_EQ(f.stage->GetMapValue(4, 5), 1);
    EXPECT_EQ(f.stage->GetMapValue(3, 4), 1);
}

TEST(StageBuild, CampCellTakesOnlyItsFirstMatchingRule) {
    StageFixture f;
    // (4, 4): void lower left, left and upper left, and upper right as well.
    f.UseLayout("Decors/Grilles/BigGrille1", Canvas(10, 10)
                                                 .Fill(1, 1, 8, 8, 'G')
                                                 .Set(3, 4, '.')
                                                 .Set(3, 3, '.')
                                                 .Set(4, 3, '.')
                                                 .Set(5, 4, '.')
                                                 .rows);
    f.Build(kMeadowCamp);
    EXPECT_EQ(PiecesAt(f, "CoinG", 4, 4, -0.64f, 0), 1);
    for (const char* kind : {"MurHG", "MurHD", "MurBG", "MurBD", "CoinD", "CoinH"})
        for (GameObject* o : f.PiecesNamed(std::string("Decors/Textures/") + kind + ";"))
            EXPECT_FALSE(StageGrid::CellOf(o->localPosition) == (StageGrid::Cell{4, 4})) << kind;
    EXPECT_EQ(f.stage->GetMapValue(4, 4), 0);
}

TEST(StageBuild, CampWallsLieFlatOnTheFloor) {
    StageFixture f;
    f.Build(kMeadowCamp);
    int walls = 0, corners = 0;
    for (GameObject* o : f.PiecesNamed("Decors/Textures/")) {
        auto* r = o->GetComponent<SpriteRenderer>();
        if (o->name.find("/Mur") != std::string::npos) {
            ++walls;
            EXPECT_EQ(r->sortingLayer, "Floors");
            EXPECT_EQ(r->sortingOrder, 1);
        } else if (o->name.find("/Coin") != std::string::npos) {
            ++corners;
            EXPECT_EQ(r->sortingLayer, "Floors");
            EXPECT_EQ(r->sortingOrder, 2);
        }
    }
    EXPECT_GT(walls, 20);
    EXPECT_GT(corners, 10);
}

TEST(StageBuild, MeadowCampExitBuildingFootprint) {
    StageFixture f;
    f.Build(kMeadowCamp);
    Board& s = *f.stage;
    ASSERT_EQ(s.cells.EndPos, Vec2(38, 32));
    for (int i = 36; i <= 40; ++i) {
        EXPECT_EQ(s.GetMapValue(i, 31), 0) << i;
        EXPECT_EQ(s.GetMapValue(i, 33), 0) << i;
    }
    EXPECT_EQ(s.GetMapValue(39, 32), 0);
    EXPECT_EQ(s.GetMapValue(40, 32), 0);
    // The way in, and the exit cell itself.
    EXPECT_NE(s.GetMapValue(36, 32), 0);
    EXPECT_NE(s.GetMapValue(37, 32), 0);
    EXPECT_NE(s.GetMapValue(38, 32), 0);
    ASSERT_TRUE(s.landmarks.EndStage);
    EXPECT_EQ(s.landmarks.EndStage->name, "Mausoleum");
    Vec3 at = StageGrid::CellPoint(38, 32);
    EXPECT_FLOAT_EQ(s.landmarks.EndStage->localPosition.x, at.x);
    EXPECT_FLOAT_EQ(s.landmarks.EndStage->localPosition.y, at.y);
    EXPECT_EQ(s.GetMMAlpha()(38, 32), 4);
}

TEST(StageBuild, CampActorsStandAroundTheEntry) {
    StageFixture f;
    f.Build(kMeadowCamp);
    Board& s = *f.stage;
    ASSERT_TRUE(s.townsfolk.Blacksmith && s.townsfolk.Healer && s.townsfolk.Soldat);
    auto near = [](Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; };
    EXPECT_TRUE(near(s.townsfolk.Blacksmith->localPosition, {6.72f, -0.24f, 0}));
    EXPECT_TRUE(near(s.townsfolk.Healer->localPosition, {4.80f, 0.72f, 0}));
    EXPECT_TRUE(near(s.townsfolk.Soldat->localPosition, {4.192f, -0.552f, 0}));
    EXPECT_TRUE(s.townsfolk.QuestBall);
    EXPECT_EQ(s.townsfolk.QuestBall->Parent(), s.townsfolk.Soldat.get());
    // The hero stands on the entry: the board moved so that its centre is at the origin.
    Vec3 entry = s.GetBoardHolder()->TransformPoint(StageGrid::CellPoint(3, 3));
    EXPECT_NEAR(entry.x, 0, 1e-4f);
    EXPECT_NEAR(entry.y, 0, 1e-4f);
    EXPECT_FALSE(s.landmarks.Background);  // camps have no backdrop
}

TEST(StageBuild, RedPortalOnlyPastTheSecondStageOfTheCycle) {
    StageFixture f;
    Board& s = *f.stage;
    const std::pair<int, bool> cases[] = {{0, false},  {1, false},  {2, true},  {19, true},
                                          {20, false}, {21, false}, {22, true}, {45, true}};
    for (auto [maxStage, portal] : cases) {
        GlobalVars::MaxStage = maxStage;
        s.SetType(4);
        s.SetBoss(false);
        s.cells.StartPos = {3, 3};
        s.cells.EndPos = {38, 32};
        s.PlaceEntryDecor(GlobalVars::MaxStage);
        EXPECT_EQ(static_cast<bool>(s.landmarks.RedPortal), portal) << maxStage;
        if (s.landmarks.RedPortal) {
            Vec3 at = StageGrid::CellPoint(6.f, 6.5f);
            EXPECT_FLOAT_EQ(s.landmarks.RedPortal->localPosition.x, at.x);
            EXPECT_FLOAT_EQ(s.landmarks.RedPortal->localPosition.y, at.y);
        }
        s.DeleteBoard({});
    }
}

TEST(StageBuild, BuildingBlocksItsSquareAndShowsBlack) {
    StageFixture f;
    f.UseLayout("Decors/Grilles/GrilleBoss", Canvas(10, 10).Fill(1, 1, 8, 8, 'G').Set(5, 5, 'C').rows);
    f.Build(kBossStage);
    Board& s = *f.stage;
    auto buildings = f.PiecesNamed("Decors/Textures/Buildings;");
    ASSERT_EQ(buildings.size(), 1u);
    auto* b = buildings[0]->GetComponent<BuildingManager>();
    ASSERT_NE(b, nullptr);
    const std::vector<std::array<int, 2>> square = {{5, 5}, {5, 4}, {4, 5}, {4, 4}};
    EXPECT_EQ(b->Position, square);
    for (auto c : square) {
        EXPECT_EQ(s.GetMapValue(c[0], c[1]), 0);
        EXPECT_EQ(s.GetMMAlpha()(c[0], c[1]), 5);
    }
    EXPECT_EQ(PiecesAt(f, "Sol", 5, 5, 0, 0), 1);  // a plain tile under it
}

TEST(StageBuild, StrayColoursBuildVoidAndAreReportedOnce) {
    StageFixture f;
    // An orange cell and a transparent green one inside the floor.
    Canvas c = Canvas(10, 10).Fill(1, 1, 8, 8, 'G').Set(4, 4, 'o').Set(6, 6, 't');
    f.UseLayout("Decors/Grilles/GrilleBoss", c.rows);
    f.Build(kBossStage);
    f.stage->DeleteBoard({});
    f.Build(kBossStage);
    EXPECT_EQ(f.stage->GetMapValue(4, 4), 0);
    EXPECT_EQ(f.stage->GetMapValue(6, 6), 0);
    EXPECT_EQ(PiecesAt(f, "Sol", 4, 4, 0, 0), 0);
    EXPECT_EQ(PiecesAt(f, "Sol", 6, 6, 0, 0), 0);
    std::string log = f.LogText();
    const std::string line = "layout picture Decors/Grilles/GrilleBoss has colours outside the layout code";
    size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos);
}

TEST(StageBuild, MissingPicturesBuildPiecesWithoutPicturesAndNoWalls) {
    Nrbf::IntMatrix withPictures;
    {
        StageFixture f(7);
        Board::SeedShuffle(3);
        f.Build(1);
        withPictures = f.stage->Map;
    }
    StageFixture f(7);
    Board& s = *f.stage;
    for (auto* table : {&s.images.Floors, &s.images.Columns, &s.images.Walls, &s.images.Corners,
                        &s.images.Roads, &s.images.Buildings})
        for (auto& row : *table) row.clear();
    Board::SeedShuffle(3);
    f.Build(1);
    auto tiles = f.PiecesNamed("Decors/Textures/Sol;");
    ASSERT_FALSE(tiles.empty());
    for (GameObject* t : tiles) EXPECT_EQ(t->GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_TRUE(f.PiecesNamed("Decors/Textures/Mur").empty());
    EXPECT_TRUE(f.PiecesNamed("Decors/Textures/Coin").empty());
    // Walls block their cells whether or not they can be drawn.
    EXPECT_EQ(s.Map, withPictures);
}
}  // namespace
