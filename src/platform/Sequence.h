#pragma once
// Timed sequences ("fade, wait 0.8 s, act") counted in frames so headless runs are deterministic:
// at the fixed 30 frames per second, 0.8 s is 24 frames.
#include <functional>
#include <vector>

class Sequence {
public:
    static constexpr int kFramesPerSecond = 30;
    Sequence& Then(std::function<void()> action);
    Sequence& WaitFrames(int frames);
    Sequence& Wait(float seconds);
    // Runs due steps; returns false when finished.
    bool Tick();
    bool Finished() const { return next_ >= steps_.size(); }
    void Cancel() { next_ = steps_.size(); }

private:
    struct Step {
        int wait = 0;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
    size_t next_ = 0;
    int waited_ = 0;
    bool fresh_ = true;
};
