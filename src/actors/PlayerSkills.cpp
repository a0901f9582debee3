// The hero's skills as the HUD's buttons and the number keys reach them.
#include <string>

#include "actors/PlayerManager.h"
#include "platform/Log.h"

void PlayerManager::Activate(int Capacity) {
    // The spells, auras and attack modes come with the skills; until then a press is only noted.
    Log::Write("Activate: skill " + std::to_string(Capacity) + " (no skills yet)");
}
