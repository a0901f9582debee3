#pragma once
// The four corridor patterns of the dungeon stages: which layout piece goes in each of the nine
// blocks of a 3 x 3 board, and the four corridor ends of each pattern that become the entry, the
// exit and the two guarded chests.
#include <array>
#include <string>
#include <string_view>

#include "platform/Math.h"

class StagePatterns {
public:
    StagePatterns() = delete;

    static constexpr int Count = 4;
    static constexpr int Pieces = 9;
    static constexpr int PieceVariants = 6;
    // A piece is 12 x 12 cells, 2.4 world units on a side.
    static constexpr float PieceSize = 2.4f;

    // Piece k = 3 x + y (x: column of blocks from the left, y: row from the bottom) of a pattern.
    static std::string_view PieceName(int grilleNb, int k);
    // "Decors/Grilles/" + name + "000" + variant (variant 1 to 6).
    static std::string PieceResource(std::string_view name, int variant);
    // Entry/exit candidate c (0 to 3) of a pattern, in cells.
    static Vec2 Candidate(int grilleNb, int c);

    // The entry, exit and guarded-chest cells of a stage, and the corridor end a quest dungeon keeps
    // for its boss, from the stage kind, the pattern and the shuffled candidate order.
    struct SpecialCells {
        Vec2 start, end, chest1, chest2, questBoss;
    };
    static SpecialCells Choose(int type, bool boss, int grilleNb, const std::array<int, 4>& order);

    static constexpr std::string_view BossLayout = "Decors/Grilles/GrilleBoss";
    // "Decors/Grilles/BigGrille" + camp number (0 to 3).
    static std::string CampLayout(int camp);
};
