// A whole session with the gamepad alone, SDL's virtual controller plugged in at the title: a new game
// through the screens' focus, the stage walked and fought, then the pause screen's save and quit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "FrontEndRun.h"
#include "actors/EnemyManager.h"
#include "actors/StageActors.h"
#include "game/PadPlay.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/Widget.h"
#include "world/Board.h"

namespace fs = std::filesystem;

namespace {
std::string FocusName() {
    Panel* p = PanelManager::FocusPanel();
    Widget* w = p ? p->Focused() : nullptr;
    return w ? w->gameObject->name : "";
}
void PadLine(FrontEndRun& run, const std::string& what) {
    (*run).AddScriptLine(std::to_string(Time::FrameCount()) + " pad " + what);
}
// A button pressed and let go, then the frames of the input lock.
void Press(FrontEndRun& run, const std::string& button) {
    PadLine(run, button + " down");
    run.Frames(1);
    PadLine(run, button + " up");
    run.Frames(11);
}
}  // namespace

TEST(PadAlone, ANewGameIsPlayedSavedAndQuitWithThePadAlone) {
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-pad-alone-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    App::SetSystemLanguageForTests("en");
    {
        FrontEndRun run(dir);
        ASSERT_EQ(run.Scene(), "Main");
        PadLine(run, "attach");
        run.Frames(2);
        ASSERT_TRUE(Input::PadConnected());
        EXPECT_EQ(FocusName(), "NewGameBtn");
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Perso"));
        EXPECT_EQ(FocusName(), "ArcherBtn");
        Press(run, "dpright");
        EXPECT_EQ(FocusName(), "WarriorBtn");
        Press(run, "a");
        EXPECT_EQ(FocusName(), "SelectBtn");
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Intro1"));
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Intro2"));
        Press(run, "a");
        ASSERT_TRUE(run.WaitScene("Game"));
        run.Frames(40);  // the fade uncovers the camp
        ASSERT_NE(GlobalVars::Sprite, nullptr);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Warrior);

        // The stick walks him.
        const Vec3 board = GlobalVars::Board->boardHolder->Position();
        PadLine(run, "axis leftx 32767");
        run.Frames(10);
        PadLine(run, "axis leftx 0");
        run.Frames(2);
        EXPECT_NE(GlobalVars::Board->boardHolder->Position(), board);

        // Start, then down to Quit (the ring already shows: the pad leads) and A: the game saves and quits.
        const char* const saves[] = {"0Player.dat", "0Slot.dat"};
        for (const char* f : saves) fs::remove(dir / f);
        Press(run, "start");
        ASSERT_TRUE(PanelManager::Find(PanelRole::Pause)->IsOpen());
        EXPECT_EQ(FocusName(), "ResumeBtn");
        Press(run, "dpdown");
        EXPECT_EQ(FocusName(), "QuitBtn");
        Press(run, "a");
        EXPECT_TRUE(App::QuitRequested());
        for (const char* f : saves) EXPECT_TRUE(fs::exists(dir / f)) << f;
    }
    App::SetSystemLanguageForTests("");
    fs::remove_all(dir);
}
