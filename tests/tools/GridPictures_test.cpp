// artgen's layout-grid conversion, end to end: a grid file in, the picture the game loads out, and
// a build that stops on a grid it cannot read exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/Image.h"
#include "platform/Resources.h"
#include "support/IndexedFolders.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs artgen's grid painter on a resource folder holding one grid file with the given text.
ToolRun ConvertGrid(const fs::path& dir, const std::string& text) {
    fs::remove_all(dir);
    fs::create_directories(dir / "res" / "Decors" / "Grilles");
    std::ofstream(dir / "res" / "Decors" / "Grilles" / "Some piece0001.grid") << text;
    std::string cmd = std::string("\"") + STONECRAWL_BIN_DIR + "/artgen\" --only grids --out \"" +
                      (dir / "out").string() + "\" --resources \"" + (dir / "res").string() + "\" 2>&1";
    ToolRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), p)) run.output += buf.data();
    run.status = pclose(p);
    return run;
}

fs::path TempDir(const char* name) {
    return fs::temp_directory_path() /
           (std::string("stonecrawl_grids_") + name + "_" + std::to_string(getpid()));
}

TEST(GridPictures, ConvertsEachCellToItsExactColourWithTheFirstLineOnTop) {
    fs::path dir = TempDir("good");
    ToolRun run = ConvertGrid(dir, "# a comment\nsize 4 2\nGYBR\nWC.G\n");
    ASSERT_EQ(run.status, 0) << run.output;

    UseFolders({dir / "out"});
    Resources::ClearCache();
    auto sprite = Resources::LoadSprite("Decors/Grilles/Some piece0001");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 80);
    EXPECT_EQ(sprite->height, 40);
    EXPECT_EQ(sprite->pivotX, 0);  // lower-left corner
    EXPECT_EQ(sprite->pivotY, 0);
    EXPECT_EQ(sprite->pixelsPerUnit, 100);

    const Color top[] = {{0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    const Color bottom[] = {{1, 1, 1}, {0, 1, 1}, {0, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i)
        for (auto [x, y] : {std::pair{20 * i, 0}, {20 * i + 10, 10}, {20 * i + 19, 19}}) {
            EXPECT_EQ(sprite->image->GetPixel(x, y + 20), top[i]) << "cell (" << i << ", 1) pixel " << x;
            EXPECT_EQ(sprite->image->GetPixel(x, y), bottom[i]) << "cell (" << i << ", 0) pixel " << x;
        }
    Resources::ClearCache();
    fs::remove_all(dir);
}

TEST(GridPictures, MalformedGridStopsTheBuildNamingFileAndLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* where;  // file and line the message must name
    };
    const Case cases[] = {
        {"short row", "size 3 2\nGGG\nGG\n", "Some piece0001.grid:3:"},
        {"unknown cell", "size 3 2\nGGG\nGxG\n", "Some piece0001.grid:3:"},
        {"missing row", "# two rows promised\nsize 3 2\nGGG\n", "Some piece0001.grid:3:"},
        {"extra row", "size 3 1\nGGG\nGGG\n", "Some piece0001.grid:3:"},
        {"no size line", "GGG\n", "Some piece0001.grid:1:"},
        {"absurd size", "size 3 99999\nGGG\n", "Some piece0001.grid:1:"},
    };
    fs::path dir = TempDir("bad");
    for (const Case& c : cases) {
        ToolRun run = ConvertGrid(dir, c.text);
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_NE(run.output.find(c.where), std::string::npos) << c.what << ": " << run.output;
        EXPECT_FALSE(fs::exists(dir / "out" / "Decors" / "Grilles" / "Some piece0001.png")) << c.what;
    }
    fs::remove_all(dir);
}

}  // namespace
