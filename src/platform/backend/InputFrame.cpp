#include "platform/backend/InputFrame.h"

#include <algorithm>
#include <cmath>

namespace {
unsigned Bit(PadButton b) {
    return 1u << unsigned(b);
}
}  // namespace

void InputFrame::Down(Vec2 at) {
    pos_ = at;
    if (down_) return;
    padLeads_ = false;  // the pointer is being used: the focus ring steps aside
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
    keysHeld_ |= 1u << unsigned(k);
    if (k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right || k == Key::Enter)
        padLeads_ = true;
}

void InputFrame::KeyUp(Key k) {
    keysHeld_ &= ~(1u << unsigned(k));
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
    keysHeld_ = 0;  // let go while the app was away, where no key-up reached it
}

InputFrame::Pad* InputFrame::Current() {
    return pads_.empty() ? nullptr : &pads_.back();
}

void InputFrame::Press(PadButton b) {
    padPressed_.push_back(b);
    padPressedBits_ |= Bit(b);
    padLeads_ = true;
}

void InputFrame::PadAdded(int64_t pad) {
    if (std::any_of(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; })) return;
    pads_.push_back({pad, 0, {}});
    padAdded_ = true;
    padLeads_ = true;  // a controller plugged in takes over at once
    stickSide_ = PadButton::Count;
}

void InputFrame::PadRemoved(int64_t pad) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
    if (it == pads_.end()) return;
    const bool current = std::next(it) == pads_.end();
    pads_.erase(it);
    if (!current) return;
    // The pad being played went: the game hears it, and the one before it (if any) starts from its
    // own state rather than the lost one's.
    padRemoved_ = true;
    stickSide_ = PadButton::Count;
    if (pads_.empty()) padLeads_ = false;
}

void InputFrame::PadButtonEvent(int64_t pad, PadButton b, bool down) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
    if (it == pads_.end() || b >= PadButton::LeftTrigger) return;
    const bool was = it->held & Bit(b);
    it->held = down ? it->held | Bit(b) : it->held & ~Bit(b);
    if (down && !was && &*it == Current()) Press(b);
}

void InputFrame::PadAxis(int64_t pad, Axis axis, int value) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
    if (it == pads_.end() || axis >= Axis::Count) return;
    it->axes[size_t(axis)] = value;
    if (axis != Axis::LeftTrigger && axis != Axis::RightTrigger) return;
    const PadButton b = axis == Axis::LeftTrigger ? PadButton::LeftTrigger : PadButton::RightTrigger;
    const bool was = it->held & Bit(b);
    const bool now = value > kTriggerPress;
    it->held = now ? it->held | Bit(b) : it->held & ~Bit(b);
    if (now && !was && &*it == Current()) Press(b);
}

Vec2 InputFrame::StickLean(int x, int y) {
    const Vec2 v{std::clamp(static_cast<float>(x) / 32767.f, -1.f, 1.f),
                 std::clamp(static_cast<float>(y) / 32767.f, -1.f, 1.f)};
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    if (m <= kDeadZone) return {};
    const float scale = (std::min(m, 1.f) - kDeadZone) / (1.f - kDeadZone) / m;
    return {v.x * scale, v.y * scale};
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
    s.keysHeld = keysHeld_;
    pressed_ = released_ = false;

    const Pad* pad = Current();
    s.padConnected = pad != nullptr;
    s.padAdded = padAdded_;
    s.padRemoved = padRemoved_;
    s.leftStick = pad ? StickLean(pad->axes[size_t(Axis::LeftX)], pad->axes[size_t(Axis::LeftY)]) : Vec2{};
    // The side the stick leans to, by its larger lean; none within the press threshold.
    PadButton side = PadButton::Count;
    const Vec2 l = s.leftStick;
    if (std::max(std::fabs(l.x), std::fabs(l.y)) >= kStickPress) {
        if (std::fabs(l.x) > std::fabs(l.y))
            side = l.x > 0 ? PadButton::StickRight : PadButton::StickLeft;
        else
            side = l.y > 0 ? PadButton::StickDown : PadButton::StickUp;
    }
    if (side != stickSide_) {
        stickSide_ = side;
        stickFrames_ = 0;
        if (side != PadButton::Count) Press(side);
    } else if (side != PadButton::Count) {
        ++stickFrames_;
        if (stickFrames_ >= kStickRepeatDelay && (stickFrames_ - kStickRepeatDelay) % kStickRepeatEvery == 0)
            Press(side);
    }
    s.padHeld = (pad ? pad->held : 0u) | padPressedBits_;
    if (side != PadButton::Count) s.padHeld |= Bit(side);
    s.padPressed = std::move(padPressed_);
    padPressed_.clear();
    padPressedBits_ = 0;
    padAdded_ = padRemoved_ = false;
    s.padLeads = padLeads_;
    return s;
}
