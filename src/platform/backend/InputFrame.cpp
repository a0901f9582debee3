#include "platform/backend/InputFrame.h"

void InputFrame::Down(Vec2 at) {
    pos_ = at;
    if (down_) return;
    down_ = true;
    pressed_ = true;
    pressPos_ = at;
}

void InputFrame::Up() {
    if (!down_) return;
    down_ = false;
    released_ = true;
}

void InputFrame::Move(Vec2 to) {
    pos_ = to;
}

void InputFrame::KeyDown(Key k) {
    keys_.push_back(k);
}

void InputFrame::FingerDown(Finger f, Vec2 at) {
    // Another finger already is the pointer, or the mouse holds it: this touch is no press.
    if (finger_ || down_) return;
    finger_ = f;
    Down(at);
}

void InputFrame::FingerMove(Finger f, Vec2 to) {
    if (finger_ == f) Move(to);
}

void InputFrame::FingerUp(Finger f, Vec2 at) {
    if (finger_ != f) return;
    finger_.reset();
    Move(at);
    Up();
}

void InputFrame::Cancel() {
    finger_.reset();
    Up();
}

Input::State InputFrame::Take() {
    Input::State s;
    s.down = down_;
    s.held = down_ || pressed_;
    s.pressed = pressed_;
    s.released = released_;
    // A tap already over: the game acts where it touched, not where the mouse went afterwards.
    s.position = !down_ && pressed_ ? pressPos_ : pos_;
    s.keys = std::move(keys_);
    keys_.clear();
    pressed_ = released_ = false;
    return s;
}
