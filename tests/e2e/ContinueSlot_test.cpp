// Quitting and starting the game again, through the real binary: the statistics and achievements of
// earlier sessions survive every later save, and a slot continued and saved without playing writes
// back exactly the files it was continued from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "actors/PlayerDatas.h"
#include "core/GlobalDatas.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {
class ContinueSlot : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stonecrawl-continue-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Files::SetDataDir(dir_.string());
    }
    void TearDown() override {
        Files::SetDataDir("");
        fs::remove_all(dir_);
    }
    // One run of the game that starts as asked and ends with the game's save sequence.
    void Run(const std::string& start, int seed = 5) {
        const std::string cmd = std::string(STONECRAWL_BIN_DIR) + "/stonecrawl --headless " + start +
                                " --save-on-exit --frames 4 --seed " + std::to_string(seed) +
                                " --no-audio --data-dir " + dir_.string() + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static GlobalDatas Stats() {
        auto bytes = Files::Read("Stats.dat");
        EXPECT_TRUE(bytes);
        std::string error;
        auto stats = bytes ? GlobalDatas::Read(*bytes, &error) : std::nullopt;
        EXPECT_TRUE(stats) << error;
        return stats.value_or(GlobalDatas{});
    }
    // Every file of the data folder but the log.
    static std::map<std::string, Files::Bytes> Saves() {
        std::map<std::string, Files::Bytes> out;
        for (const std::string& name : Files::List())
            if (name != "debug.log") out[name] = *Files::Read(name);
        return out;
    }
    fs::path dir_;
};

TEST_F(ContinueSlot, StatisticsAndAchievementsSurviveQuittingAndStartingAgain) {
    // What earlier sessions left: totals over all slots and two achievements.
    GlobalDatas earlier;
    earlier.TotalKilled = 1500;
    earlier.TotalBoss = 4;
    earlier.TotalGold = 98765;
    earlier.SpriteLvlMax = 31;
    earlier.Achiev3 = true;
    earlier.Achiev5 = true;
    ASSERT_TRUE(Files::WriteAtomic("Stats.dat", earlier.Write()));

    Run("--new-game --class Wizard --slot 1");
    GlobalDatas after = Stats();
    EXPECT_EQ(after.TotalKilled, 1500);
    EXPECT_EQ(after.TotalBoss, 4);
    EXPECT_EQ(after.TotalGold, 98765);
    EXPECT_EQ(after.SpriteLvlMax, 31);
    EXPECT_TRUE(after.Achiev3 && after.Achiev5);
    EXPECT_FALSE(after.Achiev1);

    Run("--continue --slot 1");
    after = Stats();
    EXPECT_EQ(after.TotalKilled, 1500);
    EXPECT_TRUE(after.Achiev3 && after.Achiev5);
}

TEST_F(ContinueSlot, ASlotContinuedAndSavedWithoutPlayingLeavesIdenticalFiles) {
    // Seed 6 builds a stage 7 whose enemies all stand out of the hero's reach: the four frames of each
    // run move nobody (an enemy walking to the hero would rightly change the stage file).
    Run("--new-game --class Necro --slot 2 --stage 7 --level 6 --gold 321", 6);
    const auto saved = Saves();
    ASSERT_TRUE(saved.count("2Player.dat") && saved.count("2Inventory.dat") && saved.count("2_Stage_7.dat"));

    Run("--continue --slot 2", 6);
    const auto again = Saves();
    ASSERT_EQ(again.size(), saved.size());
    for (const auto& [name, bytes] : saved) {
        ASSERT_TRUE(again.count(name)) << name;
        EXPECT_TRUE(again.at(name) == bytes) << name << " changed";
    }
    // The continued hero is the saved one, not a new game's.
    std::string error;
    auto hero = PlayerDatas::Read(again.at("2Player.dat"), &error);
    ASSERT_TRUE(hero) << error;
    EXPECT_EQ(hero->Level, 6);
    EXPECT_EQ(hero->Gold, 321);
}

TEST_F(ContinueSlot, ANewGameInASlotDropsTheStagesOfTheGameBefore) {
    Run("--new-game --slot 0 --stage 12");
    ASSERT_TRUE(Files::Exists("0_Stage_12.dat"));
    Run("--new-game --slot 0");
    EXPECT_TRUE(Files::Exists("0_Stage_0.dat"));
    EXPECT_FALSE(Files::Exists("0_Stage_12.dat"));
}
}  // namespace
