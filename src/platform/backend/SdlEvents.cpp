#include "platform/backend/SdlEvents.h"

#include <algorithm>
#include <map>

#include "platform/Screen.h"

namespace {
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // the Android back key
        case SDLK_i:
            return Key::I;
        case SDLK_c:
            return Key::C;
        case SDLK_h:
            return Key::H;
        case SDLK_m:
            return Key::M;
        case SDLK_1:
            return Key::Num1;
        case SDLK_2:
            return Key::Num2;
        case SDLK_3:
            return Key::Num3;
        case SDLK_4:
            return Key::Num4;
        case SDLK_5:
            return Key::Num5;
        case SDLK_6:
            return Key::Num6;
        case SDLK_7:
            return Key::Num7;
        case SDLK_8:
            return Key::Num8;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return Key::None;
    }
}
// The back key by its place too: its key code is not the same on every layout.
Key KeyOf(const SDL_KeyboardEvent& e) {
    return e.keysym.scancode == SDL_SCANCODE_AC_BACK ? Key::Escape : MapKey(e.keysym.sym);
}
// A finger's place on the logical screen. SDL reports it from 0 to 1 across the picture the game
// draws: a window's renderer with a logical size maps the window's coordinates into its letterboxed
// viewport itself (a finger on a band lands on the picture's edge), and a headless surface is the
// logical screen. A finger dragged off the window may report a place outside; it stays at the edge.
Vec2 FingerPoint(const SDL_TouchFingerEvent& f) {
    return {std::clamp(f.x, 0.f, 1.f) * static_cast<float>(Screen::Width()),
            std::clamp(f.y, 0.f, 1.f) * static_cast<float>(Screen::Height())};
}

InputFrame::Finger FingerOf(const SDL_TouchFingerEvent& f) {
    return {static_cast<int64_t>(f.touchId), static_cast<int64_t>(f.fingerId)};
}

static_assert(int(PadButton::A) == SDL_CONTROLLER_BUTTON_A &&
              int(PadButton::Start) == SDL_CONTROLLER_BUTTON_START &&
              int(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(InputFrame::Axis::LeftY) == SDL_CONTROLLER_AXIS_LEFTY &&
              int(InputFrame::Axis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// The controllers opened as they were plugged in, by their instance number; a controller only
// reports its buttons while it is open.
std::map<SDL_JoystickID, SDL_GameController*>& Pads() {
    static std::map<SDL_JoystickID, SDL_GameController*> pads;
    return pads;
}

void PadPlugged(int deviceIndex, InputFrame& input) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    auto [it, added] = Pads().emplace(id, c);
    if (!added) SDL_GameControllerClose(c);  // already open: SDL counted a second opening
    input.PadAdded(id);
}

void PadUnplugged(SDL_JoystickID id, InputFrame& input) {
    if (auto it = Pads().find(id); it != Pads().end()) {
        SDL_GameControllerClose(it->second);
        Pads().erase(it);
    }
    input.PadRemoved(id);
}
}  // namespace

void ClosePads() {
    for (auto& [id, c] : Pads()) SDL_GameControllerClose(c);
    Pads().clear();
}

void ReadEvent(const SDL_Event& e, InputFrame& input, DisplayEvents& ev) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            ev.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ev.enteredBackground = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            ev.enteredForeground = true;
            input.Cancel();  // a finger that was down when the app left is not down any more
            break;
        case SDL_APP_LOWMEMORY:
            ev.lowMemory = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            ev.deviceReset = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            ev.targetsReset = true;
            break;
        // And the other way round (by default on Android and iOS): a mouse's click as a finger.
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            input.FingerDown(FingerOf(e.tfinger), FingerPoint(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            input.FingerMove(FingerOf(e.tfinger), FingerPoint(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            input.FingerUp(FingerOf(e.tfinger), FingerPoint(e.tfinger));
            break;
        // SDL copies every touch as mouse events too (unless told not to, and not every system
        // listens): the finger events above already carried them, so a tap would count twice.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT)
                input.Down({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) input.Up();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        // The buttons of SDL's controller up to the d-pad come in the order of PadButton's.
        case SDL_CONTROLLERDEVICEADDED:
            PadPlugged(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            PadUnplugged(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                input.PadButtonEvent(e.cbutton.which, PadButton(e.cbutton.button),
                                     e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                input.PadAxis(e.caxis.which, InputFrame::Axis(e.caxis.axis), e.caxis.value);
            break;
        case SDL_KEYDOWN:
            if (const Key k = KeyOf(e.key); !e.key.repeat && k != Key::None) input.KeyDown(k);
            break;
        case SDL_KEYUP:
            if (const Key k = KeyOf(e.key); k != Key::None) input.KeyUp(k);
            break;
        default:
            break;
    }
}
