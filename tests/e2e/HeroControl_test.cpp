// The hero driven by taps through the real game scene on a freshly built stage.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "GameRun.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"

TEST(HeroControl, TapOnOpenGroundWalksThere) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    StageGrid::Cell target;
    ASSERT_TRUE(g.FindOpenCell(3, target) || g.FindOpenCell(2, target));
    const Vec3 board = g.Stage().boardHolder->Position();
    g.TapWorld(g.CellWorld(target.i, target.j));
    g.Frames(90);
    EXPECT_EQ(g.HeroCell(), target);
    EXPECT_NE(g.Stage().boardHolder->Position(), board);
    EXPECT_EQ(g.Hero().Destination, Vec3{});
    EXPECT_TRUE(g.Hero().GetPlayed().rfind("Stop", 0) == 0) << g.Hero().GetPlayed();
}

TEST(HeroControl, AQuickClickBetweenTwoFramesWalksThere) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    StageGrid::Cell target;
    ASSERT_TRUE(g.FindOpenCell(3, target) || g.FindOpenCell(2, target));
    g.ClickWorld(g.CellWorld(target.i, target.j));
    g.Frames(1);
    EXPECT_NE(g.Hero().Destination, Vec3{});
    g.Frames(90);
    EXPECT_EQ(g.HeroCell(), target);
    EXPECT_EQ(g.Hero().Destination, Vec3{});
}

TEST(HeroControl, TapOnAWallCellLeavesHimStanding) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    const StageGrid::Cell h = g.HeroCell();
    bool found = false;
    Vec3 wall;
    for (int di = -3; di <= 3 && !found; ++di)
        for (int dj = -3; dj <= 3 && !found; ++dj)
            if (!g.Walkable(h.i + di, h.j + dj) && !g.Cast().GetCible(g.CellWorld(h.i + di, h.j + dj))) {
                wall = g.CellWorld(h.i + di, h.j + dj);
                found = true;
            }
    ASSERT_TRUE(found);
    g.TapWorld(wall);
    g.Frames(60);
    // He goes as far as the wall lets him and stands there.
    const Vec3 board = g.Stage().boardHolder->Position();
    g.Frames(10);
    EXPECT_EQ(g.Stage().boardHolder->Position(), board);
    EXPECT_EQ(g.Hero().Destination, Vec3{});
    EXPECT_TRUE(g.Walkable(g.HeroCell().i, g.HeroCell().j));
    EXPECT_TRUE(g.Hero().GetPlayed().rfind("Stop", 0) == 0) << g.Hero().GetPlayed();
}

TEST(HeroControl, WarriorWalksToATappedEnemyAndKillsIt) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;  // it waits: the hero has to walk
    Ref<EnemyManager> enemy = e;
    const Vec3 board = g.Stage().boardHolder->Position();
    const int killed = GlobalVars::Killed;
    g.TapWorld(e->GetBounds().center);
    g.Frames(2);
    EXPECT_EQ(g.Hero().Cible.get(), e);
    for (int k = 0; k < 60 && enemy && !enemy->IsDead(); ++k) g.Frames(10);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_NE(g.Stage().boardHolder->Position(), board);  // he walked to it
    EXPECT_LT((enemy->Position()).Length(), 0.6f);
    EXPECT_EQ(GlobalVars::Killed, killed + 1);
    EXPECT_GT(g.Hero().progress.Experience, 0);
    EXPECT_FALSE(g.Hero().Dead);
}

TEST(HeroControl, ArcherKillsFromWhereHeStands) {
    GameRun g("Archer", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    Ref<EnemyManager> enemy = e;
    e->traits.EnemySpeed = 0;  // hurt, it would come for him: it stays out of reach of a blade
    const Vec3 board = g.Stage().boardHolder->Position();
    g.TapWorld(e->GetBounds().center);
    for (int k = 0; k < 60 && enemy && !enemy->IsDead(); ++k) g.Frames(10);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(g.Stage().boardHolder->Position(), board);
    EXPECT_GT(enemy->Position().Length(), 1.f);
}

TEST(HeroControl, EnemiesLeftAloneFindAndHurtTheHero) {
    GameRun g("Wizard", 1);
    // A shooter hurts him from afar, where he does not answer: the one kept fights at close range.
    for (auto& x : g.Cast().EnemyList)
        if (x && x->traits.DistAttack > 1) World::Current().DestroyImmediate(x->gameObject);
    std::erase_if(g.Cast().EnemyList,
                  [](const Ref<EnemyManager>& x) { return !x || x->traits.DistAttack > 1; });
    Ref<EnemyManager> e = g.LoneEnemyAt(2);
    ASSERT_TRUE(e);
    e->traits.DistDetect = 3;
    const float life = g.Hero().vitals.Life;
    g.Frames(300);
    EXPECT_LT(g.Hero().vitals.Life, life);
    // He fights back on his own once hit.
    EXPECT_TRUE(!e || e->IsDead() || g.Hero().Cible.get() == e.get());
}

TEST(HeroControl, DeadHeroIsBackOnTheEntryAndTheDeadStayDead) {
    GameRun g("Warrior", 2);
    ASSERT_GE(g.LivingEnemies(), 2);
    EnemyManager* victim = g.NearestEnemy();
    Ref<EnemyManager> ref = victim;
    victim->Touched(1e6f, DamageKind::Plain, 0, 0, 0, 0);
    ASSERT_TRUE(victim->IsDead());
    const int living = g.LivingEnemies();
    // Somewhere else on the board, then killed.
    StageGrid::Cell away = g.HeroCell();
    const Vec2 start = g.Stage().cells.StartPos;
    for (int d = 3; d < 12; ++d)
        if (g.Walkable(static_cast<int>(start.x) + d, static_cast<int>(start.y))) {
            away = {static_cast<int>(start.x) + d, static_cast<int>(start.y)};
            break;
        }
    g.Stage().SetPlayerPos({static_cast<float>(away.i), static_cast<float>(away.j)});
    g.Frames(1);
    g.Hero().Freeze(1e6f, 1);
    ASSERT_TRUE(g.Hero().Dead);
    g.Frames(59);
    EXPECT_TRUE(g.Hero().Dead);
    g.Frames(2);
    EXPECT_FALSE(g.Hero().Dead);
    EXPECT_EQ(g.HeroCell(), (StageGrid::Cell{static_cast<int>(start.x), static_cast<int>(start.y)}));
    EXPECT_FLOAT_EQ(g.Hero().vitals.Life, g.Hero().vitals.MaxLife);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->IsDead());
    EXPECT_GE(g.LivingEnemies(), living);
}

TEST(HeroControl, KillingTheBossOpensTheExitPortal) {
    GameRun g("Warrior", 4);
    ASSERT_TRUE(g.Stage().IsBoss());
    EnemyManager* boss = nullptr;
    for (auto& e : g.Cast().EnemyList)
        if (e && e->IsBoss()) boss = e.get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Name(), "BeetleQueen");
    EXPECT_FALSE(g.Stage().landmarks.EndStage);
    const size_t listed = g.Cast().EnemyList.size();
    boss->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(g.Stage().landmarks.EndStage);
    EXPECT_EQ(g.Stage().cells.EndPos, (Vec2{7, 8}));
    EXPECT_EQ(GlobalVars::Boss, 1);
    // Corpses stay on boss stages.
    g.Frames(150);
    EXPECT_EQ(g.Cast().EnemyList.size(), listed);
    EXPECT_TRUE(boss->IsAlive());
}

TEST(HeroControl, ATapOnAnActorLocksInputForNineFrames) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;
    e->traits.EnemySpeed = 0;
    StageGrid::Cell open;
    ASSERT_TRUE(g.FindOpenCell(1, open));
    g.TapWorld(e->GetBounds().center);
    g.Frames(1);
    ASSERT_EQ(g.Hero().Cible.get(), e);
    // Taps on open ground during the next nine frames go nowhere.
    for (int k = 0; k < 9; ++k) {
        g.TapWorld(g.CellWorld(open.i, open.j));
        g.Frames(1);
        EXPECT_EQ(g.Hero().Cible.get(), e) << k;
    }
    g.TapWorld(g.CellWorld(open.i, open.j));
    g.Frames(1);
    EXPECT_EQ(g.Hero().Cible.get(), nullptr);
}

TEST(HeroControl, SteppingOnTheExitAndAnsweringYesLeadsToTheNextStage) {
    GameRun g("Archer", 1);
    g.ClearEnemies();
    const Vec2 end = g.Stage().cells.EndPos;
    ASSERT_FALSE(end.x == 0 && end.y == 0);
    // From a cell beside the exit (the portal latch opens off the portal cells), onto it.
    bool placed = false;
    for (auto [di, dj] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}})
        if (!placed && g.Walkable(static_cast<int>(end.x) + di, static_cast<int>(end.y) + dj)) {
            g.Stage().SetPlayerPos({end.x + static_cast<float>(di), end.y + static_cast<float>(dj)});
            placed = true;
        }
    ASSERT_TRUE(placed);
    g.Frames(2);
    EXPECT_FALSE(g.Hero().InPortal);
    g.Stage().SetPlayerPos(end);
    g.Frames(1);
    EXPECT_TRUE(g.Hero().InPortal);
    // The HUD asks first; "Yes" goes on.
    ASSERT_TRUE(PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextLevelOpen());
    const Rect yes = PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextStage().YesBtn()->Area();
    g.TapScreen({yes.x + yes.width / 2, yes.y + yes.height / 2});
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 2);
    EXPECT_GE(GlobalVars::MaxStage, 2);
    EXPECT_EQ(GlobalVars::Pause, 0);
    EXPECT_TRUE(std::filesystem::exists(g.Platform().DataDir() / "0_Stage_1.dat"));
    EXPECT_EQ(g.HeroCell(), (StageGrid::Cell{static_cast<int>(g.Stage().cells.StartPos.x),
                                             static_cast<int>(g.Stage().cells.StartPos.y)}));
}
