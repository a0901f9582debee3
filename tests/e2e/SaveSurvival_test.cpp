// What a player's saves survive besides full disks and damaged files (e2e/SaveFailure_test.cpp,
// e2e/DamagedFiles_test.cpp): a settings store that is lost, a folder standing where a save file
// belongs, and dying on a boss stage between two saves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "core/SaveKeys.h"
#include "platform/Files.h"
#include "support/ReadAll.h"
#include "ui/Notice.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return ReadAll(in);
}

// Every file of a data folder but the log and the settings store (and what was set aside of it).
std::map<std::string, std::string> SaveFiles(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == "debug.log" || name.starts_with("settings.json")) continue;
        out[name] = e.is_regular_file() ? Text(e.path()) : "<not a file>";
    }
    return out;
}

nlohmann::json Store(const fs::path& dir) {
    return nlohmann::json::parse(Text(dir / "settings.json"));
}

class SaveSurvival : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Three slots as a player leaves them: a level-15 warrior on stage 7, an archer, a wizard.
        saved_ = fs::temp_directory_path() / ("stonecrawl-survival-" + std::to_string(::getpid()));
        fs::remove_all(saved_);
        Game(saved_, "--new-game --class Warrior --stage 7 --level 15 --slot 0 --save-on-exit");
        Game(saved_, "--new-game --class Archer --stage 2 --slot 1 --save-on-exit");
        Game(saved_, "--new-game --class Wizard --stage 12 --level 9 --slot 2 --save-on-exit");
    }
    static void TearDownTestSuite() { fs::remove_all(saved_); }
    void SetUp() override {
        dir_ = saved_.string() + "-" + testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::copy(saved_, dir_, fs::copy_options::recursive);
        fs::remove(dir_ / "debug.log");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void Game(const fs::path& dir, const std::string& args) {
        const std::string cmd = std::string(STONECRAWL_BIN_DIR) +
                                "/stonecrawl --headless --no-audio --seed 5 " + "--frames 4 " + args +
                                " --data-dir " + dir.string() + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static fs::path saved_;
    fs::path dir_;
};
fs::path SaveSurvival::saved_;

// However the store is lost, the next start takes the saves for this version's, changes none of
// them, and gives every slot back its class, highest stage and counters from the slot's own record.
TEST_F(SaveSurvival, ALostStoreChangesNoSaveFileAndComesBackFromTheSlots) {
    const auto files = SaveFiles(dir_);
    const nlohmann::json before = Store(dir_);
    const struct {
        const char* name;
        const char* content;  // nullptr: the file is deleted
    } losses[] = {
        {"emptied", ""},
        {"deleted", nullptr},
        {"replaced by other settings", R"({"Language": "fr", "Music": 0})"},
        {"damaged", "{\"Language\": \"en\", \"0_Cla"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.name);
        fs::remove_all(dir_);
        fs::copy(saved_, dir_, fs::copy_options::recursive);
        fs::remove(dir_ / "debug.log");
        if (loss.content)
            std::ofstream(dir_ / "settings.json", std::ios::trunc) << loss.content;
        else
            fs::remove(dir_ / "settings.json");

        Game(dir_, "--continue --slot 0");
        EXPECT_EQ(SaveFiles(dir_), files);
        const std::string log = Text(dir_ / "debug.log");
        EXPECT_EQ(log.find("Convert Stage"), std::string::npos) << log;
        EXPECT_NE(log.find("rebuilt from 0Slot.dat (Warrior, highest stage 7)"), std::string::npos) << log;
        const nlohmann::json after = Store(dir_);
        for (int s = 0; s < 3; ++s)
            for (const std::string& key : SaveKeys::SlotKeys(s)) EXPECT_EQ(after[key], before[key]) << key;
        EXPECT_EQ(after["Version"], "v3.0");

        // The warrior plays on where he stood and saves as a warrior.
        Game(dir_, "--continue --slot 0 --save-on-exit");
        EXPECT_EQ(Store(dir_)["0_Classe"], "Warrior");
        EXPECT_TRUE(fs::exists(dir_ / "0_Stage_7.dat"));
        EXPECT_FALSE(fs::exists(dir_ / "0_Stage_12.dat"));
        EXPECT_EQ(Text(dir_ / "debug.log").find("is no class"), std::string::npos);
    }
}

// A folder where the hero file belongs: the slot is still in use, so continuing it continues the
// game there (the folder set aside, the hero as a damaged file leaves him) instead of starting a new
// one that would clear its stages and inventory.
TEST_F(SaveSurvival, AFolderInPlaceOfTheHeroFileIsSetAsideNotTakenForAnEmptySlot) {
    const auto files = SaveFiles(dir_);
    fs::remove(dir_ / "0Player.dat");
    fs::create_directory(dir_ / "0Player.dat");
    Game(dir_, "--continue --slot 0");
    EXPECT_TRUE(fs::is_directory(dir_ / "0Player.dat.corrupt"));
    for (const char* kept : {"0_Stage_7.dat", "0Inventory.dat", "0Quest.dat", "0Slot.dat"})
        EXPECT_EQ(Text(dir_ / kept), files.at(kept)) << kept;
    EXPECT_EQ(Text(dir_ / "debug.log").find("New game: slot 0 cleared"), std::string::npos);
}

// The same folder met by a save: the batch is refused before any file of it replaces its old copy,
// and what the player is told is true.
TEST(SaveSets, AFolderInPlaceOfOneFileReplacesNoneOfTheSave) {
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    g.Frames(5);
    g.Hero().purse.Gold = 100;
    g.Director().Save();
    fs::remove(dir / "0Player.dat");
    fs::create_directory(dir / "0Player.dat");
    std::ofstream(dir / "0Player.dat" / "inside") << "x";
    const auto before = SaveFiles(dir);
    const std::string storeBefore = Text(dir / "settings.json");

    g.Hero().purse.Gold = 250;
    GlobalVars::Killed = 42;
    g.Director().Save();
    EXPECT_EQ(SaveFiles(dir), before);
    EXPECT_EQ(Text(dir / "settings.json"), storeBefore);
    const std::string log = Text(dir / "debug.log");
    EXPECT_NE(log.find("cannot replace 0Player.dat: a folder stands in its place; none of the save's files"),
              std::string::npos)
        << log;
    ASSERT_NE(Notice::Find(), nullptr);
    EXPECT_TRUE(Notice::Find()->Showing());
}

// Dying on a boss stage sends the hero back a stage without a save: what he did there (deaths,
// kills, tutorials) must not be taken back from the last save.
TEST(SaveSets, DyingOnABossStageKeepsTheCountersAndTutorialsSinceTheLastSave) {
    GameRun g("Warrior", 4, 1, 5);
    g.Frames(5);
    ASSERT_TRUE(g.Stage().IsBoss());
    const int deadBefore = GlobalVars::Dead;
    GlobalVars::Killed += 7;
    GlobalVars::Objects += 2;
    g.Cast().TutoOK = true;
    PlayerManager& hero = g.Hero();
    for (int i = 0; i < 200 && !hero.IsDead(); ++i) {
        if (!GlobalVars::IsPaused()) hero.Touched(1e9f, nullptr, DamageKind::Plain);
        g.Frames(1);
    }
    for (int i = 0; i < 300 && GlobalVars::CurrentStage == 4; ++i) g.Frames(1);
    ASSERT_EQ(GlobalVars::CurrentStage, 3);
    EXPECT_EQ(GlobalVars::Dead, deadBefore + 1);
    EXPECT_EQ(GlobalVars::Killed, 7);
    EXPECT_EQ(GlobalVars::Objects, 2);
    EXPECT_TRUE(g.Cast().TutoOK);
}

}  // namespace
