/*
 * Covers the statistics file that keeps achievements and totals across slots. Collect and Apply
 * move the values between GlobalVars and a GlobalDatas record, and SaveGlobalData and
 * LoadGlobalData carry that record to and from Stats.dat. The tests compare whole records after a
 * round trip, read a stored sample, and then turn to trouble: no file, unreadable bytes and a
 * failed write. In those cases the values in memory or the previous file must stay whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SaveDirFixture.h"
#include "core/GlobalDatas.h"
#include "core/GlobalVars.h"
#include "core/StatsFile.h"
#include "platform/Files.h"
#include "platform/FilesTesting.h"
#include "support/ReadAll.h"

namespace {

class StatsFileTest : public SaveDirFixture {};

// Opened in binary mode so that no byte is translated on the way in; the sample must arrive
// exactly as stored.
Files::Bytes Golden(const std::string& name) {
    std::ifstream in(std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/" + name, std::ios::binary);
    std::string text = ReadAll(in);
    return Files::Bytes(text.begin(), text.end());
}

// Sixteen different values, so a member copied into the wrong field shows.
GlobalDatas Distinct() {
    GlobalDatas d;
    d.Achiev1 = true;
    d.Achiev3 = true;
    d.Achiev4 = true;
    d.Achiev8 = true;
    d.TotalKilled = 1001;
    d.TotalBoss = 7;
    d.TotalDead = 13;
    d.TotalObjects = 102;
    d.TotalChests = 44;
    d.TotalGold = 999999;
    d.ExpMax = 123456;
    d.SpriteLvlMax = 31;
    return d;
}

TEST_F(StatsFileTest, SaveThenLoadGivesBackEveryField) {
    StatsFile::Apply(Distinct());
    ASSERT_TRUE(GlobalVars::SaveGlobalData());
    // Clears the memory between save and load, so the values compared below can only have come
    // from the file.
    GlobalVars::Reset();
    GlobalVars::LoadGlobalData();
    EXPECT_EQ(StatsFile::Collect(), Distinct());

    // The file is a plain GlobalDatas stream that other tools read too.
    auto bytes = Files::Read("Stats.dat");
    ASSERT_TRUE(bytes);
    std::string error;
    auto read = GlobalDatas::Read(*bytes, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Distinct());
}

TEST_F(StatsFileTest, LoadsAFileOfTheEarlierGame) {
    Put("Stats.dat", Golden("Stats.dat"));
    GlobalVars::LoadGlobalData();
    EXPECT_TRUE(GlobalVars::Achiev1);
    EXPECT_FALSE(GlobalVars::Achiev2);
    EXPECT_TRUE(GlobalVars::Achiev3);
    EXPECT_TRUE(GlobalVars::Achiev8);
    EXPECT_EQ(GlobalVars::TotalKilled, 1234);
    EXPECT_EQ(GlobalVars::TotalBoss, 5);
    EXPECT_EQ(GlobalVars::TotalDead, 17);
    EXPECT_EQ(GlobalVars::TotalObjects, 99);
    EXPECT_EQ(GlobalVars::TotalChests, 42);
    EXPECT_EQ(GlobalVars::TotalGold, 1000001);
    EXPECT_EQ(GlobalVars::ExpMax, 987654);
    EXPECT_EQ(GlobalVars::SpriteLvlMax, 31);
}

TEST_F(StatsFileTest, WithoutAFileNothingChanges) {
    StatsFile::Apply(Distinct());
    GlobalVars::LoadGlobalData();
    EXPECT_EQ(StatsFile::Collect(), Distinct());
    // A missing file is the normal first start, so it must not be logged as an error either.
    EXPECT_EQ(ReadLog().find("Stats"), std::string::npos);
}

TEST_F(StatsFileTest, AnUnreadableFileLeavesTheStatisticsAndIsKeptAside) {
    const Files::Bytes good = Distinct().Write();
    // A well-formed stream of another record class: a quest file written by the reference serializer.
    std::filesystem::copy_file(std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/0Quest.dat",
                               dir_ / "quest.dat");
    // Read through Files, which works because the copy was placed in the test's data folder. An
    // empty result would merely repeat the first case, hence the check that follows.
    const Files::Bytes quest = Files::Read("quest.dat").value_or(Files::Bytes{});
    ASSERT_FALSE(quest.empty());
    const struct {
        const char* what;
        Files::Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated", Files::Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"one byte short", Files::Bytes(good.begin(), good.end() - 1)},
        {"garbage", Files::Bytes(200, 0x5A)},
        {"another record", quest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalVars::Reset();
        // A value that is neither the start value nor in the good record (1001), so both a reset
        // and a partly applied load would show.
        GlobalVars::TotalKilled = 3;  // what memory held before
        Put("Stats.dat", c.bytes);
        // The log grows from case to case, so the search starts at its present end; otherwise the
        // message of an earlier case would satisfy the check.
        const size_t logBefore = ReadLog().size();

        GlobalVars::LoadGlobalData();

        // Loading is all or nothing: the truncated streams begin like a good record, yet none of
        // their fields may reach GlobalVars.
        EXPECT_EQ(GlobalVars::TotalKilled, 3);
        EXPECT_FALSE(GlobalVars::Achiev1);
        EXPECT_EQ(GlobalVars::SpriteLvlMax, 0);
        EXPECT_NE(ReadLog().find("Load Stats eror:", logBefore), std::string::npos);
        // The copy kept aside has to match byte for byte, and each case replaces the one left by
        // the case before.
        EXPECT_EQ(Files::Read("Stats.dat.corrupt"), c.bytes);
    }
}

TEST_F(StatsFileTest, AFailedWriteKeepsThePreviousFile) {
    StatsFile::Apply(Distinct());
    ASSERT_TRUE(GlobalVars::SaveGlobalData());
    // Exists in memory only, since the save that should store it is made to fail.
    GlobalVars::TotalKilled = 5000;
    FilesTesting::FailNextWriteAfter(20);
    EXPECT_FALSE(GlobalVars::SaveGlobalData());
    EXPECT_NE(ReadLog().find("Save Stats eror"), std::string::npos);

    GlobalVars::Reset();
    GlobalVars::LoadGlobalData();
    // The file still holds the first save, so TotalKilled is 1001 again and not 5000.
    EXPECT_EQ(StatsFile::Collect(), Distinct());
}

}  // namespace
