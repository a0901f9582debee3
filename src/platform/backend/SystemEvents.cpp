#include "platform/backend/SystemEvents.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/Log.h"

namespace {
void Push(SDL_Event& e) {
    if (SDL_PushEvent(&e) < 0) Log::Write(std::string("Events: cannot push an event: ") + SDL_GetError());
}

void PushButton(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    Push(e);
}
}  // namespace

namespace SystemEvents {
void PointerDown(Vec2 at) {
    PushButton(SDL_MOUSEBUTTONDOWN, at);
}
void PointerUp(Vec2 at) {
    PushButton(SDL_MOUSEBUTTONUP, at);
}
void EnterBackground() {
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Push(e);
}
void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
}
}  // namespace SystemEvents
