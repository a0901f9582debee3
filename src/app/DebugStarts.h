#pragma once
// The debug starts that skip the menus still begin as a player's launch does: the title screen's
// start sequence (old saves converted, options, language, statistics), then what the skipped screen
// would have done with the slot — the class screen's clean-up for `--new-game`, the title screen's
// "Load Game" for `--continue`.
#include "app/CommandLine.h"

// After the platform exists (it opens the data folder and the settings store), before the first scene.
void RunDebugStart(GameOptions& options);
