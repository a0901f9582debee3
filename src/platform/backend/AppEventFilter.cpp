#include "platform/backend/AppEventFilter.h"

#include <SDL.h>

#include <chrono>

namespace {
// Long enough for any frame, short of the time after which Android reports the app as hung. A frame
// still running then gets the event from the queue instead, later but not lost.
constexpr auto kFrameWait = std::chrono::seconds(2);

int SDLCALL Filter(void* self, SDL_Event* e) {
    return static_cast<AppEventFilter*>(self)->Handle(e->type) ? 0 : 1;
}
}  // namespace

AppEventFilter::AppEventFilter(Handlers handlers) : handlers_(std::move(handlers)) {
    SDL_SetEventFilter(Filter, this);
}

AppEventFilter::~AppEventFilter() {
    SDL_SetEventFilter(nullptr, nullptr);
}

bool AppEventFilter::Handle(uint32_t type) {
    const std::function<void()>* handler = nullptr;
    if (type == SDL_APP_WILLENTERBACKGROUND) handler = &handlers_.enterBackground;
    if (type == SDL_APP_TERMINATING) handler = &handlers_.terminate;
    if (!handler || !*handler) return false;
    std::unique_lock lock(lock_, std::defer_lock);
    if (!lock.try_lock_for(kFrameWait)) return false;
    (*handler)();
    return true;
}
