#include "actors/HudLink.h"

#include <utility>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/Log.h"

namespace HudLink {
namespace {
Hooks& Current() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

void Install(Hooks hooks) {
    Current() = std::move(hooks);
}

void Uninstall() {
    Current() = Hooks{};
}

bool Installed() {
    return static_cast<bool>(Current().nextLvlPannel);
}

void HideTuto(int Index) {
    if (Current().hideTuto) Current().hideTuto(Index);
}

void ShowTuto(int Index) {
    if (Current().showTuto) Current().showTuto(Index);
}

void NextLvlPannel(PlayerManager& hero) {
    if (Current().nextLvlPannel) {
        Current().nextLvlPannel();
        return;
    }
    Log::Write("NextLvlPannel: no HUD, going on to the next stage");
    hero.NextStage();
}

void NextLvlPannel() {
    if (Current().nextLvlPannel) {
        Current().nextLvlPannel();
        return;
    }
    Log::Write("NextLvlPannel: no HUD and no hero, staying on this stage");
}

void ChooseLvlPannel() {
    if (Current().chooseLvlPannel) {
        Current().chooseLvlPannel();
        return;
    }
    Log::Write("ChooseLvlPannel: no HUD, staying on this stage");
    GlobalVars::ClearPause();
}

}  // namespace HudLink
