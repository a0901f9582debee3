/*
 * Turns lines of text into input replayed frame by frame, and writes a played session back out as
 * such lines. AddLine checks a line and stores an action under its frame; Apply looks up the frame
 * being run and sends each of its actions on. Taps, holds, releases and keys go straight into the
 * InputFrame, fingers and system events through SystemEvents, pads through VirtualPad, and a trip
 * to the background is left in fields that TakeBackground and TakeForeground hand to the loop. The
 * recorder goes the other way: it compares each frame's state with what it remembers of the one
 * before and writes the differences, so Frame has to see the frames in order.
 */
#include "platform/backend/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/Screen.h"
#include "platform/backend/SystemEvents.h"
#include "platform/backend/VirtualPad.h"

bool InputScript::AddLine(const std::string& raw, int lineNumber, std::string* error) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    int frame;
    std::string verb;
    if (!(in >> frame)) {
        // The '\r' counts as blank because LoadFile reads in binary, where a file with CRLF line
        // ends keeps it.
        if (line.find_first_not_of(" \t\r") == std::string::npos) return true;  // blank or comment
        if (error) *error = "line " + std::to_string(lineNumber) + ": expected a frame number";
        return false;
    }
    // Gives back false, so that a check can report and leave in one return; the caller may pass no
    // error string.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    // lastFrame_ starts at -1, so an action at frame -1 would be taken by Apply as already played.
    if (frame < 0) return fail("negative frame");
    if (!(in >> verb)) return fail("missing action");
    Action a{};
    if (verb == "tap" || verb == "hold") {
        a.kind = verb == "tap" ? Action::Tap : Action::Hold;
        if (!(in >> a.x >> a.y)) return fail(verb + " needs X Y");
    } else if (verb == "release") {
        a.kind = Action::Release;
    } else if (verb == "background") {
        a.kind = Action::Background;
        // With no number the read fails and a.x is 0, which Apply turns into awayFor_ 0: no
        // scripted return. A number given must be at least 1.
        if (in >> a.x && a.x < 1) return fail("background needs a positive number of turns, or none");
    } else if (verb == "finger" || verb == "finger2") {
        a.finger = verb == "finger2" ? 1 : 0;
        std::string what;
        if (!(in >> what)) return fail(verb + " needs down, move or up");
        if (what == "down" || what == "move") {
            a.kind = what == "down" ? Action::FingerDown : Action::FingerMove;
            if (!(in >> a.x >> a.y)) return fail(verb + " " + what + " needs X Y");
            a.at = true;
        } else if (what == "up") {
            a.kind = Action::FingerUp;
            // Both numbers are needed for a place; without them the lift happens where PushFinger
            // last put this finger.
            a.at = static_cast<bool>(in >> a.x >> a.y);
        } else {
            return fail(verb + " needs down, move or up, not " + what);
        }
    } else if (verb == "back") {
        a.kind = Action::Back;
    } else if (verb == "lowmemory") {
        a.kind = Action::LowMemory;
    } else if (verb == "devicereset") {
        a.kind = Action::DeviceReset;
    } else if (verb == "resize") {
        a.kind = Action::Resize;
        if (!(in >> a.x >> a.y) || a.x < 1 || a.y < 1) return fail("resize needs a width and a height");
    } else if (verb == "pad") {
        std::string what;
        if (!(in >> what)) return fail("pad needs attach, detach, a button or axis");
        if (what == "attach" || what == "detach") {
            a.kind = what == "attach" ? Action::PadAttach : Action::PadDetach;
        } else if (what == "axis") {
            std::string name;
            long value = 0;
            if (!(in >> name >> value)) return fail("pad axis needs an axis and a value");
            a.kind = Action::PadAxis;
            // The finger field carries the axis number here and the button number below; a
            // negative one means the name is unknown.
            a.finger = VirtualPad::AxisFromName(name);
            if (a.finger < 0) return fail("unknown pad axis " + name);
            if (value < -32768 || value > 32767) return fail("pad axis value out of -32768..32767");
            // A float holds whole numbers of this size exactly, so the cast back to int in Apply
            // gives the same value.
            a.x = static_cast<float>(value);
        } else {
            std::string state;
            a.kind = Action::PadButton;
            a.finger = VirtualPad::ButtonFromName(what);
            if (a.finger < 0) return fail("unknown pad button " + what);
            if (!(in >> state) || (state != "down" && state != "up"))
                return fail("pad " + what + " needs down or up");
            a.x = state == "down" ? 1.f : 0.f;
        }
    } else if (verb == "key") {
        std::string name, state;
        if (!(in >> name)) return fail("key needs a name");
        // A tap unless a state word follows, which makes it one half of a held key.
        a.kind = Action::KeyTap;
        a.key = Input::KeyFromName(name);
        if (a.key == Key::None) return fail("unknown key " + name);
        if (in >> state) {
            if (state != "down" && state != "up") return fail("key " + name + " takes down, up or nothing");
            a.kind = state == "down" ? Action::KeyDown : Action::KeyUp;
        }
    } else {
        return fail("unknown action " + verb);
    }
    // A multimap keeps equal keys in the order they were added, so the actions of one frame play
    // in the order of their lines, while the frames themselves may come in any order.
    actions_.emplace(frame, a);
    return true;
}

// Adds to the actions already held and stops at the first bad line; the lines before it stay
// loaded.
bool InputScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    // Read in bounded pieces: a script of a whole soak run is a few megabytes, so anything past the
    // limit is no script.
    std::string text;
    char buf[65536];
    // The last piece is usually short, which marks the stream as failed though it holds data, so
    // the loop goes by gcount. Since the size test is <=, a text of exactly MaxFileBytes is read
    // once more, which shows whether the file goes on.
    while (text.size() <= MaxFileBytes && f.read(buf, sizeof buf).gcount() > 0)
        text.append(buf, static_cast<size_t>(f.gcount()));
    if (text.size() > MaxFileBytes) {
        if (error)
            *error = path + " is larger than a script may be (" + std::to_string(MaxFileBytes >> 20) + " MB)";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    while (std::getline(lines, line))
        if (!AddLine(line, ++n, error)) return false;
    return true;
}

void InputScript::PushFinger(const Action& a) {
    // A reference, so that a place given now is remembered for a later lift without one.
    Vec2& last = fingerAt_[a.finger];
    if (a.at) last = {a.x, a.y};
    // The default is a plain fraction: on a screen 1280 wide, x 640 becomes 0.5.
    const Vec2 n = touchPoint ? touchPoint(last)
                              : Vec2{last.x / static_cast<float>(Screen::Width()),
                                     last.y / static_cast<float>(Screen::Height())};
    if (a.kind == Action::FingerDown) SystemEvents::FingerDown(a.finger, n);
    if (a.kind == Action::FingerMove) SystemEvents::FingerMove(a.finger, n);
    if (a.kind == Action::FingerUp) SystemEvents::FingerUp(a.finger, n);
}

void InputScript::Apply(int frame, InputFrame& input) {
    // Only the last frame is remembered, so the frame number should move forward: going back to an
    // earlier one plays it again. A frame never asked for is not made up later.
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    auto [lo, hi] = actions_.equal_range(frame);
    for (auto it = lo; it != hi; ++it) {
        const Action& a = it->second;
        const Vec2 at{a.x, a.y};
        switch (a.kind) {
            case Action::Tap:
                input.Down(at);
                input.Up();
                break;
            case Action::Hold:
                input.Down(at);  // already down: a move
                break;
            case Action::Release:
                input.Up();
                break;
            case Action::KeyTap:  // pressed and let go within the frame
                input.KeyDown(a.key);
                input.KeyUp(a.key);
                break;
            case Action::KeyDown:
                input.KeyDown(a.key);
                break;
            case Action::KeyUp:
                input.KeyUp(a.key);
                break;
            case Action::Background:
                background_ = true;
                // A plain "background" sets 0 here and so also drops a count still running from an
                // earlier one.
                awayFor_ = static_cast<int>(a.x);
                break;
            case Action::FingerDown:
            case Action::FingerMove:
            case Action::FingerUp:
                PushFinger(a);
                break;
            case Action::Back:
                SystemEvents::BackKey();
                break;
            case Action::LowMemory:
                SystemEvents::LowMemory();
                break;
            case Action::DeviceReset:
                SystemEvents::DeviceReset();
                break;
            case Action::Resize:
                SystemEvents::SizeChanged(static_cast<int>(a.x), static_cast<int>(a.y));
                break;
            // SDL reports a pad it cannot make as an error the log already holds: the run goes on
            // without it, as a game does without a controller.
            case Action::PadAttach:
                VirtualPad::Attach(nullptr);
                break;
            case Action::PadDetach:
                VirtualPad::Detach();
                break;
            case Action::PadButton:
                VirtualPad::Button(a.finger, a.x != 0, nullptr);
                break;
            case Action::PadAxis:
                VirtualPad::Axis(a.finger, static_cast<int>(a.x), nullptr);
                break;
        }
    }
}

// Sees what Apply puts into input_ itself, the pointer and key actions; finger, system and pad
// actions leave by SDL's side and are not in this result.
Input::State InputScript::StateFor(int frame) {
    Apply(frame, input_);
    return input_.Take();
}

bool InputScript::TakeBackground() {
    return std::exchange(background_, false);
}

bool InputScript::TakeForeground() {
    // After "background 3" the count goes 2, 1, 0 and the third call says true. At 0 the first
    // test stops it, so later calls say false and the count never goes below zero.
    return awayFor_ > 0 && --awayFor_ == 0;
}

// Starts the file afresh. If it cannot be opened f_ stays null, Ok says so, and Frame then does
// nothing.
InputRecorder::InputRecorder(const std::string& path) : f_(std::fopen(path.c_str(), "w")) {
    if (f_) std::fprintf(f_, "# recorded input: frame action [x y]\n");
}

InputRecorder::~InputRecorder() {
    if (f_) std::fclose(f_);
}

// Needs an open file, which Frame has checked. The script gets whole pixels, but last_ keeps the
// exact place, so rounding does not add up in the movement test.
void InputRecorder::Line(int frame, const char* verb, Vec2 at) {
    std::fprintf(f_, "%d %s %d %d\n", frame, verb, static_cast<int>(std::lround(at.x)),
                 static_cast<int>(std::lround(at.y)));
    last_ = at;
}

// The lines that make InputScript gather the same frame again. Within one frame a pointer can go up,
// be pressed and go up again; the frame's flags say which of those happened.
void InputRecorder::Frame(int frame, const Input::State& s) {
    if (!f_) return;
    // The release comes before any new press. A pointer held before, let go and pressed again
    // gives "release" then "hold"; were the hold first, it would replay as a move and the release
    // would end it.
    if (down_ && s.released) std::fprintf(f_, "%d release\n", frame);
    // A press already let go: from up, any press with a release; from down, one that ends up.
    if (s.pressed && s.released && (!down_ || !s.down)) Line(frame, "tap", s.position);
    // Measured from the last place written, not from the last frame, so a slow drift is not lost:
    // at 0.4 pixels a frame, the third frame reaches 1.2 and is written.
    const bool moved = std::fabs(s.position.x - last_.x) >= 1 || std::fabs(s.position.y - last_.y) >= 1;
    if (s.down && (!down_ || s.pressed || moved)) Line(frame, "hold", s.position);
    down_ = s.down;
    // A key pressed and still held at the frame's end goes down, one pressed and let go is a tap,
    // one held before and not now goes up.
    for (Key k : s.keys)
        std::fprintf(f_, "%d key %s%s\n", frame, Input::KeyName(k),
                     (s.keysHeld >> unsigned(k)) & 1u ? " down" : "");
    // Bit b stands for Key(b), the same numbering as the shift by unsigned(k) above.
    for (unsigned b = 0; b < 32; ++b)
        if ((keysHeld_ >> b & 1u) && !(s.keysHeld >> b & 1u))
            std::fprintf(f_, "%d key %s up\n", frame, Input::KeyName(Key(b)));
    keysHeld_ = s.keysHeld;
    PadLines(frame, s);
    // Flushed each frame, so a session that ends abruptly still leaves its script up to the last
    // full frame.
    std::fflush(f_);
}

void InputRecorder::PadLines(int frame, const Input::State& s) {
    if (s.padConnected != padIn_) {
        std::fprintf(f_, "%d pad %s\n", frame, s.padConnected ? "attach" : "detach");
        padIn_ = s.padConnected;
        // A pad just plugged in is compared with one at rest, so a button already held gets its
        // "down" line. Unplugging writes no "up" lines.
        padHeld_ = 0;
        stick_ = {};
    }
    if (!padIn_) return;
    // Buttons up to the d-pad by SDL's names (PadButtonName gives them); the triggers as their axes.
    for (int b = 0; b <= int(PadButton::RightTrigger); ++b) {
        const unsigned bit = 1u << unsigned(b);
        if ((s.padHeld & bit) == (padHeld_ & bit)) continue;
        const bool down = s.padHeld & bit;
        // Only held or not is known from the bits, so a trigger is written as a full pull, well
        // past kTriggerPress, or as 0. This relies on the two triggers being the last values the
        // loop visits.
        if (b >= int(PadButton::LeftTrigger))
            std::fprintf(f_, "%d pad axis %s %d\n", frame, Input::PadButtonName(PadButton(b)),
                         down ? 32767 : 0);
        else
            std::fprintf(f_, "%d pad %s %s\n", frame, Input::PadButtonName(PadButton(b)),
                         down ? "down" : "up");
    }
    padHeld_ = s.padHeld;
    if (s.leftStick == stick_) return;
    // Back through the dead zone: the raw lean whose stretched value is the frame's.
    const Vec2 v = s.leftStick;
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    // Undoes the dead zone's stretch and gives a factor for both axes. A lean of (0.6, 0) has m
    // 0.6, a raw length of 0.25 + 0.6 * 0.75 = 0.7 and a factor of about 1.167, so leftx is
    // written as 22937. A centred stick takes 0 instead of dividing by zero.
    const float raw = m > 0 ? (InputFrame::kDeadZone + m * (1 - InputFrame::kDeadZone)) / m : 0;
    const auto axis = [&](const char* name, float lean) {
        // The clamp keeps a full lean, pushed slightly over 1 by rounding, within the range
        // AddLine accepts.
        const long value = std::lround(std::clamp(lean * raw, -1.f, 1.f) * 32767.f);
        std::fprintf(f_, "%d pad axis %s %ld\n", frame, name, value);
    };
    // Both axes: the dead zone is round, so either one's raw value depends on the other's.
    axis("leftx", v.x);
    axis("lefty", v.y);
    stick_ = v;
}
