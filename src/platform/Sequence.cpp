#include "platform/Sequence.h"

#include <cmath>

Sequence& Sequence::Then(std::function<void()> action) {
    steps_.push_back({0, std::move(action)});
    return *this;
}

Sequence& Sequence::WaitFrames(int frames) {
    if (frames > 0) steps_.push_back({frames, nullptr});
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    return WaitFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Sequence::Tick() {
    // A wait counts the frames after the one in which it was reached, so "wait 24 frames" started
    // on frame f acts on frame f + 24.
    bool counting = !fresh_;
    fresh_ = false;
    while (next_ < steps_.size()) {
        Step& s = steps_[next_];
        if (s.action) {
            auto action = s.action;
            ++next_;
            action();
            counting = false;
            continue;
        }
        if (!counting) return true;
        if (++waited_ < s.wait) return true;
        waited_ = 0;
        ++next_;
        counting = false;
    }
    return false;
}
