#pragma once
// The frame loop of a run with the soak bot (`--bot`) or the save loop (`--save-every N`): after each
// frame the bot decides and, every N frames of play, the game saves as at a stage change (the kill
// test interrupts these saves). Otherwise runs are Platform::Run.
#include "app/CommandLine.h"

class Platform;

bool NeedsPlayLoop(const GameOptions& options);
// Runs until quit or the frame budget, or the bot's end (its stage count, a hang); writes the
// screenshot when asked. Returns the exit status: 0, 1 when the screenshot failed, 3 on a hang.
int RunPlayLoop(Platform& platform, const GameOptions& options);
