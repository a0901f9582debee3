// Figures that come from outside the game (a stage file's enemy level) or grow without end (gold,
// experience) stay within an int: no arithmetic on them may overflow.
#include <gtest/gtest.h>

#include <limits>

#include "ActorWorld.h"
#include "world/EnemyDatas.h"

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

// An enemy of level INT_MAX or INT_MIN from a stage file strikes the hero with ice and poison, is
// frozen and dies: its level is brought into the game's range first, so the freezing, poison and
// experience sums stay whole numbers.
TEST(OutsideFigures, AnEnemyLevelFromAFileIsBroughtIntoTheGamesRange) {
    for (int level : {kMax, kMin, 0}) {
        ActorWorld w;
        w.hero->Level = 20;
        EnemyManager* e = w.Enemy("Zombie", {2, 0, 0});
        EnemyDatas d;
        d.Path = "Enemies/Dungeon/Zombie";
        d.Level = level;
        d.MaxLife = 50;
        d.DmgMin = d.DmgMax = 1;
        e->Load(d);
        EXPECT_GE(e->GetLevel(), 1) << level;
        EXPECT_LE(e->GetLevel(), PlayerManager::MaxLevel + 2) << level;
        for (DamageKind magic : {DamageKind::Ice, DamageKind::Poison, DamageKind::Plain}) {
            w.hero->Ice = w.hero->Poison = 0;
            w.hero->Touched(1, e, magic);
        }
        e->Freeze(1, w.hero->Level);
        e->Dying();
        EXPECT_GE(w.hero->Experience, 0) << level;
        EXPECT_GE(w.hero->Poison, 0) << level;
    }
}

TEST(OutsideFigures, GoldAndExperienceStopAtTheIntLimit) {
    ActorWorld w;
    w.hero->Gold = kMax - 5;
    w.hero->AddGold(100);
    EXPECT_EQ(w.hero->GetGold(), kMax);
    w.hero->AddGold(100);
    EXPECT_EQ(w.hero->GetGold(), kMax);

    w.hero->Level = PlayerManager::MaxLevel;
    w.hero->Experience = kMax - 3;
    w.hero->NextLevel = kMax - 1;
    w.hero->AddExp(PlayerManager::MaxLevel + 2, true);  // worth 40: one level up
    EXPECT_EQ(w.hero->Experience, kMax);
    EXPECT_EQ(w.hero->NextLevel, kMax);
    EXPECT_EQ(w.hero->Level, PlayerManager::MaxLevel + 1);
    w.hero->AddExp(PlayerManager::MaxLevel + 2, true);
    EXPECT_EQ(w.hero->Experience, kMax);
}
