// The pause screen in the running game, through real frames: opened by Escape and by the system,
// its buttons, its switches and its languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "app/RunningStage.h"
#include "core/GameSounds.h"
#include "core/SaveKeys.h"
#include "items/Dropped.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"
#include "ui/Button.h"
#include "ui/FakePanel.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "world/StartSequence.h"

namespace fs = std::filesystem;

namespace {
const char* const kSaves[] = {"0_Stage_1.dat", "0Player.dat"};

void RemoveSaves(const fs::path& dir) {
    for (const char* f : kSaves) ASSERT_TRUE(fs::remove(dir / f)) << f;
}
bool Saved(const fs::path& dir) {
    for (const char* f : kSaves)
        if (!fs::exists(dir / f)) return false;
    return true;
}

PauseMenu& Pause() {
    return *PanelManager::FindAs<PauseMenu>(PanelRole::Pause);
}

// A key on the next frame, then the frames of the input lock that follows it.
void PressKey(GameRun& g, const char* key) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " key " + key);
    g.Frames(1);
}
// A tap at a screen point on the next frame (scripted, as the keys are).
void TapScreen(GameRun& g, Vec2 at) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                                std::to_string(static_cast<int>(at.x)) + " " +
                                std::to_string(static_cast<int>(at.y)));
    g.Frames(1);
}
void Tap(GameRun& g, const Button* b) {
    const Rect r = b->Area();
    TapScreen(g, {r.x + r.width / 2, r.y + r.height / 2});
}
// The pause screen opened by Escape, and the input lock after it passed.
void OpenByEscape(GameRun& g) {
    PressKey(g, "Escape");
    ASSERT_TRUE(Pause().IsOpen());
    g.Frames(10);
}
}  // namespace

TEST(PauseMenu, EscapeOpensItAndASecondEscapeSavesAndGoesBackToTheTitle) {
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    ASSERT_NE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
    EXPECT_FALSE(Pause().IsOpen());
    RemoveSaves(dir);
    OpenByEscape(g);
    EXPECT_EQ(GlobalVars::Pause, 10);
    PressKey(g, "Escape");
    EXPECT_TRUE(Pause().Leaving());
    EXPECT_FALSE(Saved(dir));  // the save waits for the fade
    // On the way, the buttons no longer answer.
    g.Frames(10);
    Tap(g, Pause().ResumeBtn);
    EXPECT_TRUE(Pause().IsOpen());
    g.Frames(20);
    EXPECT_TRUE(Saved(dir));
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
    EXPECT_EQ(GlobalVars::Pause, 0);
}

TEST(PauseMenu, ResumeLetsTheWorldRunAgainAfterNineFrames) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    StageGrid::Cell c;
    ASSERT_TRUE(g.FindOpenCell(4, c));
    OpenByEscape(g);
    g.Hero().Destination = g.CellWorld(c.i, c.j);
    const Vec3 board = g.Stage().boardHolder->Position();
    g.Frames(5);
    EXPECT_EQ(g.Stage().boardHolder->Position(), board);  // frozen while open

    Tap(g, Pause().ResumeBtn);
    EXPECT_FALSE(Pause().IsOpen());
    std::vector<int> counted{GlobalVars::Pause};
    while (GlobalVars::Pause > 0 && counted.size() < 20) {
        EXPECT_EQ(g.Stage().boardHolder->Position(), board);
        g.Frames(1);
        counted.push_back(GlobalVars::Pause);
    }
    EXPECT_EQ(counted, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    g.Frames(3);
    EXPECT_NE(g.Stage().boardHolder->Position(), board);  // the hero walks on
}

TEST(PauseMenu, MusicOffStopsTheMusicAtOnceAndIsReadAtTheNextStart) {
    GameRun g("Warrior", 1);
    AudioSource* music = RunningStage::Sounds()->Music;
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->IsPlaying());
    OpenByEscape(g);
    EXPECT_EQ(Pause().MusicTxt->text, "Music OFF");

    Tap(g, Pause().MusicBtn);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(GlobalVars::Music);
    EXPECT_EQ(Pause().MusicTxt->text, "Music ON");
    EXPECT_TRUE(Pause().IsOpen());
    // On disk, not only in memory.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt(SaveKeys::Music, 1), 0);

    // The next start: a fresh process state reads the stored options, and the game starts silent.
    GlobalVars::Reset();
    StartSequence::Run();
    EXPECT_FALSE(GlobalVars::Music);
    g.Platform()->StartScene("Game");
    g.Frames(2);
    ASSERT_NE(RunningStage::Sounds(), nullptr);
    EXPECT_FALSE(RunningStage::Sounds()->Music->IsPlaying());
    EXPECT_EQ(Pause().MusicTxt->text, "Music ON");
}

TEST(PauseMenu, SoundOffIsStoredAndSilencesTheButtons) {
    GameRun g("Warrior", 1);
    OpenByEscape(g);
    Tap(g, Pause().SoundBtn);
    EXPECT_FALSE(GlobalVars::Effects);
    EXPECT_EQ(Pause().SoundTxt->text, "Sound ON");
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt(SaveKeys::Effects, 1), 0);
    g.Frames(10);
    const int clicks = Pause().ResumeBtn->Clicks();
    Tap(g, Pause().ResumeBtn);
    EXPECT_EQ(Pause().ResumeBtn->Clicks(), clicks + 1);
    auto* click = Pause().ResumeBtn->gameObject->GetComponent<AudioSource>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->playCount, 0);
}

TEST(PauseMenu, TheQuitButtonSavesBeforeQuitting) {
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    RemoveSaves(dir);
    OpenByEscape(g);
    Tap(g, Pause().QuitBtn);
    EXPECT_TRUE(Saved(dir));
    EXPECT_TRUE(App::QuitRequested());
    // The loop ends on the next frame, and the quit that reaches the game then neither saves again
    // nor shows the screen again.
    RemoveSaves(dir);
    EXPECT_FALSE(g.Platform()->Frame());
    EXPECT_FALSE(Saved(dir));
    EXPECT_FALSE(Pause().IsOpen());
}

// The system ending the game, or sending it to the background: the game saves whether the pause screen
// was open or not (the loop ends, or the app may be killed, right after) and stands on the pause
// screen.
TEST(PauseMenu, TheSystemsQuitAndTheBackgroundSaveWithThePauseScreenOpenOrClosed) {
    struct Case {
        bool quit;  // else the background
        bool open;
    };
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.quit ? "quit" : "background") + (c.open ? ", open" : ", closed"));
        GameRun g("Warrior", 1);
        const fs::path dir = g.Platform().DataDir();
        if (c.open) OpenByEscape(g);
        RemoveSaves(dir);
        if (c.quit) {
            SystemEvents::Quit();
            EXPECT_FALSE(g.Platform()->Frame());
        } else {
            SystemEvents::EnterBackground();
        }
        EXPECT_TRUE(Saved(dir));
        EXPECT_TRUE(Pause().IsOpen());
        EXPECT_EQ(GlobalVars::Pause, 10);
    }
}

TEST(PauseMenu, ChoosingRussianReTextsEveryPanelAndTheFloorAtOnce) {
    GameRun g("Warrior", 1);
    FakePanel* closedShop = MakePanel(PanelRole::Shop, PanelPriority::Shop);
    const int before = closedShop->texts;
    GameObject* o = Resources::Instantiate("Game/PotionLife", nullptr, {0, 0, 0});
    o->SetParent(g.Stage().boardHolder, true);
    auto* potion = o->GetComponent<Dropped>();
    potion->Init(1, 0, 1, ItemKind::PotionLife);
    g.Cast().AddDroppedObj(potion);
    const std::string englishPotion = potion->GetTitre();

    OpenByEscape(g);
    EXPECT_EQ(Pause().ResumeBtn->label, "Resume");
    Tap(g, Pause().LanguageBtns[2]);
    EXPECT_EQ(GlobalVars::Language, "ru");
    EXPECT_EQ(closedShop->texts, before + 1);
    EXPECT_EQ(Pause().ResumeBtn->label, "Продолжить");
    EXPECT_EQ(Pause().MainMenuBtn->label, "Главное меню");
    EXPECT_EQ(Pause().QuitBtn->label, "Выход");
    EXPECT_EQ(Pause().MusicTxt->text, "Музыка ВЫКЛ");
    EXPECT_EQ(Pause().PauseLbl->text, "Пауза");
    EXPECT_NE(potion->GetTitre(), englishPotion);
    EXPECT_EQ(potion->GetTitre(), GlobalVars::SetText(330));  // its title in Russian now
    EXPECT_TRUE(Pause().IsOpen());
    Settings::Reload();
    EXPECT_EQ(Settings::GetString(SaveKeys::Language), "ru");
}

TEST(PauseMenu, APressOutsideEveryButtonChangesNothingAndDoesNotReachTheGame) {
    GameRun g("Warrior", 1);
    OpenByEscape(g);
    // Between the two columns, on the frame.
    const Rect left = Pause().GameStats[0]->Area();
    const Rect right = Pause().ResumeBtn->Area();
    const Vec2 gap{(left.x + left.width + right.x) / 2, right.y + right.height + 4};
    TapScreen(g, gap);
    g.Frames(2);
    EXPECT_TRUE(Pause().IsOpen());
    EXPECT_EQ(GlobalVars::Pause, 10);
    EXPECT_TRUE(GlobalVars::Music);
    EXPECT_TRUE(GlobalVars::Effects);
    EXPECT_EQ(GlobalVars::Language, "en");
    EXPECT_EQ(g.Hero().Destination, (Vec3{}));
    EXPECT_EQ(g.Hero().Cible.get(), nullptr);
}

TEST(PauseMenu, TheStatisticsFollowTheCountersWhileOpen) {
    GameRun g("Warrior", 1);
    OpenByEscape(g);
    EXPECT_EQ(Pause().GameStats[0]->text, "Enemies killed: 0");
    GlobalVars::Killed = 7;
    GlobalVars::TotalGold = 1234;
    g.Frames(1);
    EXPECT_EQ(Pause().GameStats[0]->text, "Enemies killed: 7");
    EXPECT_EQ(Pause().TotalStats[5]->text, "Golds earned: 1234");
}
