#include "ui/PauseStats.h"

#include "core/GlobalVars.h"

namespace PauseStats {

namespace {
std::string Line(const char* label, int value) {
    return std::string(label) + std::to_string(value);
}
}  // namespace

std::array<std::string, 6> GameLines() {
    using G = GlobalVars;
    return {Line("Enemies killed: ", G::Killed),
            Line("Boss killed: ", G::Boss),
            Line("Dead: ", G::Dead),
            Line("Items picked up: ", G::Objects),
            Line("Chests opened: ", G::Chests),
            Line("Experience: ", G::Experience)};
}

std::array<std::string, 8> TotalLines() {
    using G = GlobalVars;
    return {Line("Enemies killed: ", G::TotalKilled),
            Line("Boss killed: ", G::TotalBoss),
            Line("Dead: ", G::TotalDead),
            Line("Items picked up: ", G::TotalObjects),
            Line("Chests opened: ", G::TotalChests),
            Line("Golds earned: ", G::TotalGold),
            Line("Level max: ", G::SpriteLvlMax),
            Line("Experience max: ", G::ExpMax)};
}

}  // namespace PauseStats
