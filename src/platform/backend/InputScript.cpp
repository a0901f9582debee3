#include "platform/backend/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

bool InputScript::AddLine(const std::string& raw, int lineNumber, std::string* error) {
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    int frame;
    std::string verb;
    if (!(in >> frame)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) return true;  // blank or comment
        if (error) *error = "line " + std::to_string(lineNumber) + ": expected a frame number";
        return false;
    }
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    if (frame < 0) return fail("negative frame");
    if (!(in >> verb)) return fail("missing action");
    Action a{};
    if (verb == "tap" || verb == "hold") {
        a.kind = verb == "tap" ? Action::Tap : Action::Hold;
        if (!(in >> a.x >> a.y)) return fail(verb + " needs X Y");
    } else if (verb == "release") {
        a.kind = Action::Release;
    } else if (verb == "key") {
        std::string name;
        if (!(in >> name)) return fail("key needs a name");
        a.kind = Action::KeyDown;
        a.key = Input::KeyFromName(name);
        if (a.key == Key::None) return fail("unknown key " + name);
    } else {
        return fail("unknown action " + verb);
    }
    actions_.emplace(frame, a);
    return true;
}

bool InputScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream f(path);
    if (!f) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(f, line))
        if (!AddLine(line, ++n, error)) return false;
    return true;
}

Input::State InputScript::StateFor(int frame) {
    Input::State s;
    bool wasHeld = held_;
    if (releaseNext_) {
        held_ = false;
        releaseNext_ = false;
    }
    auto [lo, hi] = actions_.equal_range(frame);
    for (auto it = lo; it != hi; ++it) {
        const Action& a = it->second;
        switch (a.kind) {
            case Action::Tap:
                held_ = true;
                releaseNext_ = true;
                pos_ = {a.x, a.y};
                break;
            case Action::Hold:
                held_ = true;
                pos_ = {a.x, a.y};
                break;
            case Action::Release:
                held_ = false;
                break;
            case Action::KeyDown:
                s.keys.push_back(a.key);
                break;
        }
    }
    s.held = held_;
    s.position = pos_;
    s.pressed = held_ && !wasHeld;
    s.released = !held_ && wasHeld;
    return s;
}

InputRecorder::InputRecorder(const std::string& path) : f_(std::fopen(path.c_str(), "w")) {
    if (f_) std::fprintf(f_, "# recorded input: frame action [x y]\n");
}

InputRecorder::~InputRecorder() {
    if (f_) std::fclose(f_);
}

void InputRecorder::Frame(int frame, const Input::State& s) {
    if (!f_) return;
    if (s.held &&
        (!held_ || std::fabs(s.position.x - last_.x) >= 1 || std::fabs(s.position.y - last_.y) >= 1)) {
        std::fprintf(f_, "%d hold %d %d\n", frame, static_cast<int>(std::lround(s.position.x)),
                     static_cast<int>(std::lround(s.position.y)));
        last_ = s.position;
    } else if (!s.held && held_) {
        std::fprintf(f_, "%d release\n", frame);
    }
    held_ = s.held;
    for (Key k : s.keys) std::fprintf(f_, "%d key %s\n", frame, Input::KeyName(k));
    std::fflush(f_);
}
