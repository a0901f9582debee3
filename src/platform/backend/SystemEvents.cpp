#include "platform/backend/SystemEvents.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/Log.h"

namespace {
// The one touch screen a phone has; its number is arbitrary but must not be SDL's mouse-touch id.
constexpr SDL_TouchID kTouchScreen = 1;

void Push(SDL_Event& e) {
    if (SDL_PushEvent(&e) < 0) Log::Write(std::string("Events: cannot push an event: ") + SDL_GetError());
}

void PushButton(Uint32 type, Vec2 at, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    Push(e);
}

void PushFinger(Uint32 type, int finger, Vec2 at, SDL_TouchID device = kTouchScreen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = at.x;
    e.tfinger.y = at.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
    Push(e);
}

void PushType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    Push(e);
}

void PushKey(Uint32 type, SDL_Scancode code, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    Push(e);
}
}  // namespace

namespace SystemEvents {
void PointerDown(Vec2 at) {
    PushButton(SDL_MOUSEBUTTONDOWN, at, 0);
}
void PointerUp(Vec2 at) {
    PushButton(SDL_MOUSEBUTTONUP, at, 0);
}
void FingerDown(int finger, Vec2 normalised) {
    PushFinger(SDL_FINGERDOWN, finger, normalised);
}
void FingerMove(int finger, Vec2 normalised) {
    PushFinger(SDL_FINGERMOTION, finger, normalised);
}
void FingerUp(int finger, Vec2 normalised) {
    PushFinger(SDL_FINGERUP, finger, normalised);
}
void TouchMouseDown(Vec2 at) {
    PushButton(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID);
}
void TouchMouseUp(Vec2 at) {
    PushButton(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID);
}
void MouseFingerDown(Vec2 normalised) {
    PushFinger(SDL_FINGERDOWN, 0, normalised, SDL_MOUSE_TOUCHID);
}
void MouseFingerUp(Vec2 normalised) {
    PushFinger(SDL_FINGERUP, 0, normalised, SDL_MOUSE_TOUCHID);
}
void BackKey() {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK);
    PushKey(SDL_KEYUP, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK);
}
void EnterBackground() {
    PushType(SDL_APP_WILLENTERBACKGROUND);
}
void EnterForeground() {
    PushType(SDL_APP_DIDENTERFOREGROUND);
}
void LowMemory() {
    PushType(SDL_APP_LOWMEMORY);
}
void DeviceReset() {
    PushType(SDL_RENDER_DEVICE_RESET);
}
void TargetsReset() {
    PushType(SDL_RENDER_TARGETS_RESET);
}
void SizeChanged(int width, int height) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = width;
    e.window.data2 = height;
    Push(e);
}
void Quit() {
    PushType(SDL_QUIT);
}
}  // namespace SystemEvents
