// Walking against walls, on a small hand-made stage matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ActorWorld.h"
#include "core/GameSounds.h"
#include "support/QuietDirector.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace {
// A board that was never built: only its matrix and holder are used. Cells with i >= wallI are
// walls. The hero, and the enemies made after it, stand on it.
struct FlatStage {
    ActorWorld& w;
    QuietDirector director;
    GameSounds sounds;
    std::unique_ptr<Board> owned;
    std::unique_ptr<StageActors> actors;
    Board* stage;
    FlatStage(ActorWorld& world, int wallI) : w(world) {
        owned = std::make_unique<Board>(w.world.Create("Stage"));
        stage = owned.get();
        actors = std::make_unique<StageActors>(*stage, director, sounds);
        actors->SetHero(w.hero);
        w.stage = actors.get();
        stage->SizeI = stage->SizeJ = 20;
        stage->Map = Nrbf::IntMatrix(20, 20, 1);
        for (int i = wallI; i < 20; ++i)
            for (int j = 0; j < 20; ++j) stage->Map(i, j) = 0;
        stage->boardHolder = w.world.Create("Board");
    }
    ~FlatStage() {
        w.stage = w.open.get();
        w.open->SetHero(w.hero);
    }
    FlatStage(const FlatStage&) = delete;
    FlatStage& operator=(const FlatStage&) = delete;
};
}  // namespace

TEST(Sliding, HeroSlidesAlongAWallInHisWay) {
    ActorWorld w;
    FlatStage s(w, 19);
    // A wall across the straight way from (5, 5) to (9, 7): cells i = 7, j from 3 to 8.
    for (int j = 3; j <= 8; ++j) s.stage->Map(7, j) = 0;
    s.stage->SetPlayerPos({5, 5});
    w.hero->Destination = StageGrid::CellPoint(4, 2);
    int slid = 0;
    for (int k = 0; k < 400; ++k) {
        const StageGrid::Cell before = StageGrid::HeroCell(s.stage->boardHolder->Position());
        const Vec3 board = s.stage->boardHolder->Position();
        w.hero->Move();
        const Vec3 step = board - s.stage->boardHolder->Position();
        // Against the wall he moves along it only: a step on the j axis (0.64, -0.48).
        if (before.i == 6 &&
            std::abs(step.x * StageGrid::kHalfHeight + step.y * StageGrid::kHalfWidth) < 1e-5f &&
            step.Length() > 0)
            ++slid;
        ASSERT_NE(s.stage->GetMapValue(StageGrid::HeroCell(s.stage->boardHolder->Position()).i,
                                       StageGrid::HeroCell(s.stage->boardHolder->Position()).j),
                  0);
    }
    EXPECT_GT(slid, 5);
    // The slide spends the part of the way along the wall; with only the part through it left, he
    // stops against it, level with his goal.
    EXPECT_EQ(StageGrid::HeroCell(s.stage->boardHolder->Position()), (StageGrid::Cell{6, 7}));
    EXPECT_EQ(w.hero->Destination, Vec3{});
}

TEST(Sliding, HeroStopsWhenTheDestinationIsAWall) {
    ActorWorld w;
    FlatStage s(w, 7);
    s.stage->SetPlayerPos({5, 5});
    w.hero->Destination = StageGrid::CellPoint(3, 0);  // cell (8, 5): inside the wall
    for (int k = 0; k < 200; ++k) w.hero->Move();
    EXPECT_EQ(w.hero->Destination, Vec3{});
    EXPECT_EQ(StageGrid::HeroCell(s.stage->boardHolder->Position()).i, 6);
    EXPECT_EQ(w.hero->GetAcceleration(), 0);
}

TEST(Sliding, HeroReachesFullSpeedAfterTenFrames) {
    ActorWorld w;
    FlatStage s(w, 19);
    s.stage->SetPlayerPos({5, 5});
    w.hero->Destination = {0, 5, 0};
    Vec3 before = s.stage->boardHolder->Position();
    for (int k = 1; k <= 12; ++k) {
        w.hero->Move();
        const Vec3 now = s.stage->boardHolder->Position();
        const float step = (now - before).Length();
        EXPECT_NEAR(step, 0.05f * std::min(1.f, 0.1f * static_cast<float>(k)), 1e-5) << k;
        before = now;
    }
}

TEST(Sliding, EnemySlidesTowardTheHeroAroundAWall) {
    ActorWorld w;
    FlatStage s(w, 19);
    // A wall of cells i = 4, j from 8 to 12, between the enemy at (2, 11) and the hero at (6, 7).
    for (int j = 8; j <= 12; ++j) s.stage->Map(4, j) = 0;
    s.stage->SetPlayerPos({6, 7});
    EnemyManager* e = w.Enemy("Zombie", {});
    e->gameObject->SetParent(s.stage->boardHolder, false);
    e->gameObject->localPosition = StageGrid::CellPoint(2, 11);
    e->traits.EnemySpeed = 5;
    const Vec3 hero{0, 0, 0};
    for (int k = 0; k < 400; ++k) e->Move(hero);
    const StageGrid::Cell c = StageGrid::CellOf(e->gameObject->localPosition);
    // Along the wall toward its open end, past it and on to the hero's side.
    EXPECT_GE(c.i, 5);
    EXPECT_LE(c.j, 8);
    EXPECT_LT((e->gameObject->Position() - hero).Length(), 0.5f);
}
