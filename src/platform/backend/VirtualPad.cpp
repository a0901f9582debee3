#include "platform/backend/VirtualPad.h"

#include <SDL.h>

#include "platform/Log.h"

namespace {
SDL_Joystick* g_pad = nullptr;  // opened by us, so that its state can be set

int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    Log::Write("Pad: " + why + ": " + SDL_GetError());
    return false;
}
}  // namespace

namespace VirtualPad {
bool Attach(std::string* error) {
    if (g_pad) return true;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return Fail(error, "cannot start the controller support");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.button_mask = (1u << desc.nbuttons) - 1;
    desc.axis_mask = (1u << desc.naxes) - 1;
    desc.name = "Stonecrawl test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return Fail(error, "cannot attach the virtual pad");
    // Its mapping given outright, so that it is a controller whatever SDL's own table holds; the
    // triggers' axes read from 0 (let go) to 32767, as a controller reports them.
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    const std::string mapping = std::string(guid) +
                                ",Stonecrawl test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,"
                                "leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,"
                                "dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
                                "lefttrigger:+a4,righttrigger:+a5,";
    if (SDL_GameControllerAddMapping(mapping.c_str()) < 0) return Fail(error, "cannot map the virtual pad");
    if (!SDL_IsGameController(index)) return Fail(error, "the virtual pad is no controller");
    g_pad = SDL_JoystickOpen(index);
    if (!g_pad) return Fail(error, "cannot open the virtual pad");
    return true;
}

void Detach() {
    if (!g_pad) return;
    const int index = DeviceIndexOf(SDL_JoystickInstanceID(g_pad));
    SDL_JoystickClose(g_pad);
    g_pad = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
}

bool Attached() {
    return g_pad != nullptr;
}

int ButtonFromName(const std::string& name) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    return b > SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? -1 : b;
}

int AxisFromName(const std::string& name) {
    return SDL_GameControllerGetAxisFromString(name.c_str());
}

bool Button(int button, bool down, std::string* error) {
    if (!Attach(error)) return false;
    if (SDL_JoystickSetVirtualButton(g_pad, button, down ? SDL_PRESSED : SDL_RELEASED) != 0)
        return Fail(error, "cannot press the virtual pad");
    return true;
}

bool Axis(int axis, int value, std::string* error) {
    if (!Attach(error)) return false;
    if (SDL_JoystickSetVirtualAxis(g_pad, axis, static_cast<Sint16>(value)) != 0)
        return Fail(error, "cannot move the virtual pad");
    return true;
}

void Forget() {
    g_pad = nullptr;
}
}  // namespace VirtualPad
