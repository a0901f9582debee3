/*
 * Checks how kills become experience and levels, what a level brings, and how points, gold and
 * potions are counted. AddExp takes the enemy's level, adds a gain that depends on its gap to the
 * hero's, and moves the hero up by one level at most.
 */
#include <gtest/gtest.h>

#include "ActorWorld.h"

TEST(Progression, ExperienceByLevelDifference) {
    struct Case {
        int hero, enemy, gain;
    };
    // Each level the enemy has above the hero adds 5 to a base of 10. Below the hero, the gains
    // match 10 / (gap + 1) in whole numbers: 10 / 2 = 5, 10 / 3 = 3, 10 / 11 = 0.
    const Case cases[] = {{1, 3, 20}, {1, 1, 10}, {5, 4, 5}, {5, 3, 3}, {10, 1, 1}, {11, 1, 0}};
    for (const Case& c : cases) {
        ActorWorld w;
        w.hero->Level = c.hero;
        w.hero->NextLevel = 1000000;
        w.hero->AddExp(c.enemy, false);
        EXPECT_EQ(w.hero->Experience, c.gain) << c.hero << " kills " << c.enemy;
    }
}

TEST(Progression, OneLevelPerKill) {
    ActorWorld w(HeroClass::Archer);
    w.hero->Experience = 90;
    w.hero->AddExp(101, false);  // worth 5 * 100 + 10 = 510
    EXPECT_EQ(w.hero->Level, 2);
    EXPECT_EQ(w.hero->Experience, 600);
    EXPECT_EQ(w.hero->StartLevel, 100);
    EXPECT_EQ(w.hero->NextLevel, 200);
    // The 600 points already exceed the next threshold of 200, so even this small kill brings
    // level 3.
    w.hero->AddExp(1, false);
    EXPECT_EQ(w.hero->Level, 3);
    EXPECT_EQ(w.hero->NextLevel, 400);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 3);
}

TEST(Progression, NecromancerLevelSixGains) {
    ActorWorld w(HeroClass::Necro);
    w.hero->StartAtLevel(5);
    const int vit = w.hero->Vitality, str = w.hero->Strength, intel = w.hero->Intelligence,
              dex = w.hero->Dexterity;
    const int carac = w.hero->CaracPoints, magic = w.hero->MagicPoints;
    w.hero->Life = 1;
    // One point short, so the kill's gain is sure to cross the threshold.
    w.hero->Experience = w.hero->NextLevel - 1;
    w.hero->AddExp(5, false);
    EXPECT_EQ(w.hero->Level, 6);
    EXPECT_EQ(w.hero->Vitality - vit, 2);
    EXPECT_EQ(w.hero->Strength - str, 3);
    EXPECT_EQ(w.hero->Intelligence - intel, 4);
    EXPECT_EQ(w.hero->Dexterity - dex, 1);
    EXPECT_EQ(w.hero->CaracPoints - carac, 5);
    EXPECT_EQ(w.hero->MagicPoints - magic, 1);
    EXPECT_FLOAT_EQ(w.hero->Life, w.hero->MaxLife);
}

TEST(Progression, VitalityKeepsTheLifeShare) {
    ActorWorld w;
    w.hero->CaracPoints = 1;
    w.hero->MaxLife = 270;
    w.hero->Life = 135;
    w.hero->AddVitality();
    EXPECT_FLOAT_EQ(w.hero->MaxLife, 280);
    // Half full before, half full after: 135 of 270 becomes 140 of 280.
    EXPECT_FLOAT_EQ(w.hero->Life, 140);
    EXPECT_EQ(w.hero->CaracPoints, 0);
}

TEST(Progression, GoldAndPotions) {
    ActorWorld w;
    w.hero->AddGold(250);
    EXPECT_EQ(w.hero->Gold, 250);
    EXPECT_EQ(GlobalVars::TotalGold, 250);
    // Fifteen is the most the hero carries, so another is not added.
    w.hero->PotionLife = 15;
    w.hero->AddPotionLife();
    EXPECT_EQ(w.hero->PotionLife, 15);
}
