#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DebugRuns.h"
#include "app/DebugStarts.h"
#include "app/LootReport.h"
#include "app/PlayLoop.h"
#include "app/StageViewer.h"
#include "app/StockReport.h"
#include "game/GameComponents.h"
#include "platform/Platform.h"

#ifdef __ANDROID__
// On Android this is SDL_main (the build renames it), which SDL's activity looks up in libmain.so by
// its C name: declared so first, the definition below takes C linkage.
extern "C" int SDL_main(int argc, char** argv);
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (IsStockReport(args)) return RunStockReport(args);
    if (IsLootReport(args)) return RunLootReport(args);
    std::string error;
    auto options = ParseCommandLine(args, &error);
    if (!options) {
        std::fprintf(stderr, "stonecrawl: %s\n%s", error.c_str(), CommandLineHelp());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLineHelp(), stdout);
        return 0;
    }
    try {
        RegisterGameComponents();
        PrepareStageViewer(*options);
        options->platform.firstScene = options->scene;
        Platform platform(options->platform);
        RunDebugStart(*options);
        platform.StartScene(options->scene);
        AttachStageViewer(platform, *options);
        AttachDebugRuns(platform, *options);
        int status = NeedsPlayLoop(*options) ? RunPlayLoop(platform, *options) : platform.Run();
        FinishStageViewer(*options);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stonecrawl: %s\n", e.what());
        return 1;
    }
}
