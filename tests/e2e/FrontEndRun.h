#pragma once
// One launch of the game in-process on the headless platform, on a data folder that outlives it (so a
// second launch finds what the first saved), driven by taps on the screens' buttons through the
// platform's scripted input: the point tapped is the middle of the button as drawn this frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Platform.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/MenuMusic.h"

void RegisterTestComponents();

class FrontEndRun {
public:
    explicit FrontEndRun(const std::filesystem::path& dataDir, int width = 1280, uint64_t seed = 3) {
        // A new process: the game-wide state at its start values.
        GlobalVars::Reset();
        MenuMusic::AudioBegin = false;
        App::SetRunInBackground(false);
        StageManager::HasDebugStart = false;
        PlayerManager::DebugStartLevel = 0;
        RegisterTestComponents();
        PlatformOptions o;
        o.headless = true;
        o.dataDir = dataDir.string();
        o.seed = seed;
        o.width = width;
        o.audio = false;
        platform_ = std::make_unique<Platform>(o);
        platform_->StartScene("Main");
        Frames(40);  // the fade-in uncovers the title
    }
    ~FrontEndRun() {
        platform_.reset();
        GlobalVars::Reset();
    }
    Platform& operator*() { return *platform_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) platform_->Frame();
    }
    static const std::string& Scene() { return Scenes::ActiveName(); }
    static Button* FindButton(const std::string& path) {
        GameObject* o = World::Current().Find(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // A tap on the next frame at a screen point, then a few frames for it to act.
    void TapAt(Vec2 p) {
        platform_->AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                                 std::to_string(static_cast<int>(p.x)) + " " +
                                 std::to_string(static_cast<int>(p.y)));
        Frames(12);  // the tap and the nine-frame input lock after it
    }
    // Taps the button at `path`; false when there is no such button on screen.
    bool Tap(const std::string& path) {
        Button* b = FindButton(path);
        if (!b || !b->Visible()) return false;
        const Rect r = b->Area();
        TapAt({r.x + r.width / 2, r.y + r.height / 2});
        return true;
    }
    // Frames until `name` is the active scene (the fade takes 24), at most `limit`.
    bool WaitScene(const std::string& name, int limit = 60) {
        for (int i = 0; i < limit && Scene() != name; ++i) platform_->Frame();
        if (Scene() != name) return false;
        Frames(3);
        return true;
    }
    // A key pressed on the next frame ("Escape", the back key), then the frames for it to act.
    void Key(const std::string& name) {
        platform_->AddScriptLine(std::to_string(Time::FrameCount()) + " key " + name);
        Frames(12);
    }
    // The system sends the app to the background: the game saves as it would on a phone.
    void Background() {
        platform_->AddScriptLine(std::to_string(Time::FrameCount()) + " background");
        Frames(2);
    }

private:
    std::unique_ptr<Platform> platform_;
};
