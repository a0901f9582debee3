/*
 * Checks how a stage number turns into a type, a boss flag and a biome, and how types and biomes
 * lead to ranges and resource names. The samples repeat after 20 stages, so 44 matches 4, and
 * negative numbers are quest stages with biome -1.
 */
#include <gtest/gtest.h>

#include "world/StageKind.h"

namespace {
struct Kind {
    int stage, type;
    bool boss;
    int biome;
};

TEST(StageKind, StageNumbersGiveTypeBossAndBiome) {
    const Kind cases[] = {
        {0, 4, false, 0},                     // Desert camp
        {1, 0, false, 0},  {3, 0, false, 0},  // Desert dungeons
        {4, 0, true, 0},                      // Desert boss
        {5, 5, false, 1},                     // Meadow camp
        {6, 1, false, 1},  {9, 1, true, 1},    {12, 2, false, 2},
        {15, 7, false, 3}, {19, 3, true, 3},  // Volcanic-lands boss
        {20, 4, false, 0},                    // the cycle starts again
        {44, 0, true, 0},  {-1, 8, false, -1}, {-2, 9, false, -1},
    };
    for (const Kind& k : cases) {
        // The cases share the checks below, so the trace is what names the failing stage.
        SCOPED_TRACE(k.stage);
        EXPECT_EQ(StageKind::TypeOf(k.stage), k.type);
        EXPECT_EQ(StageKind::IsBossStage(k.stage), k.boss);
        EXPECT_EQ(StageKind::BiomeOf(k.stage), k.biome);
    }
}

TEST(StageKind, TypeRangesAndBiomeResources) {
    EXPECT_TRUE(StageKind::IsDungeonType(3));
    EXPECT_TRUE(StageKind::IsCampType(4));
    EXPECT_TRUE(StageKind::IsCampType(7));
    EXPECT_TRUE(StageKind::IsQuestType(8));
    EXPECT_FALSE(StageKind::IsCampType(8));
    EXPECT_EQ(StageKind::CampExit(1), "Decors/Mausoleum");
    EXPECT_EQ(StageKind::BossTemplate(2), "Enemies/Grotte/Dragon");
    // The biome of -1 that quest stages get must yield an empty name.
    EXPECT_EQ(StageKind::CampExit(-1), "");
}
}  // namespace
