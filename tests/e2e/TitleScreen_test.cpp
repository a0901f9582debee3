#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Image.h"
#include "platform/Resources.h"
#include "support/IndexedFolders.h"
#include "support/ReadAll.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {
fs::path Scratch(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("stonecrawl-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Pixels close to the title's gold lettering in the given picture rows.
int GoldPixels(const Image& img, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.Width(); ++x) {
            uint32_t p = img.GetRaw(x, y);
            int r = p & 255, g = (p >> 8) & 255, b = (p >> 16) & 255;
            if (r > 200 && g > 150 && g < 230 && b < 150) ++n;
        }
    return n;
}
}  // namespace

TEST(TitleScreen, HeadlessRunWritesAScreenshotShowingTheTitle) {
    fs::path dir = Scratch("title");
    fs::path png = dir / "t.png";
    std::string cmd = std::string(STONECRAWL_BIN_DIR) +
                      "/stonecrawl --headless --frames 60 --seed 3 --data-dir " + (dir / "data").string() +
                      " --screenshot " + png.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(fs::exists(png));

    TestPlatform p;  // SDL_image reads the picture back
    UseFolders({dir});
    auto img = Resources::LoadImage("t");
    Resources::Use({});
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->Width(), 1280);
    EXPECT_EQ(img->Height(), 720);
    // After 2 s the fade (0.8 per second from opaque) is gone: the gold title stands in the upper part.
    EXPECT_GT(GoldPixels(*img, 60, 200), 2000);
    EXPECT_LT(GoldPixels(*img, 180, 235), 200);  // the band between the name and the buttons is sky
    fs::remove_all(dir);
}

TEST(TitleScreen, FadeStillCoversTheFirstFrames) {
    TestPlatform p;
    p->StartScene("Main");
    p.RunFrames(3);
    auto early = p->Capture();
    EXPECT_LT(GoldPixels(*early, 60, 200), 200);  // nearly opaque overlay
}

TEST(TitleScreen, ABadScriptLineIsRefusedWithItsLineNumber) {
    fs::path dir = Scratch("script");
    std::ofstream(dir / "s.txt") << "0 tap 10 10\n1 jump\n";
    std::string cmd = std::string(STONECRAWL_BIN_DIR) + "/stonecrawl --headless --frames 5 --data-dir " +
                      (dir / "d").string() + " --script " + (dir / "s.txt").string() + " 2> " +
                      (dir / "err.txt").string();
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    std::string text = ReadAll(err);
    EXPECT_NE(text.find("line 2"), std::string::npos) << text;
    fs::remove_all(dir);
}
