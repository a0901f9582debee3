#pragma once
// A gamepad made by SDL itself (a virtual joystick with a controller's buttons and axes), for
// scripts and tests: it is plugged in, pressed and unplugged through SDL, so the game reads it as
// it reads a real controller, through the controller events of the next poll. One at a time.
#include <string>

namespace VirtualPad {
// Plugs it in (starting SDL's controller support if need be); true when it is there already.
bool Attach(std::string* error);
void Detach();
bool Attached();
// SDL's names: SDL_GameControllerGetButtonFromString / GetAxisFromString ("a", "dpup", "leftx",
// "lefttrigger"...); -1 when unknown.
int ButtonFromName(const std::string& name);
int AxisFromName(const std::string& name);
// Sets a button or an axis (-32768 to 32767), attaching the pad first when it is not there.
bool Button(int button, bool down, std::string* error);
bool Axis(int axis, int value, std::string* error);
// Forgets the pad without asking SDL (SDL has shut down, taking it along).
void Forget();
}  // namespace VirtualPad
