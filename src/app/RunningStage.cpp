/*
 * Looks up the running StageManager on each call and hands out one of its parts, or null when
 * there is none, so callers must check every result.
 */
#include "app/RunningStage.h"

#include "game/StageManager.h"

namespace RunningStage {
PlayerManager* Hero() {
    const StageManager* director = StageManager::Running();
    return director ? director->Hero() : nullptr;
}

Inventory* Bag() {
    const StageManager* director = StageManager::Running();
    return director ? director->Bag() : nullptr;
}

Board* StageBoard() {
    const StageManager* director = StageManager::Running();
    // A borrowed pointer: the caller must not delete it or keep it across frames.
    return director ? director->board.get() : nullptr;
}

StageActors* Actors() {
    const StageManager* director = StageManager::Running();
    return director ? director->actors.get() : nullptr;
}

GameSounds* Sounds() {
    StageManager* director = StageManager::Running();
    return director ? &director->Sounds : nullptr;
}

StageDirector* Director() {
    return StageManager::Running();
}
}  // namespace RunningStage
