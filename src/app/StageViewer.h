#pragma once
// The stage viewer: `--new-game --class C --stage N` starts the game scene as a new game that has
// reached stage N, `--overview` frames the whole board, `--save-on-exit` ends the run with the save
// sequence. With --headless and --screenshot it turns any stage into a picture.
#include "app/CommandLine.h"

class Platform;

// Before the platform exists: the game-wide state of a new game, the stage to start on, the stage's
// own generator seeded with --seed.
void PrepareStageViewer(GameOptions& options);
// Once the first scene is loaded: the camera and fade of the view.
void AttachStageViewer(Platform& platform, const GameOptions& options);
// After the last frame, while the scene still exists.
void FinishStageViewer(const GameOptions& options);
