/*
 * Drives the hero's growth through AddExp, AddVitality, AddGold and AddPotionLife and checks the
 * figures left behind. Reaching NextLevel raises the level, moves the experience bounds and adds
 * attributes and points to spend. The tests set the hero's fields directly first, so that a single
 * call crosses the bound in question.
 */
#include <gtest/gtest.h>

#include "ActorWorld.h"

TEST(Progression, ExperienceByLevelDifference) {
    struct Case {
        int hero, enemy, gain;
    };
    // Upwards the gain is 10 plus 5 per level of difference; downwards the figures match 10 /
    // (difference + 1) in whole numbers: 5, 3, 1, then 0.
    const Case cases[] = {{1, 3, 20}, {1, 1, 10}, {5, 4, 5}, {5, 3, 3}, {10, 1, 1}, {11, 1, 0}};
    for (const Case& c : cases) {
        ActorWorld w;
        w.hero->stats.Level = c.hero;
        w.hero->progress.NextLevel = 1000000;
        w.hero->AddExp(c.enemy, false);
        EXPECT_EQ(w.hero->progress.Experience, c.gain) << c.hero << " kills " << c.enemy;
    }
}

TEST(Progression, OneLevelPerKill) {
    ActorWorld w(HeroClass::Archer);
    w.hero->progress.Experience = 90;
    w.hero->AddExp(101, false);  // worth 5 * 100 + 10 = 510
    EXPECT_EQ(w.hero->stats.Level, 2);
    EXPECT_EQ(w.hero->progress.Experience, 600);
    EXPECT_EQ(w.hero->progress.StartLevel, 100);
    EXPECT_EQ(w.hero->progress.NextLevel, 200);
    // Experience 600 is already past 200, so even this small kill brings the next level.
    w.hero->AddExp(1, false);
    EXPECT_EQ(w.hero->stats.Level, 3);
    EXPECT_EQ(w.hero->progress.NextLevel, 400);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 3);
}

TEST(Progression, NecromancerLevelSixGains) {
    ActorWorld w(HeroClass::Necro);
    w.hero->StartAtLevel(5);
    const int vit = w.hero->stats.Vitality, str = w.hero->stats.Strength, intel = w.hero->stats.Intelligence,
              dex = w.hero->stats.Dexterity;
    const int carac = w.hero->progress.CaracPoints, magic = w.hero->progress.MagicPoints;
    w.hero->vitals.Life = 1;
    // One short of the bound: the 10 from an equal enemy tips it.
    w.hero->progress.Experience = w.hero->progress.NextLevel - 1;
    w.hero->AddExp(5, false);
    EXPECT_EQ(w.hero->stats.Level, 6);
    EXPECT_EQ(w.hero->stats.Vitality - vit, 2);
    EXPECT_EQ(w.hero->stats.Strength - str, 3);
    EXPECT_EQ(w.hero->stats.Intelligence - intel, 4);
    EXPECT_EQ(w.hero->stats.Dexterity - dex, 1);
    EXPECT_EQ(w.hero->progress.CaracPoints - carac, 5);
    EXPECT_EQ(w.hero->progress.MagicPoints - magic, 1);
    EXPECT_FLOAT_EQ(w.hero->vitals.Life, w.hero->vitals.MaxLife);
}

TEST(Progression, VitalityKeepsTheLifeShare) {
    ActorWorld w;
    w.hero->progress.CaracPoints = 1;
    w.hero->vitals.MaxLife = 270;
    w.hero->vitals.Life = 135;
    w.hero->AddVitality();
    // A point adds 10 to the maximum, and life stays at half of it.
    EXPECT_FLOAT_EQ(w.hero->vitals.MaxLife, 280);
    EXPECT_FLOAT_EQ(w.hero->vitals.Life, 140);
    EXPECT_EQ(w.hero->progress.CaracPoints, 0);
}

TEST(Progression, GoldAndPotions) {
    ActorWorld w;
    w.hero->AddGold(250);
    EXPECT_EQ(w.hero->purse.Gold, 250);
    EXPECT_EQ(GlobalVars::TotalGold, 250);
    // Fifteen is the cap.
    w.hero->purse.PotionLife = 15;
    w.hero->AddPotionLife();
    EXPECT_EQ(w.hero->purse.PotionLife, 15);
}
