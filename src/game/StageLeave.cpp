#include <string>

#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Log.h"
#include "platform/Scenes.h"

void StageManager::LeaveForScene(std::string_view scene) {
    Log::Write("LeaveGame: " + std::string(scene));
    DeleteStage();
    GlobalVars::ClearPause();
    // The switch happens at the end of the frame; a scene that does not exist is logged by the
    // platform and the game scene stays, empty of its stage, rather than the game stopping.
    Scenes::Load(scene);
}
