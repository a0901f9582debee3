#pragma once
// Scripted input for headless runs and tests, and the recorder that writes such scripts from a
// played session. A line is "FRAME ACTION [X Y]": tap X Y (pressed and let go within the frame),
// hold X Y (pressed, or moved while pressed), release, key NAME (pressed and let go within the
// frame), key NAME down, key NAME up (held between the two), background (the system sends the app to
// the background). The pointer goes through the same per-frame gathering as real events, so
// a script means exactly what the same events from a mouse or a finger would.
//
// The system's own events, pushed onto SDL's queue for the frame's poll to read as a phone's would:
// finger down X Y, finger move X Y, finger up [X Y] (the first finger; finger2 the same for a second
// one), back (the Android back key), background N (away for N turns of the loop, then back: frames do
// not advance in the background), lowmemory, devicereset (the renderer's textures are
// lost), resize W H (the screen's new size; a headless run takes it, a window keeps its own).
//
// A gamepad, SDL's own virtual controller, plugged in and pressed through SDL as a real one is:
// pad attach, pad detach, pad BUTTON down|up, pad axis AXIS VALUE, with SDL's names for the buttons
// and axes (a, b, x, y, back, start, leftshoulder, dpup..., leftx, lefty, lefttrigger...) and VALUE
// from -32768 to 32767 (a trigger from 0). A button or axis line plugs the pad in when it is not.
#include <cstdio>
#include <functional>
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
    // Gathers the frame's pointer and keys into `input` and pushes its system events, to be read by
    // the poll that follows. Asked again for the same frame (the loop idles in the background without
    // advancing), it replays nothing twice.
    void Apply(int frame, InputFrame& input);
    // The same into the script's own pointer, read at once (tests of the script alone).
    Input::State StateFor(int frame);
    // Where a finger at a logical point touches, in SDL's normalised coordinates (the display's
    // Display::TouchPoint); by default the logical screen's fraction.
    std::function<Vec2(Vec2)> touchPoint;
    // Whether the frame last asked for sends the app to the background; asks once.
    bool TakeBackground();
    // Whether the app, sent away by "background N", comes back now; asked once a turn of the loop.
    bool TakeForeground();

private:
    struct Action {
        enum Kind {
            Tap,
            Hold,
            Release,
            KeyTap,
            KeyDown,
            KeyUp,
            Background,
            FingerDown,
            FingerMove,
            FingerUp,
            Back,
            LowMemory,
            DeviceReset,
            Resize,
            PadAttach,
            PadDetach,
            PadButton,
            PadAxis
        } kind;
        float x = 0, y = 0;
        bool at = false;  // x, y given (a finger's lift may leave them out)
        int finger = 0;   // or the pad's button or axis
        Key key = Key::None;
    };
    void PushFinger(const Action& a);
    std::multimap<int, Action> actions_;
    InputFrame input_;
    Vec2 fingerAt_[2];  // where each finger last touched
    int lastFrame_ = -1;
    bool background_ = false;
    int awayFor_ = 0;  // turns of the loop until a scripted return to the foreground, 0: none
};

// Writes a script of what a session did: the pointer, the keys and the pad (which plays back as the
// virtual one).
class InputRecorder {
public:
    explicit InputRecorder(const std::string& path);
    ~InputRecorder();
    bool Ok() const { return f_ != nullptr; }
    void Frame(int frame, const Input::State& s);

private:
    void Line(int frame, const char* verb, Vec2 at);
    // The pad's lines: plugged in or out, buttons and triggers that changed, the stick where it leans
    // now (its raw values, from which the frame's lean comes back).
    void PadLines(int frame, const Input::State& s);
    std::FILE* f_ = nullptr;
    bool down_ = false;
    Vec2 last_;
    unsigned keysHeld_ = 0;
    bool padIn_ = false;
    unsigned padHeld_ = 0;
    Vec2 stick_;
};
