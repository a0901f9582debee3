// The system sending the game to the background, or closing it, on a stage without a pause screen:
// the game saves, through the same SDL events a phone or a window sends. (With the pause screen,
// e2e/PauseMenu_test.cpp.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "platform/Audio.h"
#include "support/ReadAll.h"
#include "support/TestPlatform.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"

namespace fs = std::filesystem;

namespace {
const char* const kFiles[] = {"0_Stage_1.dat", "0Player.dat"};

// A new game saves as it starts: those files go, so that only a later save brings them back.
void RemoveSaves(const fs::path& dir) {
    for (const char* f : kFiles) ASSERT_TRUE(fs::remove(dir / f)) << f;
}
bool Saved(const fs::path& dir) {
    for (const char* f : kFiles)
        if (!fs::exists(dir / f)) return false;
    return true;
}
// The saves a run made, from its log.
// The game scene without its pause screen, which would otherwise stop the game on it rather than save.
void RemovePauseScreen() {
    ASSERT_NE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
    World::Current().DestroyImmediate(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->gameObject);
    ASSERT_EQ(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
}
int SavesLogged(const fs::path& dir) {
    std::ifstream f(dir / "debug.log");
    const std::string log = ReadAll(f);
    int n = 0;
    for (size_t at = log.find("Save Stage:"); at != std::string::npos; at = log.find("Save Stage:", at + 1))
        ++n;
    return n;
}

TEST(Lifecycle, GoingToTheBackgroundSavesAtOnceAndTheLoopSleeps) {
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    g.Frames(5);
    RemovePauseScreen();
    RemoveSaves(dir);
    // Android sends it from its own thread and may stop the process right after: it is handled as it
    // arrives, not at the next poll.
    SystemEvents::EnterBackground();
    EXPECT_TRUE(Saved(dir));
    const int frame = Time::FrameCount();
    g.Frames(5);
    EXPECT_EQ(Time::FrameCount(), frame);
}

TEST(Lifecycle, AQuitRequestSavesAndEndsTheLoop) {
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    g.Frames(5);
    RemovePauseScreen();
    RemoveSaves(dir);
    SystemEvents::Quit();
    EXPECT_FALSE(g.Platform()->Frame());
    EXPECT_TRUE(Saved(dir));
}

// A real headless run of the game binary, paused and then sent to the background by its input
// script: one save more than the same run left alone, and the files on disk.
TEST(Lifecycle, AScriptedBackgroundInAHeadlessRunSaves) {
    TestPlatform scratch;  // only for its fresh folder
    for (bool background : {false, true}) {
        const fs::path dir = scratch.DataDir() / (background ? "background" : "plain");
        const fs::path script = scratch.DataDir() / (background ? "background.txt" : "plain.txt");
        std::ofstream(script) << (background ? "20 key Escape\n30 background\n"
                                             : "20 key Escape\n30 key H\n");
        const std::string cmd =
            std::string(STONECRAWL_BIN_DIR) +
            "/stonecrawl --headless --no-audio --new-game --class Warrior --stage 1 --seed 3 "
            "--frames 60 --data-dir " +
            dir.string() + " --script " + script.string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        EXPECT_EQ(SavesLogged(dir), background ? 2 : 1) << cmd;
        EXPECT_TRUE(Saved(dir)) << cmd;
    }
}
}  // namespace

namespace {
// The pictures of a stage's frames 40 to 45, `event` pushed before each of them (nothing when empty);
// the same seed gives the same run, so two of them differ only by what the events did. Six frames in
// a row: some start from the kept picture of the unchanged part (StaticPrefix), some draw it anew.
std::vector<std::shared_ptr<Image>> StageFrames(const std::function<void()>& event,
                                                std::string* log = nullptr) {
    GameRun g("Warrior", 1, 1, 5);
    g.Frames(39);
    std::vector<std::shared_ptr<Image>> frames;
    for (int k = 0; k < 6; ++k) {
        if (event) event();
        g.Frames(1);
        frames.push_back(g.Platform()->Capture());
    }
    if (log) {
        std::ifstream f(g.Platform().DataDir() / "debug.log");
        *log = ReadAll(f);
    }
    return frames;
}
void ExpectSamePictures(const std::vector<std::shared_ptr<Image>>& a,
                        const std::vector<std::shared_ptr<Image>>& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k)
        EXPECT_TRUE(a[k]->Width() == b[k]->Width() && a[k]->Height() == b[k]->Height() &&
                    a[k]->Raw() == b[k]->Raw())
            << what << ", frame " << 40 + k;
}

// A phone that lost its GL context in the background: SDL says so when the app is back, and every
// texture must be made again from its picture; after a targets reset, what was drawn into target
// textures. (Headless, the losses are made real: a new renderer, an emptied kept picture.) The frames
// after them are the same pictures as without.
TEST(Lifecycle, AfterTheRendererLostItsTexturesTheNextFrameDrawsTheSameStage) {
    const auto plain = StageFrames(nullptr);
    struct Case {
        const char* name;
        std::function<void()> event;
    };
    const Case cases[] = {
        {"device reset", [] { SystemEvents::DeviceReset(); }},
        {"targets reset", [] { SystemEvents::TargetsReset(); }},
        {"both, as a phone may send them", [] { SystemEvents::DeviceReset(), SystemEvents::TargetsReset(); }},
    };
    for (const Case& c : cases) ExpectSamePictures(plain, StageFrames(c.event), c.name);
}

// Short of memory, the game lets go of what the screen does not show, says what, and draws the same.
TEST(Lifecycle, LowMemoryFreesWhatTheScreenDoesNotNeedAndDrawsTheSame) {
    const auto plain = StageFrames(nullptr);
    std::string log;
    ExpectSamePictures(plain, StageFrames([] { SystemEvents::LowMemory(); }, &log), "low memory");
    const size_t at = log.find("Memory: the system is short of memory; freed ");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find(" textures, ", at), std::string::npos) << log.substr(at);
}
}  // namespace

namespace {
// What the mixer is told, without a sound device.
class PausableAudio : public AudioDevice {
public:
    int Play(const AudioClip&, bool, float) override { return -1; }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    void Pause(bool p) override { paused.push_back(p); }
    std::vector<bool> paused;
};

// In the background the sound holds still and the loop idles; back in the foreground both go on.
TEST(Lifecycle, TheBackgroundPausesTheSoundAndTheForegroundResumesIt) {
    GameRun g("Warrior", 1);
    PausableAudio audio;
    Audio::SetDevice(&audio);
    g.Frames(5);
    SystemEvents::EnterBackground();
    const int frame = Time::FrameCount();
    g.Frames(5);
    EXPECT_EQ(Time::FrameCount(), frame);
    EXPECT_EQ(audio.paused, std::vector<bool>{true});
    SystemEvents::EnterForeground();
    g.Frames(5);
    EXPECT_GT(Time::FrameCount(), frame);
    EXPECT_EQ(audio.paused, (std::vector<bool>{true, false}));
    Audio::SetDevice(nullptr);
}
}  // namespace
