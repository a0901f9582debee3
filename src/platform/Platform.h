#pragma once
// The platform: chooses the backend (a window, or headless drawing into an offscreen picture),
// owns the scene graph and runs the fixed 30-frames-per-second loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawCounts.h"
#include "platform/Image.h"
#include "platform/Resources.h"

class World;

struct PlatformOptions {
    bool headless = false;
    int width = 1280, height = 720;  // headless size; a window starts at this size
    std::string dataDir;             // empty: the system's per-application folder
    std::optional<uint64_t> seed;    // empty: seeded from the clock
    Resources::Location resources;   // empty index: where they are (the build's by default)
    std::string scriptPath;          // scripted input (frame, action, coordinates)
    std::string recordPath;          // writes the session's input as such a script
    std::string screenshotPath;      // written after the last frame
    int frames = 0;                  // 0: run until quit
    std::string statsPath;           // frame times, CPU and memory of the run (FrameStats)
    bool audio = true;
    // A window's frames advance the game by 1/30 s each, as headless frames do, however long they
    // take: two runs of one script then show the same moments (renderer comparisons).
    bool fixedStep = false;
    // Start frames from a kept picture of their unchanged back (platform/backend/StaticPrefix.h).
    bool keepStaticBack = true;
    // A software window's plain sprites are written straight into its picture, with SDL's own
    // blending (SdlDraw::SetWindowTarget); false leaves every pixel to SDL (comparisons).
    bool windowDirect = true;
    // The window's SDL renderer: "software", "gles2" (what phones draw with) or "auto" (SDL's
    // choice; the software renderer on a desktop without a graphics device). Headless runs always
    // draw with the software renderer.
    std::string renderer = "auto";
    // The scene shown first: the pictures its file names are decoded while the window opens.
    std::string firstScene;
};

class Platform {
public:
    explicit Platform(const PlatformOptions& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    World& GetWorld();
    // Replaces the scene now (start-up, tests); during play scenes switch through Scenes::Load.
    void StartScene(const std::string& name);
    // One frame: input, logic, drawing, end-of-frame removals and scene switch. False once the
    // application is quitting or the frame budget is spent.
    bool Frame();
    // Frames until quit (or the --frames count); writes the screenshot if asked. Returns 0, or 1
    // when the screenshot could not be written.
    int Run();
    // The picture of the last drawn frame.
    std::shared_ptr<Image> Capture();
    bool SaveScreenshot(const std::string& pngPath);
    // Queues scripted input lines ("0 tap 640 360") as if read from a script file.
    void AddScriptLine(const std::string& line);
    int FramesRun() const;
    // What the last drawn frame asked of the renderer.
    DrawCounts LastDrawCounts() const;
    // Called when the application must stop: before closing on a quit request.
    std::function<void()> onQuit;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
