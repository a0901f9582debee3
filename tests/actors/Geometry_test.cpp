/*
 * Checks the board's arithmetic and the drawing rules built on it: points to cells and back,
 * movement split along the two board axes, then facing, depth and corpse fade. Each function is
 * called with plain values and no scene is built.
 */
#include <gtest/gtest.h>

#include "actors/ActorLook.h"
#include "world/StageGrid.h"

using StageGrid::Cell;

// A half goes to its even neighbour, so 0.5 gives 0 and 2.5 gives 2, where std::round would give 1
// and 3.
TEST(Geometry, NearestRoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2}, {-0.5f, 0},
                                           {-1.5f, -2}, {0.49f, 0}, {0.51f, 1}};
    for (auto [v, want] : cases) EXPECT_EQ(StageGrid::Nearest(v), want) << v;
}

TEST(Geometry, CellOfPointsOnCellBorders) {
    EXPECT_EQ(StageGrid::CellOf({0.64f, 0.24f, 0}), (Cell{1, 0}));
    EXPECT_EQ(StageGrid::CellOf({0.32f, 0.24f, 0}), (Cell{0, 0}));
    // Every cell centre is found again.
    for (int i = -3; i < 6; ++i)
        for (int j = -3; j < 6; ++j)
            EXPECT_EQ(StageGrid::CellOf(StageGrid::CellPoint(static_cast<float>(i), static_cast<float>(j))),
                      (Cell{i, j}));
}

TEST(Geometry, HeroCellFollowsTheBoard) {
    // The board moved so that cell (7, 3) lies under the hero.
    const Vec3 board = StageGrid::CellPoint(7, 3) * -1.f;
    // The hero stays at the origin and the board slides under it, hence the negated cell centre.
    EXPECT_EQ(StageGrid::HeroCell(board), (Cell{7, 3}));
}

TEST(Geometry, ProjectionOnTheAxes) {
    const Vec3 onNormal = StageGrid::AxisA * 2.5f;
    const Vec3 p = StageGrid::Projection(onNormal, StageGrid::AxisA, StageGrid::AxisB);
    EXPECT_NEAR(p.x, onNormal.x, 1e-5);
    EXPECT_NEAR(p.y, onNormal.y, 1e-5);
    // The second argument is the axis kept and the third the one dropped, so a vector lying wholly
    // on AxisB leaves nothing.
    const Vec3 q = StageGrid::Projection(StageGrid::AxisB * 3.f, StageGrid::AxisA, StageGrid::AxisB);
    EXPECT_NEAR(q.x, 0, 1e-5);
    EXPECT_NEAR(q.y, 0, 1e-5);
    // Any vector is the sum of its two parts.
    const Vec3 v{1.1f, 0.3f, 0};
    const Vec3 a = StageGrid::Projection(v, StageGrid::AxisA, StageGrid::AxisB);
    const Vec3 b = StageGrid::Projection(v, StageGrid::AxisB, StageGrid::AxisA);
    EXPECT_NEAR(a.x + b.x, v.x, 1e-5);
    EXPECT_NEAR(a.y + b.y, v.y, 1e-5);
}

TEST(Geometry, StepClampsEachAxisToWhatRemains) {
    // 0.01 left in x but 1 in y: x lands exactly, y moves the full step.
    const Vec3 v{0.01f, 1, 0};
    const Vec3 raw = StageGrid::RawStep(v, v.Length(), 5);
    // The raw x is only about 0.0005, too small to overshoot, so 0.05 is put in by hand to make
    // the clamp cut it to 0.01.
    const Vec3 s = StageGrid::ClampStep({0.05f, raw.y, 0}, v);
    EXPECT_FLOAT_EQ(s.x, 0.01f);
    EXPECT_FLOAT_EQ(s.y, raw.y);
    EXPECT_NEAR(raw.Length(), 0.05f, 1e-6);
}

TEST(Geometry, FacingRules) {
    struct Case {
        Vec3 p;
        bool nw, mirrored;
    };
    // The sign of x means opposite things in the two views: mirrored goes with x > 0 when y is
    // above 0, and with x < 0 otherwise.
    const Case cases[] = {
        {{1, 1, 0}, false, true},  {{-1, 1, 0}, false, false}, {{1, -1, 0}, true, false},
        {{-1, -1, 0}, true, true}, {{1, 0, 0}, true, false},   {{-1, 0, 0}, true, true},  // level: NW
    };
    for (const Case& c : cases) {
        const auto f = ActorLook::FacingFor(c.p);
        EXPECT_EQ(f.nw, c.nw) << c.p.x << "," << c.p.y;
        EXPECT_EQ(f.mirrored, c.mirrored) << c.p.x << "," << c.p.y;
    }
}

TEST(Geometry, DepthOrderBands) {
    // Fifteen bands of 0.48 cover the height from h down to -h. Height 0 is 7.5 bands below the
    // top, in the eighth, so its order is 8; the bottom edge gets 30. The last argument is the
    // current order.
    const float h = 3.6f, band = 2 * h / 15;
    EXPECT_EQ(ActorLook::DepthOrder(h, h, 5), 1);
    EXPECT_EQ(ActorLook::DepthOrder(-h, h, 5), 30);
    EXPECT_EQ(ActorLook::DepthOrder(h - band / 2, h, 5), 1);
    EXPECT_EQ(ActorLook::DepthOrder(0, h, 5), 8);
    // Exactly on a border: the order does not change.
    EXPECT_EQ(ActorLook::DepthOrder(h - 3 * band, h, 17), 17);
}

TEST(Geometry, CorpseFade) {
    EXPECT_FLOAT_EQ(ActorLook::FadeAlpha(89), 1);
    EXPECT_FLOAT_EQ(ActorLook::FadeAlpha(90), 1);
    // Opaque up to 90, then 0.05 less per step: ten steps leave 0.5 and nineteen leave 0.05.
    EXPECT_NEAR(ActorLook::FadeAlpha(100), 0.5f, 1e-6);
    EXPECT_NEAR(ActorLook::FadeAlpha(109), 0.05f, 1e-6);
}
