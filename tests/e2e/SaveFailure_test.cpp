// A data folder that is full, or read-only, when the game saves: the save fails with a log line and
// a notice the player can read, the previous save stays whole, the game goes on, and the next save
// after space returns succeeds. The tests run as root, whom a read-only folder does not stop, and a
// disk cannot be filled for a test: the platform's fault injection fails the writes instead.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "GameRun.h"
#include "actors/PlayerDatas.h"
#include "platform/Files.h"
#include "platform/FilesTesting.h"
#include "support/ReadAll.h"
#include "ui/Notice.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename() == "debug.log") continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = ReadAll(in);
    }
    return files;
}
std::string Log(const fs::path& dir) {
    std::ifstream in(dir / "debug.log");
    return ReadAll(in);
}
int SavedGold() {
    std::string error;
    return PlayerDatas::Read(*Files::Read("0Player.dat"), &error)->Gold;
}

struct Case {
    const char* name;
    std::function<void()> fail;  // makes the next save fail
    const char* logged;
    const char* shown;
};

class SaveFailure : public testing::TestWithParam<Case> {};

TEST_P(SaveFailure, KeepsThePreviousSaveTellsThePlayerAndRecovers) {
    const Case& c = GetParam();
    GameRun g("Warrior", 1);
    const fs::path dir = g.Platform().DataDir();
    g.Frames(5);
    g.Hero().purse.Gold = 100;
    g.Director().Save();
    const auto before = Snapshot(dir);
    ASSERT_EQ(SavedGold(), 100);

    g.Hero().purse.Gold = 250;
    c.fail();
    g.Director().Save();
    FilesTesting::FailWrites(0);
    // Every file as the previous save left it, and no temporary file behind.
    EXPECT_EQ(Snapshot(dir), before);
    EXPECT_NE(Log(dir).find(c.logged), std::string::npos) << Log(dir);
    if (std::string(c.name) == "FullHalfway") {
        // The statistics, the slot record, the stage, the hero, the quest file and the settings were
        // written, and held back.
        EXPECT_NE(Log(dir).find("6 files of the same save were written but not put in place"),
                  std::string::npos);
    }
    const Notice* notice = Notice::Find();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Showing());
    EXPECT_NE(notice->Text().find(c.shown), std::string::npos) << notice->Text();

    // The game goes on, and the notice goes after a few seconds.
    const int frame = Time::FrameCount();
    g.Frames(Notice::kFrames + 5);
    EXPECT_EQ(Time::FrameCount(), frame + Notice::kFrames + 5);
    EXPECT_FALSE(notice->Showing());

    // Space is back: the next save writes everything.
    const size_t failures = Log(dir).size();
    g.Director().Save();
    EXPECT_EQ(SavedGold(), 250);
    EXPECT_EQ(Log(dir).find("Save eror", failures), std::string::npos);
    EXPECT_FALSE(notice->Showing());
}

INSTANTIATE_TEST_SUITE_P(
    Folder, SaveFailure,
    testing::Values(Case{"Full", [] { FilesTesting::FailWrites(ENOSPC); },
                         "Save eror: the game was not saved (No space left on device)",
                         "the storage is full"},
                    Case{"ReadOnly", [] { FilesTesting::FailWrites(EROFS); },
                         "Save eror: the game was not saved (Read-only file system)", "could not be saved"},
                    // The disk fills up halfway: the statistics and the stage file are written, the
                    // inventory is not, and none of the new files may replace an old one.
                    Case{"FullHalfway", [] { FilesTesting::FailWriteNumber(3, ENOSPC); },
                         "Save eror: the game was not saved (No space left on device)",
                         "the storage is full"}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
