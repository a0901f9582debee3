// The soak bot plays through the scripted-input queue only: it answers the next-stage question
// with Yes, fights what it sees, walks a stage to its exit on its own, and reports a hang when no
// stage change comes within its bound.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/Bot.h"
#include "app/CommandLine.h"
#include "ui/GameUI.h"

namespace {

// Runs the bot after each of up to `frames` frames; false when it asked to stop.
bool Play(GameRun& g, Bot::Runner& bot, int frames) {
    for (int i = 0; i < frames; ++i) {
        g.Frames(1);
        if (!bot.AfterFrame()) return false;
    }
    return true;
}

TEST(Bot, AnswersTheNextStageQuestionWithYes) {
    GameRun g("Warrior", 2);
    Bot::Runner bot(*g.Platform(), {});
    GlobalVars::GameUI->NextLvlPannel();
    GlobalVars::Pause = GlobalVars::PanelOpen;
    Play(g, bot, 60);
    EXPECT_FALSE(GlobalVars::GameUI->NextLevelOpen());
    EXPECT_EQ(GlobalVars::CurrentStage, 3);
    EXPECT_NE(bot.Summary().find("next-stage-yes=1"), std::string::npos) << bot.Summary();
}

TEST(Bot, FightsAnEnemyOnTheScreen) {
    GameRun g("Warrior", 2, 5);
    EnemyManager* enemy = g.LoneEnemyAt(3);
    ASSERT_TRUE(enemy);
    Bot::Runner bot(*g.Platform(), {});
    for (int i = 0; i < 600 && !enemy->IsDead(); ++i) {
        g.Frames(1);
        bot.AfterFrame();
    }
    EXPECT_TRUE(enemy->IsDead()) << bot.Summary();
}

TEST(Bot, WalksAStageToItsExitAndGoesOn) {
    GameRun g("Archer", 1, 10);
    g.ClearEnemies();
    Bot::Options o;
    o.stages = 1;
    Bot::Runner bot(*g.Platform(), o);
    EXPECT_FALSE(Play(g, bot, 6000)) << bot.Summary();
    EXPECT_EQ(GlobalVars::CurrentStage, 2) << bot.Summary();
    EXPECT_FALSE(bot.Hung());
}

TEST(Bot, ReportsAHang) {
    GameRun g("Wizard", 2);
    Bot::Options o;
    o.hangFrames = 40;
    Bot::Runner bot(*g.Platform(), o);
    // The world held as under a full-screen panel, with no panel the bot could answer.
    GlobalVars::Pause = GlobalVars::PanelOpen;
    EXPECT_FALSE(Play(g, bot, 200));
    EXPECT_TRUE(bot.Hung());
    EXPECT_NE(bot.Summary().find("HANG"), std::string::npos);
}

TEST(Bot, CommandLine) {
    std::string error;
    auto o = ParseCommandLine(
        {"--headless", "--bot", "--bot-stages", "7", "--bot-hang", "900", "--save-every", "3"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->bot);
    EXPECT_EQ(o->botStages, 7);
    EXPECT_EQ(o->botHang, 900);
    EXPECT_EQ(o->saveEvery, 3);
    EXPECT_FALSE(ParseCommandLine({"--bot-stages", "7"}, &error));
    EXPECT_FALSE(ParseCommandLine({"--save-every", "0"}, &error));
}

}  // namespace
