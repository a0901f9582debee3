#pragma once
// One frame's pointer and keys, gathered from events as they arrive. A press let go again before the
// frame reads its input still counts: that frame sees the pointer held, pressed and released at the
// press point, and the next frame sees it up. Otherwise a quick click or a short tap whose two events
// land between the same two polls would never reach the game.
//
// Fingers drive the same pointer. The first finger down is the pointer until it lifts, wherever it
// lifts; any other finger touching meanwhile is ignored from its touch to its lift, so a second
// finger neither moves the pointer nor makes a second tap.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Input.h"

class InputFrame {
public:
    void Down(Vec2 at);  // a press; a second press without a release only moves the pointer
    void Up();
    void Move(Vec2 to);
    void KeyDown(Key k);

    // A finger is named by its touch device and its number on it, as the system reports them.
    struct Finger {
        int64_t device = 0, id = 0;
        bool operator==(const Finger&) const = default;
    };
    void FingerDown(Finger f, Vec2 at);
    void FingerMove(Finger f, Vec2 to);
    void FingerUp(Finger f, Vec2 at);
    // The press ends where it is (the app left the screen with a finger still down).
    void Cancel();

    // The input of the frame about to run; the next frame starts from where the pointer is now.
    Input::State Take();

private:
    bool down_ = false;
    bool pressed_ = false, released_ = false;
    Vec2 pos_, pressPos_;
    std::vector<Key> keys_;
    std::optional<Finger> finger_;  // the finger that is the pointer
};
