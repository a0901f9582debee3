/*
 * Turns a pattern number into layout pieces, resource paths and special cells, all from two fixed
 * tables. Table lookups clamp their indices, so an out-of-range pattern, block or candidate gives
 * the nearest valid entry. Choose draws on the candidate table through a shuffled order supplied
 * by the caller and keeps no state of its own.
 */
#include "world/StagePatterns.h"

#include <algorithm>

#include "world/StageKind.h"

namespace {
using Row = std::array<std::string_view, StagePatterns::Pieces>;
// Each group of three names is one column of blocks, bottom to top: in the first pattern, index 5
// = 3 * 1 + 2 is the top block of the middle column.
constexpr std::array<Row, StagePatterns::Count> kPatterns = {{
    {"Null", "Ligne HB", "Tourne BD", "Ligne HB", "Tourne BD", "Carrefour DBG", "Ligne HB", "Carrefour BGH",
     "Tourne BG"},
    {"Tourne BD", "Null", "Tourne BD", "Carrefour DHG", "Ligne HB", "Carrefour DBG", "Tourne BG", "Null",
     "Tourne BG"},
    {"Null", "Tourne BD", "Null", "Tourne HD", "Croisement", "Tourne BD", "Tourne BG", "Tourne BG",
     "Tourne BG"},
    {"Tourne BD", "Ligne HB", "Tourne BD", "Carrefour DHG", "Ligne HB", "Carrefour DBG", "Tourne BG",
     "Ligne HB", "Tourne BG"},
}};

// Blocks are 12 cells wide, so a candidate sits at (12 x + 7, 12 y + 1) of its block: (19, 25)
// belongs to block x = 1, y = 2.
constexpr std::array<std::array<Vec2, 4>, StagePatterns::Count> kCandidates = {{
    {Vec2{7, 13}, Vec2{19, 1}, Vec2{19, 25}, Vec2{31, 1}},
    {Vec2{7, 1}, Vec2{7, 25}, Vec2{31, 1}, Vec2{31, 25}},
    {Vec2{7, 13}, Vec2{31, 1}, Vec2{31, 13}, Vec2{31, 25}},
    {Vec2{7, 1}, Vec2{7, 13}, Vec2{31, 1}, Vec2{31, 13}},
}};

int Clamp(int v, int hi) {
    return std::clamp(v, 0, hi - 1);
}
}  // namespace

std::string_view StagePatterns::PieceName(int grilleNb, int k) {
    return kPatterns[static_cast<size_t>(Clamp(grilleNb, Count))][static_cast<size_t>(Clamp(k, Pieces))];
}

std::string StagePatterns::PieceResource(std::string_view name, int variant) {
    return "Decors/Grilles/" + std::string(name) + "000" + std::to_string(variant);
}

Vec2 StagePatterns::Candidate(int grilleNb, int c) {
    return kCandidates[static_cast<size_t>(Clamp(grilleNb, Count))][static_cast<size_t>(Clamp(c, 4))];
}

std::string StagePatterns::CampLayout(int camp) {
    return "Decors/Grilles/BigGrille" + std::to_string(camp);
}

// The order must be a permutation of 0 to 3, or two special cells coincide. With pattern 0 and
// order {2, 0, 3, 1}, an ordinary stage starts at (19, 25), ends at (7, 13) and has its chests at
// (31, 1) and (19, 1).
StagePatterns::SpecialCells StagePatterns::Choose(int type, bool boss, int grilleNb,
                                                  const std::array<int, 4>& order) {
    auto T = [&](size_t k) { return Candidate(grilleNb, order[k]); };
    SpecialCells c;
    // Filled for every stage kind. On an ordinary stage it equals the exit cell, so it has meaning
    // only where the type is a quest type.
    c.questBoss = T(1);
    if (boss && !StageKind::IsQuestType(type)) {
        // The exit is left unset here; StageManager::AddEndStage sets it once the portal is
        // created.
        c.start = {7, 1};
    } else if (StageKind::IsCampType(type)) {
        c.start = {3, 3};
        c.end = {38, 32};
        c.chest1 = {2, 33};
        c.chest2 = {40, 5};
    } else if (StageKind::IsQuestType(type)) {
        // No exit: candidate p1 is the quest boss's.
        c.start = T(0);
        c.chest1 = T(2);
        c.chest2 = T(3);
    } else {
        c.start = T(0);
        c.end = T(1);
        c.chest1 = T(2);
        c.chest2 = T(3);
    }
    return c;
}
