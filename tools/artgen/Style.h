#pragma once
// The look of each of the ten decor levels: level L = 0..3 the dungeons of the four biomes,
// 4..7 their camps, 8 the ruins and 9 the nest (the quest dungeons). Every painter of the decor
// takes its colours and its mood from here, so a level reads as one place.
#include <cstdint>

#include "Canvas.h"

enum class Theme { Sandstone, Crypt, Ice, Basalt, Ruins, Hive, Sand, Grass, Snow, Ash };

struct Style {
    int level = 0;
    Theme theme = Theme::Sandstone;
    bool camp = false;
    Rgba floorDark, floorMid, floorLight;  // ground or paving
    Rgba grout;                            // joints between flagstones (dungeons)
    Rgba stoneDark, stoneLight;            // walls, pillars, cliffs
    Rgba trim;                             // caps, plinths, lintels
    Rgba accent;                           // moss, sand, snow, ash drifts
    Rgba glow;                             // fire, lava, crystals, runes
    Rgba roadDark, roadLight;              // paths
    Rgba wood, cloth;                      // houses, tents, banners
    uint32_t seed = 0;
};

constexpr int kLevels = 10;
const Style& StyleOf(int level);
const char* LevelFolder(int level);  // "Decors/Textures/Level3"
