// The game in a window drawn by SDL's OpenGL ES 2 renderer (what phones use) shows what the software
// renderer shows: the title scaled to a 2400 x 1080 window and a stage with its HUD at 1280 x 720,
// read back from each renderer, within a mean absolute error of 0.003 per channel. Needs an X server
// with GLES2 (Xvfb and Mesa on the CPU); skipped where there is none.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"

namespace fs = std::filesystem;

namespace {

// A virtual X server of our own, so the test neither needs nor disturbs the developer's display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
        int n = 120 + static_cast<int>(::getpid() % 200);
        while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
               fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            ++n;
        name_ = ":" + std::to_string(n);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "2560x1440x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) name_.clear();
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    pid_t pid_ = -1;
};

struct Shot {
    int status = -1;
    std::string log;  // the run's debug.log
};

Shot RunGame(const std::string& display, const fs::path& dir, const std::string& renderer,
             const std::string& args, const fs::path& png) {
    fs::remove_all(dir);
    // Mesa's compiler keeps allocations of its own to the end; they are not the game's leaks.
    const std::string cmd = "DISPLAY=" + display + " ASAN_OPTIONS=detect_leaks=0 " + STONECRAWL_BIN_DIR +
                            "/stonecrawl --renderer " + renderer +
                            " --fixed-step --no-audio --seed 5 --data-dir " + dir.string() +
                            " --screenshot " + png.string() + " " + args + " >" + (dir.string() + ".out") +
                            " 2>&1";
    Shot s;
    s.status = std::system(cmd.c_str());
    std::ifstream f(dir / "debug.log");
    s.log.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return s;
}

// ImageMagick's normalised MAE: the mean over pixels and the three channels of |a - b| / 255.
double MeanAbsoluteError(const fs::path& a, const fs::path& b, std::string* why) {
    SDL_Surface* ra = IMG_Load(a.c_str());
    SDL_Surface* rb = IMG_Load(b.c_str());
    SDL_Surface* sa = ra ? SDL_ConvertSurfaceFormat(ra, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_Surface* sb = rb ? SDL_ConvertSurfaceFormat(rb, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    double mae = -1;
    if (!sa || !sb) {
        *why = "cannot read the screenshots";
    } else if (sa->w != sb->w || sa->h != sb->h) {
        *why = "the screenshots differ in size";
    } else {
        double sum = 0;
        for (int y = 0; y < sa->h; ++y) {
            const auto* pa = static_cast<const uint8_t*>(sa->pixels) + y * sa->pitch;
            const auto* pb = static_cast<const uint8_t*>(sb->pixels) + y * sb->pitch;
            for (int x = 0; x < sa->w * 4; ++x)
                if (x % 4 != 3) sum += std::abs(pa[x] - pb[x]);
        }
        mae = sum / (3.0 * sa->w * sa->h * 255);
    }
    for (SDL_Surface* s : {ra, rb, sa, sb})
        if (s) SDL_FreeSurface(s);
    return mae;
}

TEST(GlesRenderer, CommandLineChoosesTheWindowsRenderer) {
    struct Case {
        std::vector<std::string> args;
        const char* renderer;  // nullptr: refused
    };
    const Case cases[] = {
        {{}, "auto"},
        {{"--renderer", "gles2"}, "gles2"},
        {{"--renderer", "software"}, "software"},
        {{"--renderer", "auto"}, "auto"},
        {{"--headless", "--renderer", "software"}, "software"},
        {{"--renderer", "opengl"}, nullptr},
        {{"--renderer"}, nullptr},
        {{"--headless", "--renderer", "gles2"}, nullptr},  // headless runs have no GL
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = ParseCommandLine(c.args, &error);
        if (!c.renderer) {
            EXPECT_FALSE(o) << c.args.size();
            EXPECT_NE(error.find("renderer"), std::string::npos) << error;
        } else {
            ASSERT_TRUE(o) << error;
            EXPECT_EQ(o->platform.renderer, c.renderer);
        }
    }
    auto fixed = ParseCommandLine({"--fixed-step"}, nullptr);
    ASSERT_TRUE(fixed);
    EXPECT_TRUE(fixed->platform.fixedStep);
}

TEST(GlesRenderer, DrawsWhatTheSoftwareRendererDraws) {
    VirtualDisplay x;
    if (x.Name().empty()) GTEST_SKIP() << "no Xvfb";
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-gles-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* name;
        const char* args;
    };
    const Case cases[] = {
        {"title", "--size 2400x1080 --frames 45"},
        {"stage", "--size 1280x720 --new-game --class Warrior --stage 2 --level 8 --frames 60"},
    };
    for (const Case& c : cases) {
        const fs::path gles = dir / (std::string(c.name) + "-gles2.png");
        const fs::path soft = dir / (std::string(c.name) + "-software.png");
        const Shot g = RunGame(x.Name(), dir / (std::string(c.name) + "-g"), "gles2", c.args, gles);
        if (g.status != 0 && g.log.find("Renderer: opengles2") == std::string::npos)
            GTEST_SKIP() << "no OpenGL ES 2 on this X server";
        ASSERT_EQ(g.status, 0) << c.name;
        EXPECT_NE(g.log.find("Renderer: opengles2 (asked: gles2)"), std::string::npos) << c.name;
        const Shot s = RunGame(x.Name(), dir / (std::string(c.name) + "-s"), "software", c.args, soft);
        ASSERT_EQ(s.status, 0) << c.name;
        EXPECT_NE(s.log.find("Renderer: software (asked: software)"), std::string::npos) << c.name;
        std::string why;
        const double mae = MeanAbsoluteError(gles, soft, &why);
        ASSERT_GE(mae, 0) << c.name << ": " << why;
        EXPECT_LE(mae, 0.003) << c.name;
    }
    fs::remove_all(dir);
}

}  // namespace

namespace {
// On a window scaled up from the logical screen (a phone's), the frames that start from the kept
// picture of their unchanged part show exactly what drawing them whole shows, with either renderer.
TEST(GlesRenderer, TheKeptPictureShowsWhatDrawingWholeShowsOnAScaledWindow) {
    VirtualDisplay x;
    if (x.Name().empty()) GTEST_SKIP() << "no Xvfb";
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-kept-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* scenes[] = {"--size 2400x1080 --frames 45",
                            "--size 2400x1080 --new-game --class Warrior --stage 2 --level 8 --frames 60"};
    for (const char* renderer : {"software", "gles2"})
        for (const char* args : scenes) {
            const fs::path kept = dir / "kept.png", whole = dir / "whole.png";
            const Shot k = RunGame(x.Name(), dir / "k", renderer, args, kept);
            if (k.status != 0 && k.log.find("Renderer: opengles2") == std::string::npos &&
                std::string(renderer) == "gles2")
                GTEST_SKIP() << "no OpenGL ES 2 on this X server";
            ASSERT_EQ(k.status, 0) << renderer << " " << args;
            ASSERT_EQ(
                RunGame(x.Name(), dir / "w", renderer, std::string(args) + " --draw-whole", whole).status, 0);
            std::string why;
            EXPECT_EQ(MeanAbsoluteError(kept, whole, &why), 0) << renderer << " " << args << why;
        }
    fs::remove_all(dir);
}
}  // namespace
