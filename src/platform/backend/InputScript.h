#pragma once
// Scripted input for headless runs and tests, and the recorder that writes such scripts from a
// played session. A line is "FRAME ACTION [X Y]": tap X Y (pressed and let go within the frame),
// hold X Y (pressed, or moved while pressed), release, key NAME, background (the system sends the
// app to the background). The pointer goes through the same per-frame gathering as real events, so
// a script means exactly what the same events from a mouse or a finger would.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/backend/InputFrame.h"

class InputScript {
public:
    // Returns false and sets *error (with the line number) for a malformed line.
    bool AddLine(const std::string& line, int lineNumber, std::string* error);
    // A file larger than MaxFileBytes is refused before it is parsed (a device or a wrong file given
    // by mistake would otherwise be read without end).
    static constexpr size_t MaxFileBytes = 64u << 20;
    bool LoadFile(const std::string& path, std::string* error);
    // The input of the given frame, continuing from the previous frame's pointer. Asked again for
    // the same frame (the loop idles in the background without advancing), it replays nothing twice.
    Input::State StateFor(int frame);
    // Whether the frame last asked for sends the app to the background; asks once.
    bool TakeBackground();

private:
    struct Action {
        enum Kind { Tap, Hold, Release, KeyDown, Background } kind;
        float x = 0, y = 0;
        Key key = Key::None;
    };
    std::multimap<int, Action> actions_;
    InputFrame input_;
    int lastFrame_ = -1;
    bool background_ = false;
};

class InputRecorder {
public:
    explicit InputRecorder(const std::string& path);
    ~InputRecorder();
    bool Ok() const { return f_ != nullptr; }
    void Frame(int frame, const Input::State& s);

private:
    void Line(int frame, const char* verb, Vec2 at);
    std::FILE* f_ = nullptr;
    bool down_ = false;
    Vec2 last_;
};
