#include "platform/Animator.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"

const AnimState* AnimController::Find(std::string_view state) const {
    auto it = states.find(state);
    return it == states.end() ? nullptr : &it->second;
}

void Animator::Describe(Fields& f) {
    f.Field("controller", controllerPath_);
    f.Field("speed", speed);
    f.Field("enabled", enabled);
}

void Animator::Awake() {
    if (!controller && !controllerPath_.empty()) SetController(Resources::LoadController(controllerPath_));
}

void Animator::SetController(std::shared_ptr<AnimController> c) {
    controller = std::move(c);
    state_ = nullptr;
    if (controller && !controller->defaultState.empty()) Play(controller->defaultState, true);
}

void Animator::Play(std::string_view state, bool restart) {
    if (!controller) return;
    if (!restart && state_ && state_->name == state) return;
    const AnimState* s = controller->Find(state);
    if (!s) {
        Log::Once("Animator: no state '" + std::string(state) + "' in " + controller->path);
        return;
    }
    state_ = s;
    time_ = 0;
    lastFrame_ = -1;
    ++serial_;
    ShowFrame();
}

int Animator::CurrentFrame() const {
    if (!state_ || state_->frames.empty()) return 0;
    long n = static_cast<long>(state_->frames.size());
    long f = std::max(0L, lastFrame_);
    return static_cast<int>(state_->loop ? f % n : std::min(f, n - 1));
}

bool Animator::Finished() const {
    return state_ && !state_->loop && lastFrame_ >= static_cast<long>(state_->frames.size()) - 1;
}

void Animator::ShowFrame() {
    if (!state_ || state_->frames.empty()) return;
    if (auto* sr = gameObject->GetComponent<SpriteRenderer>()) sr->sprite = state_->frames[CurrentFrame()];
}

void Animator::Tick(float dt) {
    if (!state_ || state_->frames.empty()) return;
    time_ += dt * speed;
    const long n = static_cast<long>(state_->frames.size());
    long now = static_cast<long>(std::floor(time_ * state_->fps + 1e-4f));
    if (!state_->loop) now = std::min(now, n - 1);
    if (now <= lastFrame_) return;
    const AnimState* playing = state_;
    const unsigned serial = serial_;
    // Every frame entered since the last tick fires its events, in order.
    for (long f = lastFrame_ + 1; f <= now; ++f) {
        lastFrame_ = f;
        int local = static_cast<int>(f % n);
        for (const AnimEvent& e : playing->events) {
            if (e.frame != local) continue;
            if (!gameObject->SendMessage(e.call, e.arg))
                Log::Once("Animator: nobody handles event '" + e.call + "' on " + gameObject->name);
            if (serial != serial_ || !IsAlive()) return;  // a handler changed state or removed us
        }
    }
    ShowFrame();
}
