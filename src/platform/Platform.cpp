#include "platform/Platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Backdrop.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/FrameStats.h"
#include "platform/GameObject.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/TextMetrics.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/backend/AppEventFilter.h"
#include "platform/backend/Display.h"
#include "platform/backend/InputScript.h"
#include "platform/backend/MixerAudio.h"
#include "platform/backend/SdlEvents.h"
#include "platform/backend/StaticPrefix.h"
#include "platform/backend/SystemEvents.h"
#include "platform/backend/VirtualPad.h"

struct Platform::Impl {
    Platform* self = nullptr;
    PlatformOptions opt;
    std::unique_ptr<World> world;
    std::unique_ptr<Display> display;
    std::unique_ptr<AudioDevice> audio;
    InputScript script;
    bool scripted = false;
    std::unique_ptr<InputRecorder> recorder;
    InputFrame live;
    std::unique_ptr<AppEventFilter> filter;
    bool background = false;
    bool quitDelivered = false;
    int screenW = 0, screenH = 0;  // the logical size the scene was last laid out for
    int framesRun = 0;
    std::shared_ptr<Image> lastCapture;
    int capturedRun = -1;  // framesRun when lastCapture was the last drawn frame
    uint64_t frameStartTicks = 0;
    uint64_t nextFrameTicks = 0;  // when the next frame is due (window backend)
    std::unique_ptr<FrameStats> stats;
    StaticPrefix prefix;
    DrawCounts drawCounts;

    void Broadcast(void (Behaviour::*fn)()) {
        auto list = world->Behaviours();
        for (Behaviour* b : list)
            if (b->IsAlive()) (b->*fn)();
    }
    void BroadcastPause(bool paused) {
        auto list = world->Behaviours();
        for (Behaviour* b : list)
            if (b->IsAlive()) b->OnApplicationPause(paused);
    }
    // Reached from the event filter as soon as the system sends the event, or from the loop's poll
    // when the filter could not wait for the frame to end.
    void EnterBackground() {
        if (background) return;
        background = true;
        Audio::Device().Pause(true);
        BroadcastPause(true);
    }
    void EnterForeground() {
        if (!background) return;
        background = false;
        Audio::Device().Pause(false);
        BroadcastPause(false);
    }
    void ReleaseMemory();
    void NoticeScreenSize() {
        if (Screen::Width() == screenW && Screen::Height() == screenH) return;
        const bool first = screenW == 0;
        screenW = Screen::Width(), screenH = Screen::Height();
        if (first) return;
        Log::Write("Screen: now " + std::to_string(screenW) + " x " + std::to_string(screenH));
        Broadcast(&Behaviour::OnScreenResized);
    }
    void DeliverQuit() {
        if (quitDelivered) return;
        quitDelivered = true;
        Broadcast(&Behaviour::OnApplicationQuit);
        if (self->onQuit) self->onQuit();
    }
    void Draw(bool capture);
    void SwitchScene(const std::string& name);
};

Platform::Platform(const PlatformOptions& options) : impl_(std::make_unique<Impl>()) {
    Impl& p = *impl_;
    p.self = this;
    p.opt = options;
    // A headless run reads the event queue too (scripts and tests put system events on it), but
    // keeps the default reaction to Ctrl-C rather than turning it into a quit request.
    if (options.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A touch arrives as finger events and a click as mouse events; SDL's copy of either as the
    // other would be a second tap (copies still made, by a system that ignores this, are dropped
    // when read).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Process::OneHeap();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    // Before any picture is decoded, on whichever thread.
    IMG_Init(IMG_INIT_PNG);

    std::string dir = options.dataDir;
    if (dir.empty()) {
        char* pref = SDL_GetPrefPath("Stonecrawl", "Stonecrawl");
        // Built as a new string: GCC 12 warns (wrongly, -Wrestrict) on assigning a literal here.
        dir = pref ? std::string(pref) : std::string(1, '.');
        SDL_free(pref);
    }
    // Without its folder the game could save nothing, and the log that would say so has no place
    // either: the start stops here, naming the folder.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error("cannot create the data folder " + dir + ": " +
                                 (ec ? ec.message() : std::string("something else stands there")));
    }
    Files::SetDataDir(dir);
    Settings::Reload();
    if (!options.resources.index.empty()) Resources::Use(options.resources);
    // Opening the display (a connection to the window system) takes as long as decoding a
    // full-screen picture: both at once.
    if (!options.firstScene.empty()) Resources::DecodeSceneAhead(options.firstScene);
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    }
    // Controllers are played on a screen: a run without a window starts SDL's controller support
    // only when its script plugs in a pad.
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Write(std::string("Pad: no controller support: ") + SDL_GetError());

    Random::Seed(options.seed
                     ? *options.seed
                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Time::Reset();
    // No input yet, whatever the last platform of this process saw (a pad it had plugged in).
    Input::SetFrameState({});
    App::ClearQuit();
    App::SetRunInBackground(false);  // what a new process starts with, whatever ran before it
    p.world = std::make_unique<World>();
    p.display = options.headless ? MakeHeadlessDisplay(options.width, options.height)
                                 : MakeWindowDisplay(options.width, options.height, options.renderer,
                                                     options.windowDirect);
    TextMetrics::SetMeasurer(
        [d = &p.display->Draw()](std::string_view s, float h) { return d->MeasureText(s, h); });
    if (options.audio && !options.headless) p.audio = MakeMixerAudio();
    Audio::SetDevice(p.audio.get());

    p.script.touchPoint = [d = p.display.get()](Vec2 at) { return d->TouchPoint(at); };
    p.screenW = Screen::Width(), p.screenH = Screen::Height();
    if (!options.scriptPath.empty()) {
        std::string err;
        if (!p.script.LoadFile(options.scriptPath, &err)) throw std::runtime_error("input script: " + err);
        p.scripted = true;
    }
    if (!options.recordPath.empty()) {
        p.recorder = std::make_unique<InputRecorder>(options.recordPath);
        if (!p.recorder->Ok()) Log::Write("Input: cannot write the recording to " + options.recordPath);
    }
    p.filter = std::make_unique<AppEventFilter>(AppEventFilter::Handlers{
        [&p] { p.EnterBackground(); },
        [&p] { p.DeliverQuit(); },
    });
    if (!options.statsPath.empty()) p.stats = std::make_unique<FrameStats>(options.statsPath);
    p.frameStartTicks = SDL_GetPerformanceCounter();
    p.nextFrameTicks = p.frameStartTicks;
}

Platform::~Platform() {
    Impl& p = *impl_;
    p.filter.reset();
    p.world->Clear();
    p.world->EndFrame();
    p.world.reset();
    Resources::ClearCache();
    Audio::SetDevice(nullptr);
    p.audio.reset();
    TextMetrics::SetMeasurer(nullptr);
    p.display.reset();
    ClosePads();
    VirtualPad::Detach();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

World& Platform::GetWorld() {
    return *impl_->world;
}

void Platform::Impl::SwitchScene(const std::string& name) {
    world->ClearScene();
    world->EndFrame();
    Scenes::SetActiveName(name);
    if (!Resources::LoadSceneObjects(name)) Log::Write("Scenes: no scene named " + name);
}

void Platform::StartScene(const std::string& name) {
    impl_->SwitchScene(name);
}

void Platform::AddScriptLine(const std::string& line) {
    std::string err;
    if (!impl_->script.AddLine(line, 0, &err)) throw std::invalid_argument(err);
    impl_->scripted = true;
}

DrawCounts Platform::LastDrawCounts() const {
    return impl_->drawCounts;
}

int Platform::FramesRun() const {
    return impl_->framesRun;
}

void Platform::Impl::Draw(bool capture) {
    SdlDraw& d = display->Draw();
    const Camera& cam = Camera::Main();
    d.Clear(cam.background);
    std::vector<Renderer*> list;
    list.reserve(world->Renderers().size());
    for (Renderer* r : world->Renderers())
        if (r->IsAlive() && r->enabled && r->gameObject->ActiveInHierarchy()) list.push_back(r);
    std::sort(list.begin(), list.end(),
              [](const Renderer* a, const Renderer* b) { return Renderer::DrawsBefore(*a, *b); });
    const size_t rebuildsBefore = prefix.Rebuilds();
    if (opt.keepStaticBack) {
        const auto held = std::find(list.begin(), list.end(), Backdrop::Held());
        prefix.Draw(d, list, cam, cam.background,
                    held == list.end() ? 0 : static_cast<size_t>(held - list.begin()));
    } else {
        for (Renderer* r : list) r->Draw(d, cam);
    }
    world->RunGui();
    for (const Gui::Item& item : Gui::TakeItems())
        if (item.image) d.Picture(*item.image, item.screen, item.tint);
    d.Finish();
    Backdrop::Clear();
    drawCounts = d.Counts();
    drawCounts.kept = opt.keepStaticBack ? static_cast<int>(prefix.LastKept()) : 0;
    drawCounts.keptRedrawn = opt.keepStaticBack && prefix.Rebuilds() != rebuildsBefore;
    if (capture) lastCapture = display->Capture();
    display->Present();
    if (stats) stats->FirstFrameShown();
    if (d.EndFrame(Time::FrameCount()) > 0) Process::TrimHeap();
}

void Platform::Impl::ReleaseMemory() {
    // What the screen shows now was drawn last frame; everything else can come back from its file.
    const SdlDraw::Released drawn = display->Draw().ReleaseUnused();
    const Resources::ReleasedCaches cached = Resources::ReleaseUnused();
    const int pixels = Resources::ReleaseIdle(Time::FrameCount(), 0);
    const int sounds = Audio::Device().ReleaseIdle();
    Process::TrimHeap();
    Log::Write("Memory: the system is short of memory; freed " + std::to_string(drawn.textures) +
               " textures, " + std::to_string(drawn.texts) + " text pictures, " +
               std::to_string(cached.sheets) + " sprite sheets, " + std::to_string(cached.pictures) +
               " pictures, " + std::to_string(pixels) + " decoded pictures, " +
               std::to_string(cached.sounds + sounds) + " sounds");
}

bool Platform::Frame() {
    Impl& p = *impl_;
    DisplayEvents ev;
    // The script's input, and its system events pushed for the poll to read as a phone's.
    if (p.scripted) p.script.Apply(Time::FrameCount(), p.live);
    p.display->Poll(p.live, ev);
    // From here to the end of the frame the lifecycle filter waits rather than act mid-frame.
    std::unique_lock frameLock(p.filter->FrameLock());
    Input::State state = p.live.Take();
    if (p.scripted && p.script.TakeBackground()) SystemEvents::EnterBackground();
    // Read by the next poll; the frames in between idle as a phone's loop does in the background.
    if (p.scripted && p.background && p.script.TakeForeground()) SystemEvents::EnterForeground();

    if (ev.enteredBackground) p.EnterBackground();
    if (ev.enteredForeground) p.EnterForeground();
    if (ev.lowMemory) p.ReleaseMemory();
    if (ev.quit || App::QuitRequested() || p.quitDelivered) {
        p.DeliverQuit();
        return false;
    }

    const bool headless = p.display->Headless();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const uint64_t begun = SDL_GetPerformanceCounter();
    const double interval = static_cast<double>(begun - p.frameStartTicks) / freq;
    float dt = 1.f / Time::kFramesPerSecond;
    if (!headless && !p.opt.fixedStep) dt = std::clamp(static_cast<float>(interval), 0.f, 0.25f);
    p.frameStartTicks = begun;
    if (p.background && !App::RunInBackground()) {
        frameLock.unlock();
        // Only a script's "background N" brings a headless run back to the foreground: it idles at
        // full speed and its idle frames count against the frame budget, so a run with a budget
        // still ends.
        if (headless) return !(p.opt.frames > 0 && ++p.framesRun >= p.opt.frames);
        SDL_Delay(100);
        return true;
    }

    p.NoticeScreenSize();
    Input::SetFrameState(state);
    if (p.recorder) p.recorder->Frame(Time::FrameCount(), state);
    p.world->RunLogic(dt);
    // A window's back buffer is gone once presented, so the picture a screenshot wants is read
    // before; a run that writes none keeps no screen-sized copy.
    const bool last = p.opt.frames > 0 && p.framesRun + 1 >= p.opt.frames;
    const bool capture = last && !p.opt.screenshotPath.empty();
    if (!p.background) p.Draw(capture);
    if (capture && !p.background) p.capturedRun = p.framesRun + 1;
    p.world->EndFrame();
    // Pictures decoded to be read (layouts) or uploaded, and not decoded again for 2 seconds.
    if (Time::FrameCount() % 30 == 0 && Resources::ReleaseIdle(Time::FrameCount(), 60) > 0)
        Process::TrimHeap();
    std::string next;
    if (Scenes::TakePending(next)) p.SwitchScene(next);
    Time::Advance(dt);
    ++p.framesRun;
    frameLock.unlock();

    const uint64_t done = SDL_GetPerformanceCounter();
    if (p.stats) p.stats->Frame(static_cast<double>(done - begun) / freq, interval);
    if (!headless) {
        // Fixed frame rate without vertical synchronisation: frames are due at fixed times, and the
        // time until the next one is slept, never spun. A frame that ran late moves the schedule
        // rather than bunching the frames after it.
        const auto budget = static_cast<uint64_t>(freq / std::max(1, App::TargetFrameRate()));
        p.nextFrameTicks += budget;
        if (p.nextFrameTicks < done) p.nextFrameTicks = done;
        const double wait = static_cast<double>(p.nextFrameTicks - done) / freq;
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    return !(p.opt.frames > 0 && p.framesRun >= p.opt.frames);
}

std::shared_ptr<Image> Platform::Capture() {
    Impl& p = *impl_;
    // Offscreen pixels still hold the last frame; a window's back buffer does not after presenting.
    if (p.display->Headless()) return p.display->Capture();
    // A window's picture of a frame is read while it is drawn: the last one again if need be.
    if (!p.lastCapture || p.capturedRun != p.framesRun) {
        p.Draw(true);
        p.capturedRun = p.framesRun;
    }
    return p.lastCapture;
}

bool Platform::SaveScreenshot(const std::string& pngPath) {
    auto img = Capture();
    if (!img) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img->MutableRaw().data(), img->Width(), img->Height(),
                                                        32, img->Width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Write("Screenshot: cannot write " + pngPath);
    return ok;
}

int Platform::Run() {
    while (Frame()) {
    }
    if (impl_->stats && !impl_->stats->Write()) Log::Write("Stats: cannot write " + impl_->opt.statsPath);
    if (!impl_->opt.screenshotPath.empty()) return SaveScreenshot(impl_->opt.screenshotPath) ? 0 : 1;
    return 0;
}
