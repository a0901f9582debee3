// Values from outside the game that it cannot play with: refused where a developer gives them (the
// command line), brought back into the game's range where a phone keeps them (the store).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "GameRun.h"
#include "app/CommandLine.h"
#include "app/RunningStage.h"
#include "platform/Platform.h"
#include "support/ReadAll.h"

namespace fs = std::filesystem;

namespace {
fs::path TempDir(const char* name) {
    fs::path dir = fs::temp_directory_path() /
                   ("stonecrawl-badinput-" + std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(BadInput, TheCommandLineRefusesStagesBeyondTheGamesRangeAndAnEmptyDataFolder) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    const std::string limit = std::to_string(GlobalVars::StageLimit);
    const Case cases[] = {
        {{"--stage", "2147483647"}, "--stage needs a stage number from -2 to 1000000"},
        {{"--stage", std::to_string(GlobalVars::StageLimit + 1)}, "--stage needs a stage number"},
        {{"--stage", limit}, ""},
        {{"--stage", "-2"}, ""},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ParseCommandLine(c.args, &error);
        EXPECT_EQ(options.has_value(), *c.error == 0) << c.args[0] << " " << c.args[1] << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(BadInput, ADataFolderThatCannotBeCreatedStopsTheStartNamingIt) {
    const fs::path dir = TempDir("nofolder");
    std::ofstream(dir / "file") << "x";
    PlatformOptions o;
    o.headless = true;
    o.audio = false;
    o.dataDir = (dir / "file" / "saves").string();
    try {
        Platform p(o);
        ADD_FAILURE() << "the game started without its data folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot create the data folder " + o.dataDir + ": "),
                  std::string::npos)
            << e.what();
    }
    fs::remove_all(dir);
}

// A store saying the slot reached stage 2147483647 (the cycle and quest sums would overflow there):
// the game resumes on the highest stage of its range and says so.
TEST(BadInput, AStoredStageBeyondTheGamesRangeResumesOnItsHighestStage) {
    const fs::path dir = TempDir("maxstage");
    std::ofstream(dir / "settings.json") << R"({"0_MaxStage": 2147483647, "0_Classe": "Warrior"})";
    {
        GameRun run(GameRun::Continue{dir});
        run.Frames(3);
        EXPECT_GE(GlobalVars::CurrentStage, GlobalVars::StageLimit - 1);  // a boss stage resumes before it
        EXPECT_LE(GlobalVars::MaxStage, GlobalVars::StageLimit + 1);
        EXPECT_TRUE(RunningStage::StageBoard()->GetOwner());
    }
    std::ifstream log(dir / "debug.log");
    EXPECT_NE(ReadAll(log).find("stage 2147483647 of the slot is out of range; resuming on 1000000"),
              std::string::npos);
    fs::remove_all(dir);
}
