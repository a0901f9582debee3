#pragma once
// The system's urgent lifecycle events. Android sends "about to enter the background" and
// "terminating" from its own thread and may suspend or kill the process as soon as they are handled;
// left on the queue they would wait for the loop's next poll, which on Android happens only once the
// app is back in the foreground. So SDL's event filter handles them as they are sent, between two
// frames: the loop holds FrameLock() while a frame runs, and the filter waits for it.
#include <cstdint>
#include <functional>
#include <mutex>

class AppEventFilter {
public:
    struct Handlers {
        std::function<void()> enterBackground;
        std::function<void()> terminate;
    };
    explicit AppEventFilter(Handlers handlers);
    ~AppEventFilter();
    AppEventFilter(const AppEventFilter&) = delete;
    AppEventFilter& operator=(const AppEventFilter&) = delete;

    std::recursive_timed_mutex& FrameLock() { return lock_; }
    // True when the event of this SDL type was handled here and must not be queued.
    bool Handle(uint32_t type);

private:
    Handlers handlers_;
    std::recursive_timed_mutex lock_;  // recursive: events pushed during a frame arrive on its thread
};
