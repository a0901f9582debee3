// Whole drawn frames of a busy stage: the archer on stage 2 with 20 engaged enemies round him and
// arrows flying (the game's --busy-fight), his HUD over it, at 1280 x 720. Per frame: the drawing
// commands, the batches (runs of one texture and blend mode: the draw calls SDL's GL renderer
// issues, what a phone's GPU pays for) and how many renderers came from the kept picture of the
// unchanged back, with and without that picture. Headless runs draw with SDL's software renderer;
// the gles2 runs open a window (an X display is needed: Xvfb with Mesa does, on the CPU, so their
// time says nothing of a phone's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DebugRuns.h"
#include "app/DebugStarts.h"
#include "platform/App.h"
#include "platform/Platform.h"

void RegisterTestComponents();

namespace {
void BusyStageDrawn(benchmark::State& state, const std::string& renderer, bool keepBack) {
    namespace fs = std::filesystem;
    const bool window = renderer != "headless";
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (e.g. Xvfb with Mesa)");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("stonecrawl-bench-render-" + renderer);
    fs::remove_all(dir);
    std::vector<std::string> args = {"--new-game", "--class",      "Archer",    "--stage",
                                     "2",          "--busy-fight", "--seed",    "3",
                                     "--no-audio", "--data-dir",   dir.string()};
    // One argument at a time: GCC 12 warns (wrongly, -Wrestrict) on inserting a list of strings.
    if (window) {
        args.push_back("--renderer");
        args.push_back(renderer);
        args.push_back("--fixed-step");
    } else {
        args.push_back("--headless");
    }
    std::string error;
    auto o = ParseCommandLine(args, &error);
    if (!o) {
        state.SkipWithError(error.c_str());
        return;
    }
    o->platform.keepStaticBack = keepBack;
    RegisterTestComponents();
    {
        Platform p(o->platform);
        RunDebugStart(*o);
        p.StartScene(o->scene);
        AttachDebugRuns(p, *o);
        for (int i = 0; i < 60; ++i) p.Frame();  // the fight engaged
        App::SetTargetFrameRate(100000);         // a window's frames back to back, not at 30 a second
        double commands = 0, batches = 0, kept = 0, frames = 0;
        int most = 0;
        for (auto _ : state) {
            p.Frame();
            const DrawCounts c = p.LastDrawCounts();
            commands += c.commands, batches += c.batches, kept += c.kept, ++frames;
            most = std::max(most, c.batches);
        }
        state.counters["commands"] = commands / frames;
        state.counters["batches"] = batches / frames;
        state.counters["batches_max"] = most;
        state.counters["kept"] = kept / frames;
    }
    fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BusyStageDrawn, headless_kept, std::string("headless"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusyStageDrawn, headless_all, std::string("headless"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusyStageDrawn, gles2_kept, std::string("gles2"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusyStageDrawn, gles2_all, std::string("gles2"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusyStageDrawn, software_window_kept, std::string("software"), true)
    ->Unit(benchmark::kMillisecond);
}  // namespace
