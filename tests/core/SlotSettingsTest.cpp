#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "SaveDirFixture.h"

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SlotDatas.h"
#include "core/SlotSettings.h"
#include "core/StatsFile.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace {

class SlotSettingsTest : public SaveDirFixture {};

void PlaySomething() {
    GlobalVars::Slot = 2;
    GlobalVars::Classe = HeroClass::Wizard;
    GlobalVars::MaxStage = 9;
    GlobalVars::Killed = 120;
    GlobalVars::Boss = 2;
    GlobalVars::Dead = 3;
    GlobalVars::Objects = 40;
    GlobalVars::Chests = 11;
    GlobalVars::Experience = 5600;
    GlobalVars::Effects = false;
    GlobalVars::Music = true;
    GlobalVars::TotalKilled = 700;
}

TEST_F(SlotSettingsTest, ASaveWritesTheSlotsKeysAndTheStatisticsAndTheContinueReadsThemBack) {
    PlaySomething();
    SlotSettings::SaveBeforeStage({.TutoShop = true, .TutoPickUp = false});
    ASSERT_TRUE(SlotSettings::Flush());

    Restart();
    EXPECT_EQ(Settings::GetInt("Effects", -1), 0);
    EXPECT_EQ(Settings::GetInt("Music", -1), 1);
    EXPECT_EQ(Settings::GetString("2_Classe"), "Wizard");
    EXPECT_EQ(Settings::GetInt("2_killed"), 120);
    EXPECT_EQ(Settings::GetInt("2_TutoShop", -1), 1);
    EXPECT_EQ(Settings::GetInt("2_TutoPickUp", -1), 0);
    EXPECT_FALSE(Settings::HasKey("0_MaxStage"));
    EXPECT_TRUE(Files::Exists("Stats.dat"));

    // Continuing the slot in a new process.
    GlobalVars::Reset();
    GlobalVars::Slot = 2;
    GlobalVars::LoadGlobalData();
    EXPECT_EQ(SlotSettings::ReadMaxStage(), 9);
    EXPECT_EQ(SlotSettings::ReadClasse(), HeroClass::Wizard);
    SlotTutos tutos = SlotSettings::ReadSlotKeys();
    EXPECT_TRUE(tutos.TutoShop);
    EXPECT_FALSE(tutos.TutoPickUp);
    EXPECT_EQ(GlobalVars::Killed, 120);
    EXPECT_EQ(GlobalVars::Boss, 2);
    EXPECT_EQ(GlobalVars::Dead, 3);
    EXPECT_EQ(GlobalVars::Objects, 40);
    EXPECT_EQ(GlobalVars::Chests, 11);
    EXPECT_EQ(GlobalVars::Experience, 5600);
    EXPECT_EQ(GlobalVars::TotalKilled, 700);
}

// The slot record repeats every key the save wrote, so a lost store can be rebuilt from it.
TEST_F(SlotSettingsTest, ASaveWritesTheSlotRecordBesideTheKeys) {
    PlaySomething();
    SlotSettings::SaveBeforeStage({.TutoShop = false, .TutoPickUp = true});
    std::string error;
    auto record = SlotDatas::Read(*Files::Read(SaveFiles::Slot(2)), &error);
    ASSERT_TRUE(record) << error;
    SlotDatas expected;
    expected.Version = "v3.0";
    expected.Classe = "Wizard";
    expected.MaxStage = 9;
    expected.Killed = 120;
    expected.Boss = 2;
    expected.Dead = 3;
    expected.Objects = 40;
    expected.Chests = 11;
    expected.Experience = 5600;
    expected.TutoPickUp = true;
    EXPECT_EQ(*record, expected);
}

// Whatever stands under the hero file's name keeps the slot in use; so does the slot record alone.
TEST_F(SlotSettingsTest, ASlotIsInUseWhateverFormItsFilesTake) {
    EXPECT_FALSE(SaveFiles::InUse(0));
    std::filesystem::create_directory(dir_ / "0Player.dat");
    EXPECT_TRUE(SaveFiles::InUse(0));
    Put(SaveFiles::Slot(1), "x");
    EXPECT_TRUE(SaveFiles::InUse(1));
    EXPECT_FALSE(SaveFiles::InUse(2));
}

TEST_F(SlotSettingsTest, NothingReachesTheDiskBeforeTheFlush) {
    PlaySomething();
    SlotSettings::SaveBeforeStage({});
    Restart();
    EXPECT_FALSE(Settings::HasKey("2_MaxStage"));
}

TEST_F(SlotSettingsTest, MissingKeysReadAsZeroAndAFlagOnlyAsOne) {
    GlobalVars::Slot = 1;
    GlobalVars::Killed = 55;
    Settings::SetInt("1_TutoShop", 2);  // anything but 1 is "not done"
    EXPECT_EQ(SlotSettings::ReadMaxStage(), 0);
    SlotTutos tutos = SlotSettings::ReadSlotKeys();
    EXPECT_FALSE(tutos.TutoShop);
    EXPECT_FALSE(tutos.TutoPickUp);
    EXPECT_EQ(GlobalVars::Killed, 0);
}

TEST_F(SlotSettingsTest, ADamagedStoreNeverGivesANegativeStageOrAMissingClass) {
    GlobalVars::Slot = 0;
    Settings::SetInt("0_MaxStage", -7);
    EXPECT_EQ(SlotSettings::ReadMaxStage(), 0);
    EXPECT_EQ(SlotSettings::ReadClasse(), HeroClass::Necro);  // missing key
    Settings::SetString("0_Classe", "../Boss");
    EXPECT_EQ(SlotSettings::ReadClasse(), HeroClass::Necro);
}

}  // namespace
