// The runner's debug start, through the real binary: a new game as a class, on a stage, at a level,
// saved when the run ends.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "actors/PlayerDatas.h"
#include "platform/Files.h"
#include "world/StageDatas.h"

namespace fs = std::filesystem;

TEST(DebugStart, ClassStageAndLevelAreSavedOnExit) {
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-debugstart-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string cmd =
        std::string(STONECRAWL_BIN_DIR) +
        "/stonecrawl --headless --new-game --class Necro --stage 6 --level 9 --gold 1234 --save-on-exit "
        "--frames 4 --seed 5 --no-audio --data-dir " +
        dir.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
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
    EXPECT_EQ(hero->NextLevel, 100 * (1 + 9 * 8 / 2));
    auto stage = Files::Read("0_Stage_6.dat");
    ASSERT_TRUE(stage);
    auto st = StageDatas::Read(*stage, &error);
    ASSERT_TRUE(st) << error;
    ASSERT_TRUE(st->Enemies && !st->Enemies->empty());
    // Stage 6 caps enemy levels at 13: they follow the hero's 9.
    for (const auto& e : *st->Enemies) EXPECT_EQ(e->Level, 9);
    fs::remove_all(dir);
}
