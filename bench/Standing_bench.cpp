// Frames of the game left standing, headless at 1280 x 720: a warrior on each kind of stage, each
// screen that covers a stage open over it, and the bot fighting (its frames scroll the view). Per
// frame: the time, how many renderers came from the kept picture of the unchanged part, and how
// often that picture was drawn anew. The window's CPU for the same cases: scripts/measure.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/DebugRuns.h"
#include "app/DebugStarts.h"
#include "app/StageViewer.h"
#include "core/GlobalVars.h"
#include "platform/Platform.h"

void RegisterTestComponents();

namespace {
namespace fs = std::filesystem;

// `script`: input lines for the run (a screen opened), empty for none.
void Standing(benchmark::State& state, std::vector<std::string> args, const std::string& script, bool bot) {
    const fs::path dir = fs::temp_directory_path() / "stonecrawl-bench-standing";
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!script.empty()) {
        std::ofstream(dir / "input.txt") << script;
        args.push_back("--script");
        args.push_back((dir / "input.txt").string());
    }
    for (const char* a : {"--headless", "--no-audio", "--seed", "3", "--data-dir"}) args.emplace_back(a);
    args.push_back((dir / "data").string());
    std::string error;
    auto o = ParseCommandLine(args, &error);
    if (!o) {
        state.SkipWithError(error.c_str());
        return;
    }
    RegisterTestComponents();
    GlobalVars::Reset();
    PrepareStageViewer(*o);
    {
        Platform p(o->platform);
        RunDebugStart(*o);
        p.StartScene(o->scene);
        AttachStageViewer(p, *o);
        AttachDebugRuns(p, *o);
        std::optional<Bot::Runner> runner;
        if (bot) runner.emplace(p, Bot::Options{});
        // Past the fade-in, the screen opened and settled as a player would leave it.
        for (int i = 0; i < 150; ++i) p.Frame(), runner && runner->AfterFrame();
        double kept = 0, redrawn = 0, frames = 0;
        for (auto _ : state) {
            p.Frame();
            if (runner) runner->AfterFrame();
            const DrawCounts c = p.LastDrawCounts();
            kept += c.kept, redrawn += c.keptRedrawn, ++frames;
        }
        state.counters["kept"] = kept / frames;
        state.counters["redrawn"] = redrawn / frames;
        state.counters["stage"] = GlobalVars::CurrentStage;
    }
    fs::remove_all(dir);
}

std::vector<std::string> Warrior(const char* stage) {
    return {"--new-game", "--class", "Warrior", "--level", "8", "--stage", stage};
}

BENCHMARK_CAPTURE(Standing, dungeon, Warrior("1"), "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, camp, Warrior("5"), "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, boss, Warrior("4"), "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, quest_dungeon, Warrior("-1"), "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, inventory, Warrior("1"), "30 key I\n", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, shop, Warrior("0"), "20 tap 930 350\n", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, pause, Warrior("1"), "30 key Escape\n", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Standing, bot_fighting,
                  (std::vector<std::string>{"--new-game", "--class", "Warrior", "--stage", "2"}), "", true)
    ->Unit(benchmark::kMillisecond);
}  // namespace
