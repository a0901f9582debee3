// The soak bot plays through the scripted-input queue only: it answers the next-stage question
// with Yes, fights what it sees, walks a stage to its exit on its own, and reports a hang when no
// stage change comes within its bound.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/Bot.h"
#include "app/BotTargets.h"
#include "app/CommandLine.h"
#include "app/RunningStage.h"
#include "items/Inventory.h"
#include "items/LootRolls.h"
#include "items/SkillTree.h"
#include "platform/Scenes.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "ui/GameUI.h"
#include "ui/PanelManager.h"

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
    PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextLvlPannel();
    GlobalVars::Pause = GlobalVars::PanelOpen;
    Play(g, bot, 60);
    EXPECT_FALSE(PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextLevelOpen());
    EXPECT_EQ(GlobalVars::CurrentStage, 3);
    EXPECT_NE(bot.Summary().find("next-stage-yes=1"), std::string::npos) << bot.Summary();
}

// A step of the way tapped onto an enemy would start a fight there instead of walking on (an archer
// then shoots from where he stands, at a wall if one is between): the bot taps beside it or short of it.
TEST(Bot, TapsTheWayOnlyWhereNoEnemyWouldTakeTheTap) {
    GameRun g("Archer", 2, 1, 5);
    auto way = [] {
        for (const Bot::Kind& k : Bot::Kinds())
            if (std::string(k.name) == "way") {
                std::vector<Bot::Target> out;
                k.find(out);
                return out;
            }
        return std::vector<Bot::Target>{};
    };
    const std::vector<Bot::Target> before = way();
    ASSERT_EQ(before.size(), 1u);
    EnemyManager* enemy = g.LoneEnemyAt(3);
    ASSERT_TRUE(enemy);
    Vec3 on = Camera::Main().ScreenToWorld(before[0].screen);
    on.z = 0;
    // Its box stands above its feet: the box's middle goes on the point.
    Vec3 boxOffset = enemy->GetBounds().center - enemy->Position();
    boxOffset.z = 0;
    enemy->gameObject->SetPosition(on - boxOffset);
    ASSERT_EQ(g.Cast().GetCible(on), enemy);
    const std::vector<Bot::Target> after = way();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(g.Cast().GetCible(Camera::Main().ScreenToWorld(after[0].screen)), nullptr);
}

TEST(Bot, FightsAnEnemyOnTheScreen) {
    GameRun g("Warrior", 2, 5);
    EnemyManager* enemy = g.LoneEnemyAt(3);
    ASSERT_TRUE(enemy);
    Bot::Runner bot(*g.Platform(), {});
    // A level-5 hero first spends his points on the inventory screen (the world waits meanwhile).
    for (int i = 0; i < 1500 && !enemy->IsDead(); ++i) {
        g.Frames(1);
        bot.AfterFrame();
    }
    EXPECT_TRUE(enemy->IsDead()) << bot.Summary();
}

TEST(Bot, SpendsItsPointsWearsTheBetterItemAndEmptiesAFullBag) {
    GameRun g("Archer", 2, 9, 5);
    g.ClearEnemies();
    Inventory& inv = *RunningStage::Bag();
    PlayerManager& hero = *RunningStage::Hero();
    ASSERT_GT(hero.progress.CaracPoints, 0);
    ASSERT_GT(hero.progress.MagicPoints, 0);
    const int strength = hero.stats.Strength, dexterity = hero.stats.Dexterity,
              intelligence = hero.stats.Intelligence, vitality = hero.stats.Vitality;
    const int points = hero.progress.CaracPoints;
    // A bow worth more than the one worn, the rest of the bag filled with swords an archer cannot wear.
    Loot::Drop bow{ItemKind::Bow};
    bow.rare = 2;
    bow.level = 9;
    Dropped* better = Loot::Make(bow, {});
    ASSERT_GT(better->GetPrice(), inv.GetRight()->GetPrice());
    const int betterPrice = better->GetPrice();
    inv.Add(*better);
    World::Current().DestroyImmediate(better->gameObject);
    while (!inv.IsFull()) {
        Dropped* cheap = Loot::Make(Loot::Drop{ItemKind::Sword}, {});
        inv.Add(*cheap);
        World::Current().DestroyImmediate(cheap->gameObject);
    }
    Bot::Runner bot(*g.Platform(), {});
    bool opened = false;
    for (int i = 0; i < 3000 && !(opened && !inv.IsOpen()); ++i) {
        g.Frames(1);
        bot.AfterFrame();
        opened = opened || inv.IsOpen();
    }
    ASSERT_TRUE(opened) << bot.Summary();
    EXPECT_FALSE(inv.IsOpen()) << bot.Summary();
    EXPECT_EQ(hero.progress.CaracPoints, 0);
    // An archer's points go to strength and dexterity above all, none to intelligence.
    EXPECT_EQ(hero.stats.Intelligence, intelligence);
    EXPECT_GT(hero.stats.Strength, strength);
    EXPECT_GT(hero.stats.Dexterity, dexterity);
    EXPECT_EQ(
        hero.stats.Strength - strength + hero.stats.Dexterity - dexterity + hero.stats.Vitality - vitality,
        points)
        << "every point spent once";
    for (int k = 0; k < SkillTree::Skills; ++k)
        EXPECT_FALSE(SkillTree::CanRaise(hero.Classe, k, hero.stats.Level, hero.progress.MagicPoints,
                                         hero.GetSpells()[static_cast<size_t>(k)]) &&
                     hero.stats.Level >= 4 * (k / 2))
            << "skill " << k << " could still take a point";
    EXPECT_EQ(inv.GetRight()->GetPrice(), betterPrice);
    EXPECT_FALSE(inv.IsFull());
}

TEST(Bot, SellsWhatItCarriesAndBuysPotionsInACamp) {
    GameRun g("Warrior", 0, 3, 8);
    PlayerManager& hero = *RunningStage::Hero();
    Inventory& inv = *RunningStage::Bag();
    hero.purse.Gold = 5000;
    hero.purse.PotionLife = 0;
    hero.purse.PotionMana = 1;
    for (int k = 0; k < 3; ++k) {
        Dropped* bow = Loot::Make(Loot::Drop{ItemKind::Bow}, {});  // no warrior's weapon
        inv.Add(*bow);
        World::Current().DestroyImmediate(bow->gameObject);
    }
    inv.SetFavorite(1);
    Bot::Runner bot(*g.Platform(), {});
    bool shopped = false;
    for (int i = 0; i < 4000 && !(shopped && !PanelManager::FindAs<Shop>(PanelRole::Shop)->IsOpen() &&
                                  hero.purse.PotionLife > 0);
         ++i) {
        g.Frames(1);
        bot.AfterFrame();
        shopped = shopped || PanelManager::FindAs<Shop>(PanelRole::Shop)->IsOpen();
    }
    ASSERT_TRUE(shopped) << bot.Summary();
    EXPECT_FALSE(PanelManager::FindAs<Shop>(PanelRole::Shop)->IsOpen());
    EXPECT_EQ(hero.purse.PotionLife, 8) << bot.Summary();
    EXPECT_EQ(hero.purse.PotionMana, 4);
    int left = 0;
    for (const auto& d : inv.Package) left += d != nullptr;
    EXPECT_EQ(left, 1) << "the favourite is kept, the rest sold";
    EXPECT_GT(hero.purse.Gold, 0);
}

TEST(Bot, GivesUpABossItCannotHurtAndLoadsItsGameAgainBeforeHim) {
    GameRun g("Warrior", 4, 1, 3);
    EnemyManager* boss = nullptr;
    for (auto& e : g.Cast().EnemyList)
        if (e && e->IsBoss()) boss = e.get();
    ASSERT_TRUE(boss);
    boss->vitals.MaxLife = boss->vitals.Life = 1e9f;  // no blow of a level-1 hero shows on that
    Bot::Runner bot(*g.Platform(), {});
    bool title = false;
    int i = 0;
    for (; i < 6000 && !(title && Scenes::ActiveName() == "Game" && RunningStage::StageBoard()); ++i) {
        g.Frames(1);
        bot.AfterFrame();
        title = title || Scenes::ActiveName() == "Main";
    }
    EXPECT_TRUE(title) << bot.Summary();
    ASSERT_EQ(Scenes::ActiveName(), "Game") << bot.Summary();
    g.Frames(3);
    EXPECT_EQ(GlobalVars::CurrentStage, 3) << "the game resumes before the boss";
    EXPECT_NE(bot.Summary().find("retreat="), std::string::npos) << bot.Summary();
    EXPECT_NE(bot.Summary().find("continue="), std::string::npos) << bot.Summary();
    EXPECT_FALSE(bot.Hung());
}

TEST(Bot, WalksBackAStageAfterFallingTwiceOnIt) {
    GameRun g("Warrior", 2, 1, 5);
    g.ClearEnemies();
    PlayerManager& hero = *RunningStage::Hero();
    Bot::Runner bot(*g.Platform(), {});
    auto fall = [&] {
        for (int i = 0; i < 200 && !hero.IsDead(); ++i) {
            if (!GlobalVars::IsPaused()) hero.Touched(1e9f, nullptr, DamageKind::Plain);
            g.Frames(1);
            bot.AfterFrame();
        }
        for (int i = 0; i < 200 && hero.IsDead(); ++i) {
            g.Frames(1);
            bot.AfterFrame();
        }
    };
    fall();
    EXPECT_EQ(GlobalVars::CurrentStage, 2) << "one fall: he rises at the entry and goes on";
    fall();
    for (int i = 0; i < 600 && GlobalVars::CurrentStage == 2; ++i) {
        g.Frames(1);
        bot.AfterFrame();
    }
    EXPECT_EQ(GlobalVars::CurrentStage, 1) << bot.Summary();
    EXPECT_NE(bot.Summary().find("walk-back="), std::string::npos) << bot.Summary();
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
