/*
 * Checks what starting a new game in one slot and erasing all settings remove, and which file
 * names count as a slot's stages. SetUp gives three slots the same files and keys, so a test can
 * show that one slot was emptied while its neighbours kept everything. NewGame works on files,
 * keys and the running game's counters; EraseAll drops the keys but leaves the files and puts the
 * version back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GlobalVars.h"
#include "core/SaveCleanUp.h"
#include "core/SaveDirFixture.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "world/OldSaves.h"

namespace {

class SaveCleanUpTest : public SaveDirFixture {
protected:
    // Three slots in use, each with its hero, inventory, quest, a spread of stage files and its keys.
    void SetUp() override {
        // The base class goes first, before anything is put into the save directory.
        SaveDirFixture::SetUp();
        for (int s = 0; s < 3; ++s) {
            for (const std::string& name :
                 {SaveFiles::Player(s), SaveFiles::Inventory(s), SaveFiles::Quest(s)})
                Put(name, "x");
            for (int n : {-2, -1, 0, 12, 49, 50, 73}) Put(SaveFiles::Stage(s, n), "x");
            // A value other than 0 lets the tests tell a kept key from one that was reset.
            for (const std::string& key : SaveKeys::SlotKeys(s)) Settings::SetInt(key, 4);
            Settings::SetInt(SaveKeys::OldStageVersion(s, 0), 1);
            Settings::SetInt(SaveKeys::OldStageVersion(s, 49), 1);
        }
        Put("Stats.dat", "x");
        Settings::SetString("Language", "fr");
        Settings::SetString("Version", "v3.0");
        Settings::SetInt("Privacy", 1);
        // Restart rereads the settings from disk, so they must be written out before a test
        // begins.
        ASSERT_TRUE(Settings::Flush());
    }
};

TEST_F(SaveCleanUpTest, ANewGameEmptiesItsSlotAndNothingElse) {
    // Nonzero values make the reset visible; TotalKilled is the one that must survive it.
    GlobalVars::MaxStage = 30;
    GlobalVars::CurrentStage = 29;
    GlobalVars::Killed = 900;
    GlobalVars::Experience = 80000;
    GlobalVars::TotalKilled = 5000;

    SaveCleanUp::NewGame(1);

    // The quest file of slot 1 outlives a new game, unlike its hero, inventory and stages.
    std::vector<std::string> expected = {"1Quest.dat", "Stats.dat"};
    for (int s : {0, 2})
        for (const std::string& name : {SaveFiles::Player(s), SaveFiles::Inventory(s), SaveFiles::Quest(s)})
            expected.push_back(name);
    for (int s : {0, 2})
        for (int n : {-2, -1, 0, 12, 49, 50, 73}) expected.push_back(SaveFiles::Stage(s, n));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SaveFileNames(), expected);
    // The quest file left behind does not make the slot count as used.
    EXPECT_FALSE(SaveFiles::InUse(1));
    EXPECT_TRUE(SaveFiles::InUse(0));

    for (const std::string& key : SaveKeys::SlotKeys(1)) EXPECT_FALSE(Settings::HasKey(key)) << key;
    for (int s : {0, 2})
        for (const std::string& key : SaveKeys::SlotKeys(s)) EXPECT_EQ(Settings::GetInt(key), 4) << key;
    // The key names are spelled out instead of built with OldStageVersion, so a change in their
    // format shows up here.
    EXPECT_FALSE(Settings::HasKey("1_0Version"));
    EXPECT_FALSE(Settings::HasKey("1_49Version"));
    EXPECT_TRUE(Settings::HasKey("0_0Version"));
    EXPECT_EQ(Settings::GetString("Language"), "fr");
    EXPECT_TRUE(Settings::HasKey("Version"));

    EXPECT_EQ(GlobalVars::MaxStage, 0);
    EXPECT_EQ(GlobalVars::CurrentStage, 0);
    EXPECT_EQ(GlobalVars::Killed, 0);
    EXPECT_EQ(GlobalVars::Experience, 0);
    EXPECT_EQ(GlobalVars::TotalKilled, 5000);  // shared by the slots
}

TEST_F(SaveCleanUpTest, OnlyTheSlotsOwnStageFileNamesCount) {
    EXPECT_EQ(SaveFiles::StageOf(1, "1_Stage_12.dat"), 12);
    EXPECT_EQ(SaveFiles::StageOf(1, "1_Stage_-2.dat"), -2);
    EXPECT_EQ(SaveFiles::StageOf(1, "1_Stage_150.dat"), 150);
    // 11_Stage_3.dat contains 1_Stage_3.dat, so the name has to match from its first character to
    // its last. A leading zero, as in 07, is refused too.
    for (const char* other : {"0_Stage_12.dat", "11_Stage_3.dat", "1_Stage_.dat", "1_Stage_07.dat",
                              "1_Stage_3.dat.corrupt", "1_Stage_x.dat", "1Player.dat", ".1_Stage_3.dat.tmp"})
        EXPECT_FALSE(SaveFiles::StageOf(1, other)) << other;
}

TEST_F(SaveCleanUpTest, EraseAllForgetsEveryKeyButKeepsTheFilesAndTheirFormat) {
    SaveCleanUp::EraseAll();
    Restart();
    EXPECT_FALSE(Settings::HasKey("Language"));
    EXPECT_FALSE(Settings::HasKey("Privacy"));
    for (int s = 0; s < 3; ++s)
        for (const std::string& key : SaveKeys::SlotKeys(s)) EXPECT_FALSE(Settings::HasKey(key)) << key;
    EXPECT_FALSE(Settings::HasKey("0_0Version"));
    // Three slots with 3 fixed files and 7 stages each, plus Stats.dat, make 31.
    EXPECT_EQ(SaveFileNames().size(), 3u * (3u + 7u) + 1u);

    // The files are of the current format: the next start must not take them for old ones.
    EXPECT_EQ(Settings::GetString("Version"), GlobalVars::Version);
    // False means that the conversion did not run. Had it run, stage 0 would now be stage 5, which
    // the next two checks rule out.
    EXPECT_FALSE(OldSaves::ConvertOldVersion());
    EXPECT_TRUE(Files::Exists("0_Stage_0.dat"));
    EXPECT_FALSE(Files::Exists("0_Stage_5.dat"));
}

}  // namespace
