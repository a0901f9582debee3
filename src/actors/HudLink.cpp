#include "actors/HudLink.h"

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/Log.h"

namespace HudLink {

void HideTuto(int /*Index*/) {}

void ShowTuto(int /*Index*/) {}

void NextLvlPannel() {
    Log::Write("NextLvlPannel: no HUD, going on to the next stage");
    if (GlobalVars::Sprite) GlobalVars::Sprite->NextStage();
}

void ChooseLvlPannel() {
    Log::Write("ChooseLvlPannel: no HUD, staying on this stage");
    GlobalVars::ClearPause();
}

}  // namespace HudLink
