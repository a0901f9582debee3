// The title screen's start sequence: old saves converted once, the options and the language read
// (the language of a first start from the system's), "Version" stored, the statistics loaded; and the
// hand-over of a slot to the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalVars.h"
#include "core/SaveDirFixture.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/SlotDatas.h"
#include "core/StatsFile.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "world/OldSaves.h"
#include "world/StageDatas.h"
#include "world/StartSequence.h"

namespace {

Files::Bytes Golden(const std::string& name) {
    std::ifstream in(std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/" + name,
                     std::ios::binary | std::ios::ate);
    Files::Bytes bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

class StartSequenceTest : public SaveDirFixture {
protected:
    void TearDown() override {
        App::SetSystemLanguageForTests("");
        SaveDirFixture::TearDown();
    }
};

TEST_F(StartSequenceTest, OptionsAreReadTheOlderSoundKeyFirst) {
    struct Case {
        std::optional<int> sound, effects, music, privacy;
        bool wantEffects, wantMusic, wantPrivacy;
    };
    const Case cases[] = {
        {{}, {}, {}, {}, true, true, false},   // a fresh store keeps the start values
        {0, {}, {}, {}, false, false, false},  // the older switch turns both off
        {0, 1, {}, 1, true, false, true},      // the newer keys override it
        {1, 0, 0, 0, false, false, false},
        {{}, 1, 0, 2, true, false, false},  // privacy only for the value 1
    };
    for (const Case& c : cases) {
        GlobalVars::Reset();
        Settings::DeleteAll();
        Settings::SetString(SaveKeys::Version, "v3.0");
        if (c.sound) Settings::SetInt(SaveKeys::Sound, *c.sound);
        if (c.effects) Settings::SetInt(SaveKeys::Effects, *c.effects);
        if (c.music) Settings::SetInt(SaveKeys::Music, *c.music);
        if (c.privacy) Settings::SetInt(SaveKeys::Privacy, *c.privacy);
        StartSequence::Run();
        EXPECT_EQ(GlobalVars::Effects, c.wantEffects);
        EXPECT_EQ(GlobalVars::Music, c.wantMusic);
        EXPECT_EQ(GlobalVars::Privacy, c.wantPrivacy);
    }
}

TEST_F(StartSequenceTest, AFirstStartTakesTheSystemLanguageAndStoresIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU", "ru"}, {"fr", "fr"}, {"de_DE", "en"}, {"pt-BR", "en"}};
    for (const auto& [system, expected] : cases) {
        GlobalVars::Reset();
        Settings::DeleteAll();
        ASSERT_TRUE(Settings::Flush());
        App::SetSystemLanguageForTests(system);
        StartSequence::Run();
        EXPECT_EQ(GlobalVars::Language, expected) << system;
        Restart();  // flushed at once, before any save
        EXPECT_EQ(Settings::GetString(SaveKeys::Language), expected) << system;
    }
    // A stored language wins over the system's.
    App::SetSystemLanguageForTests("ru");
    Settings::SetString(SaveKeys::Language, "fr");
    StartSequence::Run();
    EXPECT_EQ(GlobalVars::Language, "fr");
}

TEST_F(StartSequenceTest, OldSavesAreConvertedOnceAndVersionIsStored) {
    Put(SaveFiles::Stage(1, 0), Golden("0_Stage_6.dat"));  // an old stage 0: now the first camp
    StartSequence::Run();
    EXPECT_FALSE(Files::Exists(SaveFiles::Stage(1, 0)));
    ASSERT_TRUE(Files::Exists(SaveFiles::Stage(1, 5)));
    EXPECT_EQ(Settings::GetString(SaveKeys::Version), GlobalVars::Version);
    Restart();
    EXPECT_EQ(Settings::GetString(SaveKeys::Version), GlobalVars::Version);

    // The next start leaves the current files alone: stage 5 is not shifted to 10.
    GlobalVars::Reset();
    StartSequence::Run();
    EXPECT_TRUE(Files::Exists(SaveFiles::Stage(1, 5)));
    EXPECT_FALSE(Files::Exists(SaveFiles::Stage(1, 10)));
}

TEST_F(StartSequenceTest, SavesOfThisVersionWrittenBeforeVersionWasStoredAreNotConverted) {
    // What a game of this version saved while nothing stored "Version": stage 12 and its highest stage.
    Put(SaveFiles::Stage(0, 12), Golden("0_Stage_6.dat"));
    Settings::SetInt(SaveKeys::MaxStage(0), 12);
    ASSERT_TRUE(Settings::Flush());
    StartSequence::Run();
    EXPECT_TRUE(Files::Exists(SaveFiles::Stage(0, 12)));
    EXPECT_FALSE(Files::Exists(SaveFiles::Stage(0, 17)));
    EXPECT_EQ(Settings::GetInt(SaveKeys::MaxStage(0)), 12);
    Restart();
    EXPECT_EQ(Settings::GetString(SaveKeys::Version), GlobalVars::Version);
}

// A store without "Version" is not enough to call the saves old: the files decide, and only the
// older version's are converted.
TEST_F(StartSequenceTest, WithoutVersionTheFilesTellWhetherTheSavesAreOld) {
    auto typed = [](int type) {
        std::string error;
        StageDatas d = *StageDatas::Read(Golden("0_Stage_6.dat"), &error);
        d.Type = type;
        return d.Write();
    };
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> stages;  // number, stored type
        bool record;
        bool converted;
    } cases[] = {
        {"today's numbering", {{0, 4}, {6, 1}, {12, 2}}, false, false},
        {"a slot record", {{6, 0}}, true, false},
        {"a slot record and a stray conversion progress", {{6, 1}}, true, false},
        {"the older numbering", {{0, 0}, {6, 5}}, false, true},
        {"one stage of each", {{0, 4}, {6, 5}}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : Files::List()) Files::Delete(name);
        Settings::DeleteAll();
        ASSERT_TRUE(Settings::Flush());
        for (auto [n, type] : c.stages) Put(SaveFiles::Stage(0, n), typed(type));
        if (c.record) Put(SaveFiles::Slot(0), SlotDatas{}.Write());
        if (std::string(c.name).find("progress") != std::string::npos) {
            Settings::SetString(OldSaves::ProgressKey, "0 100 -1");
            ASSERT_TRUE(Settings::Flush());
        }
        const auto before = SaveFileNames();
        GlobalVars::Reset();
        StartSequence::Run();
        if (c.converted)
            EXPECT_NE(SaveFileNames(), before);
        else
            EXPECT_EQ(SaveFileNames(), before);
        EXPECT_EQ(Settings::GetString(SaveKeys::Version), GlobalVars::Version);
    }
}

// The keys of a slot come back from its record when the store lost them; a record that cannot be
// read is set aside and rebuilds nothing.
TEST_F(StartSequenceTest, ASlotsKeysComeBackFromItsRecord) {
    SlotDatas record;
    record.Version = "v3.0";
    record.Classe = "Warrior";
    record.MaxStage = 7;
    record.Killed = 31;
    record.Dead = 2;
    record.Experience = 4000;
    record.TutoPickUp = true;
    Put(SaveFiles::Player(0), Golden("0Player.dat"));
    Put(SaveFiles::Slot(0), record.Write());
    Put(SaveFiles::Slot(1), "damaged");
    StartSequence::Run();
    Restart();  // flushed at once
    EXPECT_EQ(Settings::GetString(SaveKeys::Classe(0)), "Warrior");
    EXPECT_EQ(Settings::GetInt(SaveKeys::MaxStage(0)), 7);
    EXPECT_EQ(Settings::GetInt(SaveKeys::Killed(0)), 31);
    EXPECT_EQ(Settings::GetInt(SaveKeys::Dead(0)), 2);
    EXPECT_EQ(Settings::GetInt(SaveKeys::Experience(0)), 4000);
    EXPECT_EQ(Settings::GetInt(SaveKeys::TutoPickUp(0)), 1);
    EXPECT_EQ(Settings::GetInt(SaveKeys::TutoShop(0), -1), 0);
    EXPECT_FALSE(Settings::HasKey(SaveKeys::Classe(1)));
    EXPECT_TRUE(Files::Exists(SaveFiles::Slot(1) + ".corrupt"));
    const std::string log = ReadLog();
    EXPECT_NE(
        log.find("the settings store had lost slot 0; rebuilt from 0Slot.dat (Warrior, highest stage 7)"),
        std::string::npos)
        << log;

    // A store that knows the slot wins: the record is not read over it.
    Settings::SetString(SaveKeys::Classe(0), "Archer");
    StartSequence::Run();
    EXPECT_EQ(Settings::GetString(SaveKeys::Classe(0)), "Archer");
}

// A slot saved before slot records existed gets its record at the next start, from the store.
TEST_F(StartSequenceTest, ASlotWithoutARecordIsRecordedFromTheStore) {
    Put(SaveFiles::Player(2), Golden("0Player.dat"));
    Settings::SetString(SaveKeys::Version, "v3.0");
    Settings::SetString(SaveKeys::Classe(2), "Wizard");
    Settings::SetInt(SaveKeys::MaxStage(2), 13);
    Settings::SetInt(SaveKeys::Chests(2), 5);
    StartSequence::Run();
    std::string error;
    auto record = SlotDatas::Read(*Files::Read(SaveFiles::Slot(2)), &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->Classe, "Wizard");
    EXPECT_EQ(record->MaxStage, 13);
    EXPECT_EQ(record->Chests, 5);
}

TEST_F(StartSequenceTest, StatisticsAndAchievementsComeFromTheirFile) {
    GlobalVars::TotalKilled = 1234;
    GlobalVars::TotalGold = 55;
    GlobalVars::Achiev3 = true;
    ASSERT_TRUE(StatsFile::Save());
    GlobalVars::Reset();
    StartSequence::Run();
    EXPECT_EQ(GlobalVars::TotalKilled, 1234);
    EXPECT_EQ(GlobalVars::TotalGold, 55);
    EXPECT_TRUE(GlobalVars::Achiev3);
    EXPECT_TRUE(App::RunInBackground());
}

TEST_F(StartSequenceTest, ContinuingOrStartingASlotResetsTheCountersInMemory) {
    Put(SaveFiles::Player(2), "x");
    Put(SaveFiles::Stage(2, 7), "x");
    for (bool fresh : {false, true}) {
        GlobalVars::Killed = GlobalVars::Chests = GlobalVars::MaxStage = GlobalVars::CurrentStage = 9;
        GlobalVars::Pause = 5;
        if (fresh)
            StartSequence::PrepareNewGame(2);
        else
            StartSequence::PrepareContinue(2);
        EXPECT_EQ(GlobalVars::Slot, 2);
        EXPECT_EQ(GlobalVars::Load, !fresh);
        EXPECT_EQ(GlobalVars::Killed + GlobalVars::Chests + GlobalVars::MaxStage + GlobalVars::CurrentStage,
                  0);
        EXPECT_EQ(GlobalVars::Pause, 0);
        // Continuing keeps the slot's files; a new game clears them.
        EXPECT_EQ(StartSequence::SlotInUse(2), !fresh);
        EXPECT_EQ(Files::Exists(SaveFiles::Stage(2, 7)), !fresh);
    }
    EXPECT_FALSE(StartSequence::AnySlotInUse());
}

}  // namespace
