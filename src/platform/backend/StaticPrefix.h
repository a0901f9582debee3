#pragma once
// No work for what has not changed. The frame's renderers, sorted back to front, are first asked
// what they would draw (a cheap pass that hashes the calls); the longest run from the back that
// drew the same as in the frame before - the floor, the walls, the backdrop while the view stands
// still - is kept as a picture, and the following frames start from that picture and draw only
// what comes after it. Moving the view changes every position, so nothing is kept and nothing is
// spent on keeping. The result is the same pixels as drawing everything.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

class SdlDraw;
class Renderer;
class Camera;

class StaticPrefix {
public:
    // Draws the sorted renderers on d (which the caller has cleared to background).
    void Draw(SdlDraw& d, const std::vector<Renderer*>& list, const Camera& cam, Color background);
    // How many renderers the last frame took from the kept picture (benchmarks, tests).
    size_t LastKept() const { return lastKept_; }

private:
    std::vector<uint64_t> prev_;  // what each renderer drew last frame
    std::vector<uint64_t> kept_;  // what the renderers of the kept picture drew
    uint64_t keptSetting_ = 0;    // background and screen size of the kept picture
    size_t lastKept_ = 0;
};
