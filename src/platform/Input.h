#pragma once
// Pointer (mouse and touch alike) and keys, sampled once per frame. Positions are logical screen
// pixels with y downward. The Android back key arrives as Escape.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

enum class Key { None, Escape, I, C, H, M, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8 };

namespace Input {
bool PointerHeld();
bool PointerPressed();   // went down this frame
bool PointerReleased();  // went up this frame
Vec2 PointerPosition();
bool KeyPressed(Key k);  // went down this frame
const std::vector<Key>& KeysPressed();

Key KeyFromName(std::string_view name);  // "Escape", "I", "1" …; None when unknown
const char* KeyName(Key k);

// The backend's side: the state of the frame about to run. `held` also covers a press let go within
// the frame; `down` is whether the pointer is still down at its end.
struct State {
    bool held = false, pressed = false, released = false;
    bool down = false;
    Vec2 position;
    std::vector<Key> keys;
};
void SetFrameState(const State& s);
const State& FrameState();
}  // namespace Input
