// The runner's debug start, through the real binary: a new game as a class, on a stage, at a level,
// saved when the run ends.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "actors/PlayerDatas.h"
#include "platform/Files.h"
#include "world/StageDatas.h"

namespace fs = std::filesystem;

// Each test launches the built game as a child process with debug-start flags, writing into a
// temporary folder of its own. Once the child has exited, the test points its own file layer at
// that folder and parses the saves with the game's readers. The saved files and the exit status
// thus carry the results across, as no memory is shared.
TEST(DebugStart, ClassStageAndLevelAreSavedOnExit) {
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-debugstart-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string cmd =
        std::string(STONECRAWL_BIN_DIR) +
        "/stonecrawl --headless --new-game --class Necro --stage 6 --level 9 --gold 1234 --save-on-exit "
        "--frames 4 --seed 5 --no-audio --data-dir " +
        dir.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // This must follow the run and come before the reads below, which take bare file names
    // resolved against this folder.
    Files::SetDataDir(dir.string());
    auto bytes = Files::Read("0Player.dat");
    ASSERT_TRUE(bytes);
    std::string error;
    auto hero = PlayerDatas::Read(*bytes, &error);
    ASSERT_TRUE(hero) << error;
    EXPECT_EQ(hero->Level, 9);
    EXPECT_EQ(hero->Gold, 1234);
    // Eight level-ups of a necromancer: +3 strength and +4 intelligence each.
    EXPECT_EQ(hero->Strength, 7 + 8 * 3);
    EXPECT_EQ(hero->Intelligence, 7 + 8 * 4);
    // For level 9 this is 100 * (1 + 36) = 3700.
    EXPECT_EQ(hero->NextLevel, 100 * (1 + 9 * 8 / 2));
    auto stage = Files::Read("0_Stage_6.dat");
    ASSERT_TRUE(stage);
    auto st = StageDatas::Read(*stage, &error);
    ASSERT_TRUE(st) << error;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_TRUE(st->Enemies && !st->Enemies->empty());
    // Stage 6 caps enemy levels at 13: they follow the hero's 9.
    for (const auto& e : *st->Enemies) EXPECT_EQ(e->Level, 9);
    fs::remove_all(dir);
}

TEST(DebugStart, SkillsAreBoughtWithTheLevelsPointsOrRefused) {
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-debugskills-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string base =
        std::string(STONECRAWL_BIN_DIR) +
        "/stonecrawl --headless --new-game --class Wizard --stage 1 --save-on-exit --frames 3 "
        "--seed 5 --no-audio --data-dir " +
        dir.string();
    // The ranks add up to 12, matching the level, so no points should be left over.
    ASSERT_EQ(std::system((base + " --level 12 --skills 2,1,2,1,1,1,2,2 > /dev/null 2>&1").c_str()), 0);
    Files::SetDataDir(dir.string());
    auto bytes = Files::Read("0Player.dat");
    ASSERT_TRUE(bytes);
    std::string error;
    auto hero = PlayerDatas::Read(*bytes, &error);
    ASSERT_TRUE(hero) << error;
    ASSERT_TRUE(hero->Spells);
    EXPECT_EQ(std::vector<int>(hero->Spells->begin(), hero->Spells->end()),
              (std::vector<int>{2, 1, 2, 1, 1, 1, 2, 2}));
    EXPECT_EQ(hero->MagicPoints, 0);
    // A level-7 hero cannot reach the third tab; the run stops with the reason.
    const fs::path out = dir / "refused.txt";
    // The shell creates the output file but not its folder, which exists because the first run
    // saved there.
    const int rc =
        std::system((base + " --level 7 --skills 1,0,0,0,1,0,0,0 > " + out.string() + " 2>&1").c_str());
    EXPECT_NE(rc, 0);
    const std::string said = [&] {
        std::ifstream f(out);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }();
    // The message counts skills from one: the fifth entry in the list is the 1 being refused.
    EXPECT_NE(said.find("skill 5 needs hero level 8"), std::string::npos) << said;
    fs::remove_all(dir);
}
