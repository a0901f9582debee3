// Projectiles flying over a real stage: what they touch, how often, and when they stop.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "actors/Arrow.h"
#include "actors/MagicBall.h"
#include "platform/Resources.h"

namespace {
// Three still, sturdy enemies in a row on the open line toward a cell three steps away.
struct Row {
    std::vector<Ref<EnemyManager>> enemies;
    Vec3 far;  // a point beyond the last one, on the same line
};
Row MakeRow(GameRun& g) {
    Row row;
    StageGrid::Cell c;
    if (!g.FindOpenCell(3, c)) return row;
    const Vec3 end = g.CellWorld(c.i, c.j);
    for (auto& e : g.Cast().EnemyList)
        if (e) World::Current().DestroyImmediate(e->gameObject);
    g.Cast().EnemyList.clear();
    const Vec3 board = g.Stage().boardHolder->Position();
    for (int k = 1; k <= 3; ++k) {
        GameObject* o = Resources::Instantiate("Enemies/Dungeon/Zombie", g.Stage().boardHolder,
                                               end * (static_cast<float>(k) / 3.2f) - board);
        g.Cast().Enlist(o);
        auto* e = o->GetComponent<EnemyManager>();
        e->Init(false);
        e->vitals.MaxLife = e->vitals.Life = 10000;
        e->traits.EnemySpeed = 0;
        e->traits.DistDetect = 0;
        g.Cast().EnemyList.emplace_back(e);
        row.enemies.emplace_back(e);
    }
    row.far = end * 3.f;
    return row;
}
int Hurt(const Row& row) {
    int n = 0;
    for (auto& e : row.enemies)
        if (e && e->vitals.Life < e->vitals.MaxLife) ++n;
    return n;
}
template <class T>
T* Launch(GameRun& g, const char* path) {
    GameObject* o = Resources::Instantiate(path, nullptr, {0, 0.1f, 0});
    o->SetParent(g.Stage().boardHolder, true);
    g.Cast().Enlist(o);
    return o->GetComponent<T>();
}
}  // namespace

TEST(Projectiles, PiercingArrowStrikesEachEnemyOnce) {
    GameRun g("Archer", 1);
    Row row = MakeRow(g);
    ASSERT_EQ(row.enemies.size(), 3u);
    g.Frames(1);
    Ref<Arrow> arrow = Launch<Arrow>(g, "Projectiles/Sprite/Arrow");
    arrow->Init(row.far, 4);
    g.Frames(60);
    EXPECT_EQ(Hurt(row), 3);
    // Once each: an arrow keeps the enemies it struck.
    if (arrow) {
        EXPECT_EQ(arrow->Enemies.size(), 3u);
    }
}

TEST(Projectiles, PlainArrowStopsAtTheFirstEnemy) {
    GameRun g("Archer", 1);
    Row row = MakeRow(g);
    ASSERT_EQ(row.enemies.size(), 3u);
    g.Frames(1);
    Ref<Arrow> arrow = Launch<Arrow>(g, "Projectiles/Sprite/Arrow");
    arrow->Init(row.far, 0);
    g.Frames(60);
    EXPECT_EQ(Hurt(row), 1);
    EXPECT_LT(row.enemies[0]->vitals.Life, row.enemies[0]->vitals.MaxLife);
    EXPECT_FALSE(arrow);
}

TEST(Projectiles, FireWaveBurnsEveryoneOnItsWayAFireBallOnlyTheFirst) {
    for (auto [type, hurt] : {std::pair{"FireWave", 3}, {"FireBall", 1}}) {
        GameRun g("Wizard", 1);
        Row row = MakeRow(g);
        ASSERT_EQ(row.enemies.size(), 3u);
        g.Frames(1);
        auto* ball = Launch<MagicBall>(g, (std::string("Projectiles/Sprite/") + type).c_str());
        ball->Init(row.far);
        g.Frames(90);
        EXPECT_EQ(Hurt(row), hurt) << type;
    }
}

TEST(Projectiles, EnemyArrowFromBeyondReachDoesNoHarmButIsSpent) {
    GameRun g("Warrior", 1);
    EnemyManager* shooter = g.LoneEnemyAt(3);
    ASSERT_NE(shooter, nullptr);
    shooter->traits.DistDetect = 0;
    shooter->traits.DistAttack = 0.5f;
    const float life = g.Hero().vitals.Life;
    GameObject* o = Resources::Instantiate("Projectiles/Enemies/Arrow", nullptr, {0.6f, 0.2f, 0});
    o->SetParent(g.Stage().boardHolder, true);
    g.Cast().Enlist(o);
    Ref<Arrow> arrow = o->GetComponent<Arrow>();
    arrow->InitEnemy({0, 0.2f, 0}, shooter);
    g.Frames(30);
    EXPECT_FALSE(arrow);
    EXPECT_FLOAT_EQ(g.Hero().vitals.Life, life);
}
