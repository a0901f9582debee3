#pragma once
// One frame's pointer and keys, gathered from events as they arrive. A press let go again before the
// frame reads its input still counts: that frame sees the pointer held, pressed and released at the
// press point, and the next frame sees it up. Otherwise a quick click or a short tap whose two events
// land between the same two polls would never reach the game.
//
// Fingers drive the same pointer. The first finger down is the pointer until it lifts, wherever it
// lifts; any other finger touching meanwhile is ignored from its touch to its lift, so a second
// finger neither moves the pointer nor makes a second tap.
//
// Gamepads are named by the number the system gives each one while it is plugged in. The most
// recently added one still there is the pad; the others' events are kept but not played. The left
// stick's lean becomes Stick* presses as the d-pad's would be: one when it crosses the threshold
// towards a side, then, held there, one after kStickRepeatDelay frames and every kStickRepeatEvery
// frames after (counted in frames, so a scripted run repeats alike at any speed).
#include <array>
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
    void KeyUp(Key k);

    // A finger is named by its touch device and its number on it, as the system reports them.
    struct Finger {
        int64_t device = 0, id = 0;
        bool operator==(const Finger&) const = default;
    };
    void FingerDown(Finger f, Vec2 at);
    void FingerMove(Finger f, Vec2 to);
    void FingerUp(Finger f, Vec2 at);
    // The press ends where it is and no key is held (the app left the screen with a finger or a key
    // still down).
    void Cancel();

    // Axes in SDL's order, values as SDL reports them (-32768 to 32767; triggers 0 to 32767).
    enum class Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
    void PadAdded(int64_t pad);
    void PadRemoved(int64_t pad);
    // A real button (A to DpadRight); Stick* and the triggers come from the axes.
    void PadButtonEvent(int64_t pad, PadButton b, bool down);
    void PadAxis(int64_t pad, Axis axis, int value);

    // The stick's lean counts from past the dead zone (a fraction of full lean, measured round the
    // centre) and is stretched so that 0 is there and 1 at full lean.
    static constexpr float kDeadZone = 0.25f;
    static constexpr float kStickPress = 0.5f;    // a lean past this presses Stick*
    static constexpr int kStickRepeatDelay = 12;  // 0.4 s at the game's 30 frames a second
    static constexpr int kStickRepeatEvery = 5;
    static constexpr int kTriggerPress = 16384;  // half way
    static Vec2 StickLean(int x, int y);

    // The input of the frame about to run; the next frame starts from where the pointer is now.
    Input::State Take();

private:
    bool down_ = false;
    bool pressed_ = false, released_ = false;
    Vec2 pos_, pressPos_;
    std::vector<Key> keys_;
    unsigned keysHeld_ = 0;
    std::optional<Finger> finger_;  // the finger that is the pointer

    struct Pad {
        int64_t id = 0;
        unsigned held = 0;
        std::array<int, size_t(Axis::Count)> axes{};
    };
    Pad* Current();
    void Press(PadButton b);
    std::vector<Pad> pads_;  // in the order they came
    std::vector<PadButton> padPressed_;
    unsigned padPressedBits_ = 0;
    bool padAdded_ = false, padRemoved_ = false;
    bool padLeads_ = false;
    PadButton stickSide_ = PadButton::Count;  // the side the stick leans to, Count: none
    int stickFrames_ = 0;                     // frames it has leant there
};
