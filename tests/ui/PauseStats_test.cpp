// The pause screen's statistics lines: every label as players know it, with its own counter.
#include <gtest/gtest.h>

#include "core/GlobalVars.h"
#include "ui/PauseStats.h"

TEST(PauseStats, EachLineShowsItsLabelAndItsOwnCounter) {
    GlobalVars::Reset();
    // Distinct values, so a line showing another line's counter shows up.
    GlobalVars::Killed = 1;
    GlobalVars::Boss = 2;
    GlobalVars::Dead = 3;
    GlobalVars::Objects = 4;
    GlobalVars::Chests = 5;
    GlobalVars::Experience = 6;
    GlobalVars::TotalKilled = 11;
    GlobalVars::TotalBoss = 12;
    GlobalVars::TotalDead = 13;
    GlobalVars::TotalObjects = 14;
    GlobalVars::TotalChests = 15;
    GlobalVars::TotalGold = 16;
    GlobalVars::SpriteLvlMax = 17;
    GlobalVars::ExpMax = 18;
    const std::array<std::string, 6> game{"Enemies killed: 1",  "Boss killed: 2",   "Dead: 3",
                                          "Items picked up: 4", "Chests opened: 5", "Experience: 6"};
    const std::array<std::string, 8> total{"Enemies killed: 11",  "Boss killed: 12",   "Dead: 13",
                                           "Items picked up: 14", "Chests opened: 15", "Golds earned: 16",
                                           "Level max: 17",       "Experience max: 18"};
    EXPECT_EQ(PauseStats::GameLines(), game);
    EXPECT_EQ(PauseStats::TotalLines(), total);
    GlobalVars::Reset();
}
