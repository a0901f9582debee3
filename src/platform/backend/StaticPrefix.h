#pragma once
// No work for what has not changed. The frame's renderers, sorted back to front, are first asked
// what they would draw (a cheap pass that hashes the calls and notes where on the screen they
// land). Those that have drawn the same for a while - the floor, the walls, the backdrop while the
// view stands still - are kept as one picture, and the following frames start from that picture and
// draw only the others, in order. A renderer may stay in the picture while one behind it changes
// as long as it covers none of the changing one's pixels (nor of anything drawn over that): the
// kept picture then holds exactly what drawing everything in order would put there. So a torch
// that flickers on the floor costs its own pixels and those of what stands on it, not the drawing
// of everything in front of the floor. Moving the view changes every position, so nothing is kept
// and nothing is spent on keeping. The result is the same pixels as drawing everything.
//
// Keeping costs a drawing of the whole picture, so it takes in only renderers that have drawn the
// same for a second (right after the view stops, those unchanged for a few frames): a sprite that
// animates stays out of it for good instead of making it be drawn anew at every other frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

class SdlDraw;
class Renderer;
class Camera;

class StaticPrefix {
public:
    // Draws the sorted renderers on d (which the caller has cleared to background). The first
    // `stillUnder` of them stand under a full-screen screen while the world is paused: their
    // animations' frames do not count as changes, so the picture under the screen is kept whole
    // (anything else they change - a text, a bar, a worn item, a position - still does).
    void Draw(SdlDraw& d, const std::vector<Renderer*>& list, const Camera& cam, Color background,
              size_t stillUnder = 0);
    // How many renderers the last frame took from the kept picture (benchmarks, tests).
    size_t LastKept() const { return lastKept_; }
    // How many times the kept picture was drawn anew (benchmarks, tests).
    size_t Rebuilds() const { return rebuilds_; }

    // A first kept picture takes renderers unchanged for this many frames; once there is one it
    // takes in more only when they have been unchanged for kGrowFrames.
    static constexpr int kFirstFrames = 2;
    static constexpr int kGrowFrames = 30;

private:
    std::unordered_map<uint64_t, int> ages_;  // what a renderer drew -> frames in a row it drew that
    std::vector<uint64_t> kept_;              // what the renderers of the kept picture drew, sorted
    uint64_t keptSetting_ = 0;                // background and screen size of the kept picture
    size_t lastKept_ = 0;
    size_t rebuilds_ = 0;
};
