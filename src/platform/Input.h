#pragma once
// Pointer (mouse and touch alike), keys and the gamepad, sampled once per frame. Positions are
// logical screen pixels with y downward. The Android back key arrives as Escape.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

enum class Key {
    None,
    Escape,
    I,
    C,
    H,
    M,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Up,
    Down,
    Left,
    Right,
    Enter
};
static_assert(static_cast<int>(Key::Enter) < 32, "a key is a bit of Input::State::keysHeld");

// The gamepad's buttons, after SDL's GameController names. The Stick* values are not buttons: the
// backend turns the left stick leaning past its threshold into presses of them, repeated while it
// is held, so that screens can move their focus with the stick as with the d-pad. The triggers are
// pressed when pulled past half way.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger,
    RightTrigger,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};

namespace Input {
bool PointerHeld();
bool PointerPressed();   // went down this frame
bool PointerReleased();  // went up this frame
Vec2 PointerPosition();
bool KeyPressed(Key k);  // went down this frame
bool KeyHeld(Key k);     // down now (the arrows walk the hero while held)
const std::vector<Key>& KeysPressed();

Key KeyFromName(std::string_view name);  // "Escape", "I", "1" …; None when unknown
const char* KeyName(Key k);

// The backend's side: the state of the frame about to run. `held` also covers a press let go within
// the frame; `down` is whether the pointer is still down at its end.
struct State {
    bool held = false, pressed = false, released = false;
    bool down = false;
    Vec2 position;
    std::vector<Key> keys;  // went down this frame
    unsigned keysHeld = 0;  // bit (1 << int(Key)) per key down at the end of the frame

    // The gamepad (the most recently added controller that is still there).
    bool padConnected = false;
    bool padAdded = false, padRemoved = false;  // this frame
    std::vector<PadButton> padPressed;          // went down this frame (Stick* included, with repeat)
    unsigned padHeld = 0;                       // bit (1 << int(PadButton)) per button held now
    Vec2 leftStick;                             // -1..1 each way after the dead zone, y downward
    // Which of the two was used last: the focus ring shows while the pad or the arrow keys lead and
    // hides once the pointer is pressed.
    bool padLeads = false;
};
bool PadConnected();
bool PadPressed(PadButton b);  // went down this frame
bool PadHeld(PadButton b);
const std::vector<PadButton>& PadsPressed();
Vec2 PadStick();
PadButton PadButtonFromName(std::string_view name);  // SDL's names: "a", "dpup"…; Count when unknown
const char* PadButtonName(PadButton b);

void SetFrameState(const State& s);
const State& FrameState();
}  // namespace Input
