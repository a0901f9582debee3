#include "app/PlayLoop.h"

#include <cstdio>
#include <optional>

#include "actors/PlayerManager.h"
#include "app/Bot.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "platform/Platform.h"
#include "platform/Scenes.h"
#include "world/StageDirector.h"

namespace {
// A save while the hero plays: in the game scene, nothing open, the hero alive.
void SaveWhilePlaying() {
    if (Scenes::ActiveName() != "Game" || !RunningStage::Director() || !RunningStage::Hero()) return;
    if (GlobalVars::IsPaused() || RunningStage::Hero()->IsDead()) return;
    RunningStage::Director()->Save();
}
}  // namespace

bool NeedsPlayLoop(const GameOptions& o) {
    return o.bot || o.saveEvery > 0;
}

int RunPlayLoop(Platform& platform, const GameOptions& o) {
    std::optional<Bot::Runner> bot;
    if (o.bot) {
        Bot::Options b;
        b.seed = o.platform.seed.value_or(1);
        b.stages = o.botStages;
        if (o.botHang > 0) b.hangFrames = o.botHang;
        bot.emplace(platform, b);
    }
    int frames = 0;
    while (platform.Frame()) {
        ++frames;
        if (o.saveEvery > 0 && frames % o.saveEvery == 0) SaveWhilePlaying();
        if (bot && !bot->AfterFrame()) break;
    }
    int status = 0;
    if (!o.platform.screenshotPath.empty() && !platform.SaveScreenshot(o.platform.screenshotPath)) status = 1;
    if (bot) {
        std::printf("%s\n", bot->Summary().c_str());
        std::fflush(stdout);
        if (bot->Hung()) status = 3;
    }
    return status;
}
