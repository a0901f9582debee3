// The front end as a player meets it, through real frames and taps only: a new game from the title to
// the first stage and back in through "Load Game" in a later launch; the slot screen's rules with the
// slots used in each way that matters; a first launch on a Russian system.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrontEndRun.h"
#include "app/RunningStage.h"
#include "core/SaveKeys.h"
#include "items/Inventory.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/TextBox.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace fs = std::filesystem;

namespace {
class FrontEnd : public testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        dir_ = fs::temp_directory_path() /
               ("stonecrawl-front-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        App::SetSystemLanguageForTests("en");
    }
    void TearDown() override {
        App::SetSystemLanguageForTests("");
        fs::remove_all(dir_);
    }
    // A saved game in `slot`, written by the game itself (a debug start that saves when it ends).
    void SaveSlot(int slot, const char* classe) {
        const std::string cmd =
            std::string(STONECRAWL_BIN_DIR) + "/stonecrawl --headless --new-game --class " + classe +
            " --slot " + std::to_string(slot) + " --save-on-exit --frames 3 --seed 4 --no-audio --data-dir " +
            dir_.string() + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
    fs::path dir_;
};

TEST_F(FrontEnd, NewGameThroughTheScreensPauseSaveAndQuitThenLoadGame) {
    struct Kept {
        int level = 0, gold = 0, strength = 0, stage = -1;
        std::string weapon;
        int killed = 0, totalKilled = 0, totalGold = 0;
    };
    auto keep = [] {
        const PlayerManager& h = *RunningStage::Hero();
        return Kept{h.stats.Level,
                    h.purse.Gold,
                    h.stats.Strength,
                    GlobalVars::CurrentStage,
                    RunningStage::Bag()->GetRight() ? RunningStage::Bag()->GetRight()->GetTitre() : "",
                    GlobalVars::Killed,
                    GlobalVars::TotalKilled,
                    GlobalVars::TotalGold};
    };
    // The continued game: the same stage, hero, inventory and statistics, the hero on the stage's entry
    // (a continued stage that is not a boss stage starts there).
    auto expectContinued = [](const Kept& kept) {
        ASSERT_NE(RunningStage::Hero(), nullptr);
        const PlayerManager& h = *RunningStage::Hero();
        EXPECT_TRUE(GlobalVars::Load);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Warrior);
        EXPECT_EQ(GlobalVars::CurrentStage, kept.stage);
        EXPECT_EQ(h.stats.Level, kept.level);
        EXPECT_EQ(h.purse.Gold, kept.gold);
        EXPECT_EQ(h.stats.Strength, kept.strength);
        ASSERT_NE(RunningStage::Bag()->GetRight(), nullptr);
        EXPECT_EQ(RunningStage::Bag()->GetRight()->GetTitre(), kept.weapon);
        EXPECT_EQ(GlobalVars::Killed, kept.killed);
        EXPECT_EQ(GlobalVars::TotalKilled, kept.totalKilled);
        EXPECT_EQ(GlobalVars::TotalGold, kept.totalGold);
        const Vec2 s = RunningStage::StageBoard()->cells.StartPos;
        EXPECT_EQ(StageGrid::HeroCell(RunningStage::StageBoard()->boardHolder->Position()),
                  (StageGrid::Cell{StageGrid::Nearest(s.x), StageGrid::Nearest(s.y)}));
    };
    Kept kept;
    {
        FrontEndRun run(dir_);
        ASSERT_EQ(run.Scene(), "Main");
        EXPECT_FALSE(run.FindButton("MainMenu/LoadGameBtn")->interactable);  // nothing saved yet
        AudioSource* music = MenuMusic::KeeperSource();
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(run.Tap("MainMenu/NewGameBtn"));
        ASSERT_TRUE(run.WaitScene("Perso"));          // slot 0 is free: no slot screen
        EXPECT_EQ(MenuMusic::KeeperSource(), music);  // the same music plays on across the menus
        ASSERT_TRUE(run.Tap("PersoMenu/Warrior/WarriorBtn"));
        ASSERT_TRUE(run.Tap("PersoMenu/WarriorDesc/SelectBtn"));
        ASSERT_TRUE(run.WaitScene("Intro1"));
        ASSERT_TRUE(run.Tap("Intro/SkipBtn"));
        ASSERT_TRUE(run.WaitScene("Game"));
        run.Frames(40);
        ASSERT_NE(RunningStage::Hero(), nullptr);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Warrior);
        EXPECT_EQ(GlobalVars::CurrentStage, 0);
        EXPECT_FALSE(MenuMusic::AudioBegin);  // the game scene stopped the menu music

        // Walk: a tap on open ground a little to the right of the hero moves the board under him.
        const Vec3 before = RunningStage::StageBoard()->boardHolder->Position();
        run.TapAt({640 + 160, 360 + 40});
        run.Frames(60);
        EXPECT_GT((RunningStage::StageBoard()->boardHolder->Position() - before).Length(), 0.3f);

        // What a session leaves behind besides the hero: the counters of this slot and the totals.
        GlobalVars::Killed = GlobalVars::TotalKilled = 3;
        GlobalVars::TotalGold += 40;
        kept = keep();

        // The pause screen's way back to the title saves first.
        run.Key("Escape");
        ASSERT_NE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
        ASSERT_TRUE(run.Tap("PauseMenu/MainMenuBtn"));
        ASSERT_TRUE(run.WaitScene("Main"));
        ASSERT_TRUE(Exists("0Player.dat") && Exists("0_Stage_0.dat") && Exists("Stats.dat"));

        Button* load = run.FindButton("MainMenu/LoadGameBtn");
        ASSERT_TRUE(load && load->interactable);
        ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
        ASSERT_TRUE(run.WaitScene("Game"));  // only slot 0 is used: no slot screen
        run.Frames(5);
        expectContinued(kept);
    }
    {
        // A later launch: everything comes from the files and the settings store.
        FrontEndRun run(dir_);
        ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
        ASSERT_TRUE(run.WaitScene("Game"));
        run.Frames(5);
        expectContinued(kept);
    }
}

TEST_F(FrontEnd, AGameLeftOnABossStageIsContinuedOnTheStageBeforeBesideItsExit) {
    const std::string cmd =
        std::string(STONECRAWL_BIN_DIR) +
        "/stonecrawl --headless --new-game --class Archer --stage 9 --save-on-exit --frames 3 "
        "--seed 4 --no-audio --data-dir " +
        dir_.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    FrontEndRun run(dir_);
    ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
    ASSERT_TRUE(run.WaitScene("Game"));
    EXPECT_EQ(GlobalVars::MaxStage, 9);
    EXPECT_EQ(GlobalVars::CurrentStage, 8);
    const Vec2 e = RunningStage::StageBoard()->cells.EndPos;
    EXPECT_EQ(StageGrid::HeroCell(RunningStage::StageBoard()->boardHolder->Position()),
              (StageGrid::Cell{StageGrid::Nearest(e.x), StageGrid::Nearest(e.y + 2)}));
}

TEST_F(FrontEnd, WithSlotZeroFreeNewGameTakesItAndLoadGameOffersOnlyUsedSlots) {
    SaveSlot(1, "Archer");
    SaveSlot(2, "Wizard");
    {
        FrontEndRun run(dir_);
        ASSERT_TRUE(run.Tap("MainMenu/NewGameBtn"));
        ASSERT_TRUE(run.WaitScene("Perso"));
        EXPECT_EQ(GlobalVars::Slot, 0);
        ASSERT_TRUE(run.Tap("PersoMenu/BackBtn"));
        ASSERT_TRUE(run.WaitScene("Main"));
        EXPECT_TRUE(Exists("1Player.dat") && Exists("2Player.dat"));  // nothing overwritten

        ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
        ASSERT_TRUE(run.WaitScene("LoadSlot"));
        EXPECT_FALSE(run.FindButton("SlotMenu/Slot0/SlotBkg")->interactable);
        run.Tap("SlotMenu/Slot0/SlotBkg");
        run.Frames(40);
        EXPECT_EQ(run.Scene(), "LoadSlot");  // an empty slot cannot be continued
        // Each used card shows its class's eight skill icons.
        for (auto [slot, classe] : {std::pair{1, "Archer"}, {2, "Wizard"}})
            for (int j = 0; j < 8; ++j) {
                GameObject* o = World::Current().Find("SlotMenu/Slot" + std::to_string(slot) + "/Skill" +
                                                      std::to_string(j));
                ASSERT_TRUE(o) << slot << " " << j;
                const auto& icon = o->GetComponent<IconCell>()->icon;
                ASSERT_TRUE(icon) << classe << " skill " << j;
                EXPECT_EQ(icon, Resources::LoadSprite(std::string("Art/Skills/") + classe + "/Skills_" +
                                                      std::to_string(j)));
            }
        ASSERT_TRUE(run.Tap("SlotMenu/Slot2/SlotBkg"));
        ASSERT_TRUE(run.WaitScene("Game"));
        EXPECT_EQ(GlobalVars::Slot, 2);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Wizard);
    }
}

TEST_F(FrontEnd, WithSlotZeroUsedLoadGameContinuesItAndNewGameErasesItOnlyOnceAClassIsConfirmed) {
    SaveSlot(0, "Necro");
    {
        FrontEndRun run(dir_);
        ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
        ASSERT_TRUE(run.WaitScene("Game"));
        EXPECT_EQ(GlobalVars::Slot, 0);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Necro);
    }
    {
        FrontEndRun run(dir_);
        ASSERT_TRUE(run.Tap("MainMenu/NewGameBtn"));
        ASSERT_TRUE(run.WaitScene("LoadSlot"));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(run.FindButton("SlotMenu/Slot" + std::to_string(i) + "/SlotBkg")->interactable) << i;
        ASSERT_TRUE(run.Tap("SlotMenu/Slot0/SlotBkg"));
        ASSERT_TRUE(run.WaitScene("Perso"));
        EXPECT_TRUE(Exists("0Player.dat"));  // still there while the class is not confirmed
        ASSERT_TRUE(run.Tap("PersoMenu/Archer/ArcherBtn"));
        ASSERT_TRUE(run.Tap("PersoMenu/ArcherDesc/SelectBtn"));
        ASSERT_TRUE(run.WaitScene("Intro1"));
        EXPECT_FALSE(Exists("0Player.dat"));
        EXPECT_FALSE(Exists("0_Stage_0.dat"));
        EXPECT_FALSE(Settings::HasKey(SaveKeys::Classe(0)));
    }
}

TEST_F(FrontEnd, WithAllThreeSlotsUsedBothChoicesOpenTheSlotScreenWithEverySlotChoosable) {
    SaveSlot(0, "Warrior");
    SaveSlot(1, "Archer");
    SaveSlot(2, "Wizard");
    // A slot whose class is known nowhere (no key, no slot record) is shown as a necromancer; one
    // without its inventory file shows the card alone.
    {
        FrontEndRun run(dir_);
        Settings::DeleteKey(SaveKeys::Classe(1));
        Settings::Flush();
        fs::remove(dir_ / "1Slot.dat");
        fs::remove(dir_ / "2Inventory.dat");
        for (const char* button : {"MainMenu/NewGameBtn", "MainMenu/LoadGameBtn"}) {
            ASSERT_TRUE(run.Tap(button));
            ASSERT_TRUE(run.WaitScene("LoadSlot")) << button;
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(run.FindButton("SlotMenu/Slot" + std::to_string(i) + "/SlotBkg")->interactable);
            auto title = [](int i) {
                return World::Current()
                    .Find("SlotMenu/Slot" + std::to_string(i) + "/Title")
                    ->GetComponent<TextBox>()
                    ->text;
            };
            EXPECT_EQ(title(0), "Warrior");
            EXPECT_EQ(title(1), "Necro");
            EXPECT_EQ(title(2), "");
            EXPECT_EQ(World::Current().Find("SlotMenu/Slot2/HeroChest"), nullptr);
            ASSERT_TRUE(run.Tap("SlotMenu/BackBtn"));
            ASSERT_TRUE(run.WaitScene("Main"));
        }
        ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
        ASSERT_TRUE(run.WaitScene("LoadSlot"));
        ASSERT_TRUE(run.Tap("SlotMenu/Slot1/SlotBkg"));
        ASSERT_TRUE(run.WaitScene("Game"));
        EXPECT_EQ(GlobalVars::Slot, 1);
        EXPECT_EQ(GlobalVars::Classe, HeroClass::Necro);
    }
}

TEST_F(FrontEnd, AFirstLaunchOnARussianSystemSpeaksRussianAndStoresIt) {
    App::SetSystemLanguageForTests("ru_RU");
    FrontEndRun run(dir_);
    EXPECT_EQ(GlobalVars::Language, "ru");
    EXPECT_EQ(run.FindButton("MainMenu/NewGameBtn")->label, "Новая игра");
    EXPECT_EQ(run.FindButton("MainMenu/QuitBtn")->label, "Выход");
    Settings::Reload();  // as the next launch reads it
    EXPECT_EQ(Settings::GetString(SaveKeys::Language), "ru");
    EXPECT_EQ(Settings::GetString(SaveKeys::Version), GlobalVars::Version);
    // "Load Game" is grey and does nothing.
    run.Tap("MainMenu/LoadGameBtn");
    run.Frames(40);
    EXPECT_EQ(run.Scene(), "Main");

    // The French flag: every text of the screen changes and the choice is kept.
    ASSERT_TRUE(run.Tap("MainMenu/Flag_fr"));
    EXPECT_EQ(run.FindButton("MainMenu/NewGameBtn")->label, "Nouvelle partie");
    Settings::Reload();
    EXPECT_EQ(Settings::GetString(SaveKeys::Language), "fr");
}

TEST_F(FrontEnd, TheSwitchesThePrivacyChoiceAndEraseAllAreKept) {
    FrontEndRun run(dir_);
    ASSERT_TRUE(run.Tap("MainMenu/SoundTgl"));
    ASSERT_TRUE(run.Tap("MainMenu/MusicTgl"));
    EXPECT_FALSE(GlobalVars::Effects);
    EXPECT_FALSE(GlobalVars::Music);
    ASSERT_TRUE(run.Tap("MainMenu/PrivacyBtn"));
    // While the privacy panel is open the title's own buttons cannot be reached.
    run.Tap("MainMenu/NewGameBtn");
    run.Frames(30);
    EXPECT_EQ(run.Scene(), "Main");
    ASSERT_TRUE(run.Tap("MainMenu/PrivacySettings/AcceptBtn"));
    EXPECT_TRUE(GlobalVars::Privacy);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt(SaveKeys::Effects, -1), 0);
    EXPECT_EQ(Settings::GetInt(SaveKeys::Music, -1), 0);
    EXPECT_EQ(Settings::GetInt(SaveKeys::Privacy, -1), 1);

    ASSERT_TRUE(run.Tap("MainMenu/EraseBtn"));
    ASSERT_TRUE(run.Tap("MainMenu/EraseConfirm/YesBtn"));
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey(SaveKeys::Privacy));
    EXPECT_FALSE(Settings::HasKey(SaveKeys::Effects));
    // "Version" survives, or the next start would convert the current saves again.
    EXPECT_EQ(Settings::GetString(SaveKeys::Version), GlobalVars::Version);
}
// Erase all takes the options and the slots' progress, not the heroes: Load Game goes on with the same
// warrior, on the first camp with his counters at zero, never as another class in his gear.
TEST_F(FrontEnd, AfterEraseAllLoadGameContinuesTheSameClass) {
    SaveSlot(0, "Warrior");
    FrontEndRun run(dir_);
    ASSERT_TRUE(run.Tap("MainMenu/EraseBtn"));
    ASSERT_TRUE(run.Tap("MainMenu/EraseConfirm/YesBtn"));
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey(SaveKeys::Effects));
    EXPECT_EQ(Settings::GetInt(SaveKeys::MaxStage(0), -1), 0);
    EXPECT_TRUE(run.FindButton("MainMenu/LoadGameBtn")->interactable);
    ASSERT_TRUE(run.Tap("MainMenu/LoadGameBtn"));
    ASSERT_TRUE(run.WaitScene("Game"));
    EXPECT_EQ(GlobalVars::Classe, HeroClass::Warrior);
    EXPECT_EQ(GlobalVars::Killed, 0);
}
}  // namespace
