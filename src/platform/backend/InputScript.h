#pragma once
// Scripted input for headless runs and tests, and the recorder that writes such scripts from a
// played session. A line is "FRAME ACTION [X Y]": tap X Y, hold X Y, release, key NAME.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"

class InputScript {
public:
    // Returns false and sets *error (with the line number) for a malformed line.
    bool AddLine(const std::string& line, int lineNumber, std::string* error);
    bool LoadFile(const std::string& path, std::string* error);
    // The input of the given frame, continuing from the previous frame's pointer.
    Input::State StateFor(int frame);

private:
    struct Action {
        enum Kind { Tap, Hold, Release, KeyDown } kind;
        float x = 0, y = 0;
        Key key = Key::None;
    };
    std::multimap<int, Action> actions_;
    bool held_ = false;
    bool releaseNext_ = false;
    Vec2 pos_;
};

class InputRecorder {
public:
    explicit InputRecorder(const std::string& path);
    ~InputRecorder();
    bool Ok() const { return f_ != nullptr; }
    void Frame(int frame, const Input::State& s);

private:
    std::FILE* f_ = nullptr;
    bool held_ = false;
    Vec2 last_;
};
