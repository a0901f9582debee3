#pragma once
// The few calls the actors make into the in-game HUD: tutorial bubbles and the two stage-end panels.
// Until the HUD exists the bubbles do nothing, and the panels stand in for the player's answer so
// the game stays playable: the next-stage panel goes on to the next stage, the level choice
// releases the world again.
namespace HudLink {
void HideTuto(int Index);
void ShowTuto(int Index);
void NextLvlPannel();
void ChooseLvlPannel();
}  // namespace HudLink
