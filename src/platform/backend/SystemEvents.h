#pragma once
// Events handed to the backend the way the system hands them: pushed onto SDL's queue, through its
// event filter, and read by whichever display runs. For scripted runs and tests; the game itself
// never sends any.
#include "platform/Math.h"

namespace SystemEvents {
void PointerDown(Vec2 at);  // the primary button or a finger
void PointerUp(Vec2 at);
void EnterBackground();  // the system is about to send the app to the background
void Quit();             // the window is closed
}  // namespace SystemEvents
