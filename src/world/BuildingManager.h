#pragma once
// A building of a camp: it blocks a 2 x 2 square of cells whose upper corner is its own cell and
// shows black on the mini-map there.
#include <array>
#include <vector>

#include "platform/Component.h"

class Board;

class BuildingManager : public Component {
public:
    COMPONENT(BuildingManager)
    // The footprint's cells as [i, j] pairs.
    std::vector<std::array<int, 2>> Position;

    // Marks the footprint on the stage's board.
    void Init(Board& stage, int posI, int posJ);
};
