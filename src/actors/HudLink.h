#pragma once
// The few calls the actors make into the in-game HUD: tutorial bubbles and the two stage-end panels.
// The HUD lives above the actors, so it hands them its answers as hooks when it wakes and takes them
// back when it goes. Without a HUD (tests of the actors, a scene built without one) the bubbles do
// nothing, and the panels stand in for the player's answer so the game stays playable: the
// next-stage panel sends the hero who asked on to the next stage, the level choice releases the
// world again.
#include <functional>

class PlayerManager;

namespace HudLink {
struct Hooks {
    std::function<void(int)> showTuto;
    std::function<void(int)> hideTuto;
    std::function<void()> nextLvlPannel;
    std::function<void()> chooseLvlPannel;
};
void Install(Hooks hooks);
void Uninstall();
bool Installed();

void HideTuto(int Index);
void ShowTuto(int Index);
// The next-stage question, as the hero asks it at the exit.
void NextLvlPannel(PlayerManager& hero);
// The same question with nobody to send on without a HUD.
void NextLvlPannel();
void ChooseLvlPannel();
}  // namespace HudLink
