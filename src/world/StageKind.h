#pragma once
// What a stage number stands for. Stages come in groups of five (a camp, three dungeon stages, a boss
// stage) and the groups cycle through the biomes; -1 and -2 are the two quest dungeons.
#include <string_view>

class StageKind {
public:
    StageKind() = delete;

    // The decor set and enemy row: 0-3 dungeon and boss stages, 4-7 camps, 8-9 quest dungeons.
    static int TypeOf(int stage);
    static bool IsBossStage(int stage);
    // 0 Desert, 1 Meadow, 2 Tundra, 3 Volcanic lands; -1 for the quest dungeons.
    static int BiomeOf(int stage);

    // Ranges of Type.
    static bool IsDungeonType(int type);  // dungeon or boss stage
    static bool IsCampType(int type);
    static bool IsQuestType(int type);

    // The camp's exit building and the biome's boss, by biome.
    static std::string_view CampExit(int biome);
    static std::string_view BossTemplate(int biome);
};
