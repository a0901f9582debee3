// The title screen's start sequence: old saves converted once, the options and the language read
// (the language of a first start from the system's), "Version" stored, the statistics loaded; and the
// hand-over of a slot to the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveDirFixture.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/StatsFile.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Settings.h"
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
