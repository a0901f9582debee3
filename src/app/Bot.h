#pragma once
// The soak bot (`--bot`): plays the game through its own input only. Every few frames it looks at
// what is on the screen (the target kinds of BotTargets.h), chooses one thing to tap with its own
// seeded generator and writes the tap into the scripted-input queue that `--script` fills, so the
// tap goes through the same routing as a finger's. It keeps to a chosen enemy, chest or item until
// it is gone or a while has passed without reaching it (then gives it up for the stage).
//
// It is also the soak harness: it counts the stages played, prints a line at each change, and
// reports a hang when no stage change came within the bound; the run then ends with status 3.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "app/BotTargets.h"
#include "platform/Random.h"

class Platform;

namespace Bot {

struct Options {
    uint64_t seed = 1;
    // Frames between two decisions: a little more than the input lock after a handled tap.
    int every = 10;
    // Frames without a stage change that count as a hang (5 minutes of game time).
    int hangFrames = 30 * 60 * 5;
    // Stop after this many stage changes (0: no limit).
    int stages = 0;
};

class Runner {
public:
    Runner(Platform& platform, const Options& options);
    // After each frame. False once the run should end (enough stages, or a hang).
    bool AfterFrame();
    bool Hung() const { return hung_; }
    // One line for the end of the run: frames, stages played, the highest stage, taps by kind.
    std::string Summary() const;

private:
    void Decide();
    void Tap(Vec2 screen);
    void NoticeStage();

    Platform& platform_;
    Options options_;
    Rng rng_;
    int frame_ = 0;
    // The stage seen last ("scene/stage"), when it changed, and how many changes.
    std::string where_, pending_;
    int changedAt_ = 0;
    int stagesPlayed_ = 0;
    int highest_ = -3;
    bool hung_ = false;
    int taps_ = 0;
    int cellsWalked_ = 0;
    int lastI_ = 0, lastJ_ = 0;
    int movedAt_ = 0;
    // The enemy, chest or item being gone after, since when; those given up on this stage.
    uintptr_t goal_ = 0;
    int goalSince_ = 0;
    bool goalMoves_ = false;  // the goal is an enemy, which walks in and out of the offers itself
    std::set<uintptr_t> givenUp_;
    std::map<std::string, int> tapsByKind_;
};

}  // namespace Bot
