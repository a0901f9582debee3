/*
 * Exercises the process-wide game state in GlobalVars: its defaults, the pause count and the play
 * statistics. Panels and frames act on one shared number, Pause, which opening sets, closing
 * releases and the frame countdown brings to zero. The counting calls raise a figure for the
 * current slot and bring its overall total or record up to date, and starting a new slot clears
 * only the first kind. Since the state is static, a value written by one call is seen by all later
 * ones, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GlobalVars.h"

namespace {

// Resetting on both sides keeps the tests independent of their order and leaves the defaults for
// other suites that run in the same process.
class GlobalVarsTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalVars::Reset(); }
    void TearDown() override { GlobalVars::Reset(); }
};

// Every value written here differs from its default, so a field that Reset forgets shows up below.
// NbStage and Version are not written first; their checks only pin the default. A new field needs
// a line in both halves.
TEST_F(GlobalVarsTest, ResetRestoresEveryValueOfProcessStart) {
    GlobalVars::Language = "ru";
    GlobalVars::Pause = 7;
    GlobalVars::CurrentStage = 12;
    GlobalVars::MaxStage = 13;
    GlobalVars::Classe = HeroClass::Necro;
    GlobalVars::Load = true;
    GlobalVars::Slot = 2;
    GlobalVars::Effects = false;
    GlobalVars::Music = false;
    GlobalVars::Privacy = true;
    for (bool* flag :
         {&GlobalVars::Achiev1, &GlobalVars::Achiev2, &GlobalVars::Achiev3, &GlobalVars::Achiev4,
          &GlobalVars::Achiev5, &GlobalVars::Achiev6, &GlobalVars::Achiev7, &GlobalVars::Achiev8}) {
        *flag = true;
    }
    // The counters receive 1 to 14, so none of them is already zero when Reset runs.
    int value = 1;
    for (int* counter :
         {&GlobalVars::Killed, &GlobalVars::Boss, &GlobalVars::Dead, &GlobalVars::Objects,
          &GlobalVars::Chests, &GlobalVars::Experience, &GlobalVars::TotalKilled, &GlobalVars::TotalBoss,
          &GlobalVars::TotalDead, &GlobalVars::TotalObjects, &GlobalVars::TotalChests, &GlobalVars::TotalGold,
          &GlobalVars::ExpMax, &GlobalVars::SpriteLvlMax}) {
        *counter = value++;
    }

    GlobalVars::Reset();

    EXPECT_EQ(GlobalVars::NbStage, 4);
    EXPECT_EQ(GlobalVars::Language, "en");
    EXPECT_EQ(GlobalVars::Pause, 0);
    EXPECT_EQ(GlobalVars::CurrentStage, 0);
    EXPECT_EQ(GlobalVars::MaxStage, 0);
    EXPECT_EQ(GlobalVars::Classe, HeroClass::Archer);
    EXPECT_FALSE(GlobalVars::Load);
    EXPECT_EQ(GlobalVars::Slot, 0);
    EXPECT_TRUE(GlobalVars::Effects);
    EXPECT_TRUE(GlobalVars::Music);
    EXPECT_FALSE(GlobalVars::Privacy);
    EXPECT_EQ(GlobalVars::Version, "v3.0");
    for (bool flag : {GlobalVars::Achiev1, GlobalVars::Achiev2, GlobalVars::Achiev3, GlobalVars::Achiev4,
                      GlobalVars::Achiev5, GlobalVars::Achiev6, GlobalVars::Achiev7, GlobalVars::Achiev8}) {
        EXPECT_FALSE(flag);
    }
    for (int counter :
         {GlobalVars::Killed, GlobalVars::Boss, GlobalVars::Dead, GlobalVars::Objects, GlobalVars::Chests,
          GlobalVars::Experience, GlobalVars::TotalKilled, GlobalVars::TotalBoss, GlobalVars::TotalDead,
          GlobalVars::TotalObjects, GlobalVars::TotalChests, GlobalVars::TotalGold, GlobalVars::ExpMax,
          GlobalVars::SpriteLvlMax}) {
        EXPECT_EQ(counter, 0);
    }
}

// The single boss kill counts both as a kill and as a boss, so each total checked below stands at
// 1 after one call of each kind. The stage numbers belong to the slot and go back to 0 as well,
// while the experience and level records stay.
TEST_F(GlobalVarsTest, NewSlotClearsTheSlotCountersButKeepsTheTotals) {
    GlobalVars::MaxStage = 9;
    GlobalVars::CurrentStage = 8;
    GlobalVars::CountEnemyDeath(true);
    GlobalVars::CountHeroDeath();
    GlobalVars::CountPickUp();
    GlobalVars::CountChestOpened();
    GlobalVars::CountExperience(500, 4);

    GlobalVars::ResetSlotCounters();

    for (int counter : {GlobalVars::MaxStage, GlobalVars::CurrentStage, GlobalVars::Killed, GlobalVars::Boss,
                        GlobalVars::Dead, GlobalVars::Objects, GlobalVars::Chests, GlobalVars::Experience}) {
        EXPECT_EQ(counter, 0);
    }
    for (int total : {GlobalVars::TotalKilled, GlobalVars::TotalBoss, GlobalVars::TotalDead,
                      GlobalVars::TotalObjects, GlobalVars::TotalChests}) {
        EXPECT_EQ(total, 1);
    }
    EXPECT_EQ(GlobalVars::ExpMax, 500);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 4);
}

// An open panel holds Pause at 10, and CountDownPause answers false without touching it. Closing
// drops it to 9, and from there each frame takes one off and answers true, although IsPaused stays
// true until 0.
TEST_F(GlobalVarsTest, ClosedPanelFreezesTheWorldForNineMoreFrames) {
    GlobalVars::OpenPanel();
    EXPECT_EQ(GlobalVars::Pause, 10);
    // While the panel is open the stage manager's frame stops at once and the count stays.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(GlobalVars::CountDownPause());
    EXPECT_EQ(GlobalVars::Pause, 10);
    EXPECT_TRUE(GlobalVars::IsPaused());

    GlobalVars::ClosePanel();
    EXPECT_EQ(GlobalVars::Pause, 9);
    // IsPaused is asked before the count goes down, so it is checked for 9 down to 1, and the
    // ninth call reaches 0.
    for (int left = 8; left >= 0; --left) {
        EXPECT_TRUE(GlobalVars::IsPaused());
        EXPECT_TRUE(GlobalVars::CountDownPause());
        EXPECT_EQ(GlobalVars::Pause, left);
    }
    EXPECT_FALSE(GlobalVars::IsPaused());
    // At zero the countdown still answers true and stays at 0 instead of going below.
    EXPECT_TRUE(GlobalVars::CountDownPause());
    EXPECT_EQ(GlobalVars::Pause, 0);
}

// Closing and two frames bring the count from 10 to 9, 8 and 7. Opening again sets it back to 10
// and does not add to what was left, so the countdown is held once more.
TEST_F(GlobalVarsTest, OpeningAPanelDuringTheCountdownFreezesAgain) {
    GlobalVars::OpenPanel();
    GlobalVars::ClosePanel();
    GlobalVars::CountDownPause();
    GlobalVars::CountDownPause();
    EXPECT_EQ(GlobalVars::Pause, 7);
    GlobalVars::OpenPanel();
    EXPECT_EQ(GlobalVars::Pause, 10);
    EXPECT_FALSE(GlobalVars::CountDownPause());
}

// A close with no panel open must not take 0 down to -1. ClearPause goes from 10 straight to 0,
// without the countdown that follows a normal close.
TEST_F(GlobalVarsTest, StrayCloseAndTransitionsNeverLeaveANegativeCount) {
    GlobalVars::ClosePanel();
    EXPECT_EQ(GlobalVars::Pause, 0);
    GlobalVars::OpenPanel();
    GlobalVars::ClearPause();
    EXPECT_EQ(GlobalVars::Pause, 0);
    EXPECT_FALSE(GlobalVars::IsPaused());
}

// A boss is counted among the kills too, so two ordinary deaths and one boss give three kills and
// one boss.
TEST_F(GlobalVarsTest, EnemyDeathsCountKillsAndStageBosses) {
    GlobalVars::CountEnemyDeath(false);
    GlobalVars::CountEnemyDeath(false);
    GlobalVars::CountEnemyDeath(true);
    EXPECT_EQ(GlobalVars::Killed, 3);
    EXPECT_EQ(GlobalVars::TotalKilled, 3);
    EXPECT_EQ(GlobalVars::Boss, 1);
    EXPECT_EQ(GlobalVars::TotalBoss, 1);
}

// TotalBoss keeps the best slot's count: a boss kill in one slot never adds to another slot's record.
TEST_F(GlobalVarsTest, TotalBossIsTheLargestSlotCountNotASum) {
    struct Case {
        int Boss;
        int TotalBoss;
        int ExpectedTotal;
    };
    // The expected total is the larger of the old total and the slot's new count: 3 bosses become
    // 4, which leaves a total of 5 alone, while 9 become 10 and replace a total of 2.
    const Case cases[] = {{3, 5, 5}, {3, 3, 4}, {0, 0, 1}, {4, 4, 5}, {9, 2, 10}};
    for (const Case& c : cases) {
        GlobalVars::Boss = c.Boss;
        GlobalVars::TotalBoss = c.TotalBoss;
        GlobalVars::CountEnemyDeath(true);
        EXPECT_EQ(GlobalVars::Boss, c.Boss + 1);
        EXPECT_EQ(GlobalVars::TotalBoss, c.ExpectedTotal) << c.Boss << " bosses, total " << c.TotalBoss;
    }
    // An ordinary kill leaves both boss counts alone.
    GlobalVars::Boss = 3;
    // The total is put below the slot's count on purpose: an ordinary kill must not use the
    // occasion to raise it to 3.
    GlobalVars::TotalBoss = 2;
    GlobalVars::CountEnemyDeath(false);
    EXPECT_EQ(GlobalVars::Boss, 3);
    EXPECT_EQ(GlobalVars::TotalBoss, 2);
}

// These totals are true sums, unlike TotalBoss: starting from 10 deaths, one more gives 11
// although the slot has only 1. The hero's own death does not count as a kill.
TEST_F(GlobalVarsTest, DeathsPickUpsAndChestsCountInTheSlotAndInTheTotal) {
    GlobalVars::TotalDead = 10;
    GlobalVars::TotalObjects = 99;
    GlobalVars::TotalChests = 4;
    GlobalVars::CountHeroDeath();
    GlobalVars::CountPickUp();
    GlobalVars::CountChestOpened();
    GlobalVars::CountChestOpened();
    EXPECT_EQ(GlobalVars::Dead, 1);
    EXPECT_EQ(GlobalVars::TotalDead, 11);
    EXPECT_EQ(GlobalVars::Objects, 1);
    EXPECT_EQ(GlobalVars::TotalObjects, 100);
    EXPECT_EQ(GlobalVars::Chests, 2);
    EXPECT_EQ(GlobalVars::TotalChests, 6);
    EXPECT_EQ(GlobalVars::Killed, 0);
}

TEST_F(GlobalVarsTest, GoldGainsAddUpAndStopAtTheLargestInt) {
    GlobalVars::CountGold(120);
    GlobalVars::CountGold(5000);
    EXPECT_EQ(GlobalVars::TotalGold, 5120);
    GlobalVars::CountGold(0);
    // Zero and negative amounts are ignored, so spending or losing gold never lowers the total.
    GlobalVars::CountGold(-300);
    EXPECT_EQ(GlobalVars::TotalGold, 5120);
    // Only 10 is left below the limit, so adding 5000 would overflow a signed int, which is
    // undefined in C++; the total has to stop at INT_MAX.
    GlobalVars::TotalGold = INT_MAX - 10;
    GlobalVars::CountGold(5000);
    EXPECT_EQ(GlobalVars::TotalGold, INT_MAX);
}

// The value passed in is the hero's whole experience and replaces the old one, so 800 followed by
// 300 shows 300 and not 1100. ExpMax and SpriteLvlMax each keep the highest value seen.
TEST_F(GlobalVarsTest, ExperienceIsCopiedAndTheRecordsOnlyRise) {
    GlobalVars::CountExperience(800, 5);
    EXPECT_EQ(GlobalVars::Experience, 800);
    EXPECT_EQ(GlobalVars::ExpMax, 800);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 5);

    // Another slot with a weaker hero: its own experience is shown, the records stay.
    GlobalVars::CountExperience(300, 3);
    EXPECT_EQ(GlobalVars::Experience, 300);
    EXPECT_EQ(GlobalVars::ExpMax, 800);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 5);

    // A gain without level-up leaves the level record alone.
    GlobalVars::CountExperience(900);
    EXPECT_EQ(GlobalVars::ExpMax, 900);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 5);
    GlobalVars::CountExperience(1200, 6);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 6);
}

}  // namespace
