#include "world/BuildingManager.h"

#include "world/Board.h"

void BuildingManager::Init(Board& stage, int posI, int posJ) {
    const std::array<std::array<int, 2>, 4> cells = {
        {{posI, posJ}, {posI, posJ - 1}, {posI - 1, posJ}, {posI - 1, posJ - 1}}};
    for (const auto& c : cells) {
        stage.SetMapValue(c[0], c[1], 0);
        stage.AddMiniMap(c[0], c[1], 5);
        Position.push_back(c);
    }
}
