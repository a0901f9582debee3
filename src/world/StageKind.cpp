#include "world/StageKind.h"

#include <array>

#include "core/GlobalVars.h"

namespace {
constexpr int kNb = GlobalVars::NbStage;
constexpr std::array<std::string_view, kNb> kCampExits = {"Decors/Pyramide", "Decors/Mausoleum",
                                                          "Decors/Grotte", "Decors/Volcano"};
constexpr std::array<std::string_view, kNb> kBosses = {"Enemies/Pyramide/BeetleQueen",
                                                       "Enemies/Dungeon/SkeletKing", "Enemies/Grotte/Dragon",
                                                       "Enemies/Enfer/Diable"};
}  // namespace

int StageKind::TypeOf(int stage) {
    if (stage == -1) return 2 * kNb;
    // Only -1 and -2 exist below zero; anything lower is treated as the second quest dungeon rather
    // than falling into the negative remainders of the group arithmetic.
    if (stage < 0) return 2 * kNb + 1;
    int biome = (stage / 5) % kNb;
    return stage % 5 == 0 ? kNb + biome : biome;
}

bool StageKind::IsBossStage(int stage) {
    return stage >= 0 && stage % 5 == 4;
}

int StageKind::BiomeOf(int stage) {
    return stage < 0 ? -1 : (stage / 5) % kNb;
}

bool StageKind::IsDungeonType(int type) {
    return type >= 0 && type < kNb;
}
bool StageKind::IsCampType(int type) {
    return type >= kNb && type < 2 * kNb;
}
bool StageKind::IsQuestType(int type) {
    return type >= 2 * kNb;
}

std::string_view StageKind::CampExit(int biome) {
    return biome >= 0 && biome < kNb ? kCampExits[static_cast<size_t>(biome)] : std::string_view{};
}

std::string_view StageKind::BossTemplate(int biome) {
    return biome >= 0 && biome < kNb ? kBosses[static_cast<size_t>(biome)] : std::string_view{};
}
