#pragma once
// Events handed to the backend the way the system hands them: pushed onto SDL's queue, through its
// event filter, and read by whichever display runs. For scripted runs and tests; the game itself
// never sends any.
#include "platform/Math.h"

namespace SystemEvents {
void PointerDown(Vec2 at);  // the primary mouse button, at a logical point
void PointerUp(Vec2 at);
// A finger (0, 1, ... on the one touch screen) at normalised window coordinates, 0 to 1 across the
// window as SDL reports touches (Display::TouchPoint gives them for a logical point).
void FingerDown(int finger, Vec2 normalised);
void FingerMove(int finger, Vec2 normalised);
void FingerUp(int finger, Vec2 normalised);
// The mouse events SDL makes of a touch, at a logical point: they must not count as a second tap.
void TouchMouseDown(Vec2 at);
void TouchMouseUp(Vec2 at);
// The finger SDL makes of a mouse's click (on Android and iOS unless told not to), normalised.
void MouseFingerDown(Vec2 normalised);
void MouseFingerUp(Vec2 normalised);
void BackKey();                           // the Android back button, pressed and let go
void EnterBackground();                   // the system is about to send the app to the background
void EnterForeground();                   // the app is back on screen
void LowMemory();                         // the system is short of memory
void DeviceReset();                       // the renderer's device was lost: every texture is gone
void TargetsReset();                      // the contents of render targets are gone
void SizeChanged(int width, int height);  // the window (or the phone's screen) has a new size
void Quit();                              // the window is closed
}  // namespace SystemEvents
