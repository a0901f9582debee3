// The small per-frame services game code reads: time, input, screen size, scene requests, the
// application switches and the overlay list. The frame loop writes them.
#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/App.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace {
int g_frame = 0;
// Holds one frame's length from the start, so a read before the first Advance gets a usable step,
// not zero.
float g_dt = 1.f / Time::kFramesPerSecond;
int g_width = 1280, g_height = 720;
Input::State g_input;
std::string g_scene, g_pendingScene;
// Kept apart from the name, so a request counts whatever text it carries, an empty one included.
bool g_hasPending = false;
int g_targetFps = 30;
bool g_vsync = true, g_background = false, g_quit = false;
// Empty means no override: SystemLanguage then asks SDL.
std::string g_langOverride;
std::vector<Gui::Item> g_gui;
// Numbers the queued items in call order; TakeItems restarts it at 0.
int g_guiSeq = 0;

struct KeyName {
    Key key;
    const char* name;
};
// Read in both directions, by KeyFromName and KeyName. A key without a row here can't be parsed
// from text and is reported as "None".
constexpr KeyName kKeys[] = {{Key::Escape, "Escape"}, {Key::I, "I"},         {Key::C, "C"},
                             {Key::H, "H"},           {Key::M, "M"},         {Key::Num1, "1"},
                             {Key::Num2, "2"},        {Key::Num3, "3"},      {Key::Num4, "4"},
                             {Key::Num5, "5"},        {Key::Num6, "6"},      {Key::Num7, "7"},
                             {Key::Num8, "8"},        {Key::Up, "Up"},       {Key::Down, "Down"},
                             {Key::Left, "Left"},     {Key::Right, "Right"}, {Key::Enter, "Enter"}};

// SDL's own names for the buttons (SDL_GameControllerGetStringForButton), the triggers under
// their axis names, and names of our own for the stick's presses.
constexpr const char* kPadNames[] = {"a",
                                     "b",
                                     "x",
                                     "y",
                                     "back",
                                     "guide",
                                     "start",
                                     "leftstick",
                                     "rightstick",
                                     "leftshoulder",
                                     "rightshoulder",
                                     "dpup",
                                     "dpdown",
                                     "dpleft",
                                     "dpright",
                                     "lefttrigger",
                                     "righttrigger",
                                     "stickup",
                                     "stickdown",
                                     "stickleft",
                                     "stickright"};
// PadButtonName indexes the table by the enum's value and PadButtonFromName casts the index back,
// so the names must follow the order of PadButton. This catches a missing or extra name, but not
// two that are swapped.
static_assert(std::size(kPadNames) == size_t(PadButton::Count));
}  // namespace

namespace Time {
int FrameCount() {
    return g_frame;
}
float DeltaTime() {
    return g_dt;
}
// Counts the frame and stores its length together, so both readers describe the same frame until
// the next call.
void Advance(float dt) {
    ++g_frame;
    g_dt = dt;
}
void Reset() {
    g_frame = 0;
    g_dt = 1.f / kFramesPerSecond;
}
}  // namespace Time

namespace Screen {
int Width() {
    return g_width;
}
int Height() {
    return g_height;
}
// Each side is at least 1: a window reported as 0 x 0 becomes 1 x 1, so dividing by the width or
// height stays defined.
void SetLogicalSize(int w, int h) {
    g_width = std::max(1, w);
    g_height = std::max(1, h);
}
}  // namespace Screen

namespace Input {
bool PointerHeld() {
    return g_input.held;
}
bool PointerPressed() {
    return g_input.pressed;
}
bool PointerReleased() {
    return g_input.released;
}
Vec2 PointerPosition() {
    return g_input.position;
}
bool KeyPressed(Key k) {
    return std::find(g_input.keys.begin(), g_input.keys.end(), k) != g_input.keys.end();
}
// The held keys are a bit mask with the key's enum value as bit number: for value 3 the mask moves
// right by 3 and its lowest bit is the answer.
bool KeyHeld(Key k) {
    return (g_input.keysHeld >> unsigned(k)) & 1u;
}
// Refers to the stored state itself, so the contents change with the next SetFrameState; copy the
// list to keep it longer.
const std::vector<Key>& KeysPressed() {
    return g_input.keys;
}
bool PadConnected() {
    return g_input.padConnected;
}
bool PadPressed(PadButton b) {
    return std::find(g_input.padPressed.begin(), g_input.padPressed.end(), b) != g_input.padPressed.end();
}
bool PadHeld(PadButton b) {
    return (g_input.padHeld >> unsigned(b)) & 1u;
}
const std::vector<PadButton>& PadsPressed() {
    return g_input.padPressed;
}
Vec2 PadStick() {
    return g_input.leftStick;
}
// The match is exact, case included: "dpup" is found, "DpUp" is not. Count stands for no such
// button, and PadButtonName turns it into "none".
PadButton PadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadNames); ++i)
        if (name == kPadNames[i]) return PadButton(i);
    return PadButton::Count;
}
const char* PadButtonName(PadButton b) {
    return size_t(b) < std::size(kPadNames) ? kPadNames[size_t(b)] : "none";
}
// Replaces the whole state, so a press from the previous frame is gone unless the new state lists
// it again.
void SetFrameState(const State& s) {
    g_input = s;
}
const State& FrameState() {
    return g_input;
}

Key KeyFromName(std::string_view name) {
    for (auto& k : kKeys)
        if (name == k.name) return k.key;
    return Key::None;
}
const char* KeyName(Key key) {
    for (auto& k : kKeys)
        if (k.key == key) return k.name;
    return "None";
}
}  // namespace Input

namespace Scenes {
// Only records the request. A second call before TakePending replaces the first, so the last name
// asked for wins.
void Load(std::string_view name) {
    g_pendingScene = std::string(name);
    g_hasPending = true;
}
const std::string& ActiveName() {
    return g_scene;
}
// Hands each request over once, as the flag is cleared here. With nothing pending, name is left
// untouched. The active name doesn't change either; that takes SetActiveName.
bool TakePending(std::string& name) {
    if (!g_hasPending) return false;
    g_hasPending = false;
    name = g_pendingScene;
    return true;
}
void SetActiveName(std::string_view name) {
    g_scene = std::string(name);
}
}  // namespace Scenes

namespace App {
void SetTargetFrameRate(int fps) {
    // Zero or a negative rate falls back to 30, so the stored rate is always positive.
    g_targetFps = fps > 0 ? fps : 30;
}
int TargetFrameRate() {
    return g_targetFps;
}
void SetVSync(bool on) {
    g_vsync = on;
}
bool VSync() {
    return g_vsync;
}
void SetRunInBackground(bool on) {
    g_background = on;
}
bool RunInBackground() {
    return g_background;
}
void Quit() {
    g_quit = true;
}
bool QuitRequested() {
    return g_quit;
}
void ClearQuit() {
    g_quit = false;
}

std::string SystemLanguage() {
    // The override is returned as it was given, neither lowercased nor cut at a separator.
    if (!g_langOverride.empty()) return g_langOverride;
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL's list ends with an entry whose language is null, so an empty list keeps "en". The
        // text is copied before the list is freed.
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    // The language part only: "fr" of "fr_CA"; a three-letter code stays whole.
    return code.substr(0, code.find_first_of("_-"));
}
void SetSystemLanguageForTests(std::string_view code) {
    g_langOverride = std::string(code);
}

void OpenURL(std::string_view url) {
    // Only web addresses: the text comes from settings and must not open files or programs.
    std::string u(url);
    if (u.rfind("https://", 0) != 0 && u.rfind("http://", 0) != 0) {
        Log::Write("App: refused to open \"" + u + "\" (not a web address)");
        return;
    }
    Log::Write("App: open " + u);
    // Without SDL's video subsystem, as in a headless run, the address is logged and nothing
    // opens.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_OpenURL(u.c_str());
}
}  // namespace App

namespace Gui {
// Queues the picture without drawing it; items pile up until TakeItems collects them.
void DrawTexture(const Rect& screen, std::shared_ptr<Image> image, Color tint, int depth) {
    g_gui.push_back({screen, std::move(image), tint, depth, g_guiSeq++});
}
std::vector<Item> TakeItems() {
    std::vector<Item> out;
    // The swap leaves the queue empty for the next round of calls.
    out.swap(g_gui);
    g_guiSeq = 0;
    // Higher depth is further back, so it is drawn first.
    std::stable_sort(out.begin(), out.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // Equal depths keep their call order because the sort is stable: depths 0, 5, 5 come out as 5,
    // 5, 0, with the first 5 queued still ahead of the second and so drawn beneath it.
    return out;
}
}  // namespace Gui
