// A played session, recorded by the real binary and played back from its recording with the same
// seed, leaves the same save files: the recording loses nothing that steers the game, and nothing
// but the seed and the input does.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {
using Folder = std::map<std::string, std::string>;

std::string ReadAll(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Every file the run left in its data folder but the debug log, by name.
Folder SaveFiles(const fs::path& dir) {
    Folder out;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename() != "debug.log")
            out[entry.path().filename().string()] = ReadAll(entry.path());
    return out;
}

// A headless new game on a dungeon stage, saved when its frames are over.
int RunGame(const fs::path& dataDir, const std::string& input) {
    const std::string cmd = std::string(STONECRAWL_BIN_DIR) +
                            "/stonecrawl --headless --no-audio --new-game --class Warrior --stage 7 "
                            "--level 5 --seed 11 --frames 240 --save-on-exit --data-dir " +
                            dataDir.string() + " " + input + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}
}  // namespace

TEST(Replay, ARecordedSessionPlayedBackLeavesTheSameSaves) {
    const fs::path root = fs::temp_directory_path() / ("stonecrawl-replay-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* d : {"recorded", "replayed", "still"}) fs::create_directories(root / d);
    // Walking about in taps and one long press dragged across the screen, into the enemies' reach.
    std::ofstream(root / "played.txt") << "10 tap 900 300\n40 tap 400 500\n70 hold 700 200\n80 hold 760 260\n"
                                          "90 release\n120 tap 640 360\n150 tap 300 200\n";
    const fs::path recording = root / "recording.txt";

    ASSERT_EQ(RunGame(root / "recorded",
                      "--script " + (root / "played.txt").string() + " --record " + recording.string()),
              0);
    const std::string recorded = ReadAll(recording);
    EXPECT_NE(recorded.find("hold"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("release"), std::string::npos) << recorded;
    ASSERT_EQ(RunGame(root / "replayed", "--script " + recording.string()), 0);
    ASSERT_EQ(RunGame(root / "still", ""), 0);

    const Folder first = SaveFiles(root / "recorded"), again = SaveFiles(root / "replayed");
    for (const char* file : {"0Player.dat", "0Inventory.dat", "0_Stage_7.dat"})
        EXPECT_TRUE(first.count(file)) << file;
    ASSERT_EQ(first.size(), again.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(again.count(name)) << name;
        EXPECT_TRUE(again.at(name) == bytes) << name << " differs after the replay";
    }
    // The input did steer the game: without it the saves are not the same.
    EXPECT_TRUE(SaveFiles(root / "still") != first) << "the session changed nothing that is saved";
    fs::remove_all(root);
}
