#pragma once
// The destination panel of a camp's red portal: where it can send the hero. The camps of the cycle
// the hero has reached are open, except the one he stands in; "back to the dungeon" leads to the
// highest stage reached.
namespace Destinations {
enum Choice { Current, Desert, Meadow, Tundra, Hell };

// Whether a biome's camp is offered, for the slot's highest stage and the current stage.
bool IsOn(Choice c, int maxStage, int currentStage);
// The stage a choice leads to.
int Target(Choice c, int maxStage);
}  // namespace Destinations
