// Quest 0 from the soldier's offer to the reward, through real frames: talk to the soldier, accept,
// the nest appears in the desert camp, go down, kill every insect, come back, collect; the quest file
// read back by a continued game; the next quest offered once its threshold is reached.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "actors/Quest.h"
#include "app/RunningStage.h"
#include "items/Dropped.h"
#include "platform/Files.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/QuestMenu.h"
#include "world/QuestDatas.h"

namespace {
// The scene's quest giver, as the director holds it.
Quest* Giver() {
    auto* director = StageManager::Running();
    return director ? director->QuestGiver() : nullptr;
}
Quest& TheQuest() {
    return *Giver();
}
QuestMenu& Soldier() {
    return *static_cast<QuestMenu*>(PanelManager::Find(PanelRole::Quest));
}
Vec2 ScreenPoint(Vec2 fromCentre) {
    return {static_cast<float>(Screen::Width()) / 2 + fromCentre.x, 360 + fromCentre.y};
}

// Taps the soldier and lets the hero walk to him; true once his screen is open.
bool TalkToSoldier(GameRun& g) {
    g.TapWorld(g.Stage().townsfolk.Soldat->Position());
    for (int k = 0; k < 90 && !Soldier().IsOpen(); ++k) g.Frames(1);
    return Soldier().IsOpen();
}

// Taps a button of the open screen and waits out the input lock and the pause that follow.
void Press(GameRun& g, Vec2 fromCentre) {
    g.TapScreen(ScreenPoint(fromCentre));
    g.Frames(12);
}
constexpr Vec2 kAccept{-170, 232}, kQuit{0, 232};

// Stands the hero on a cell and waits for the stage change it starts (the fade takes 0.8 s).
void StepOn(GameRun& g, Vec2 cell, int stageAfter) {
    g.Director().SetPlayerPos(cell);
    for (int k = 0; k < 60 && GlobalVars::CurrentStage != stageAfter; ++k) g.Frames(1);
    g.Frames(2);
}

int BagItemsOfKind(ItemKind kind) {
    int n = 0;
    for (const auto& item : RunningStage::Bag()->Package)
        if (item && item->GetItemKind() == kind) ++n;
    return n;
}
}  // namespace

TEST(QuestE2E, QuestZeroFromOfferToRewardThenTheFileAndTheNextThreshold) {
    GameRun g("Warrior", 0, 1, 11);
    ASSERT_TRUE(Giver());
    EXPECT_EQ(TheQuest().QuestState, 0) << "a new game offers quest 0 at once";
    EXPECT_TRUE(g.Stage().townsfolk.QuestBall->activeSelf) << "the soldier's marker shows an offered quest";
    EXPECT_FALSE(g.Stage().landmarks.QuestEntry) << "no entrance before the quest is accepted";

    ASSERT_TRUE(TalkToSoldier(g));
    EXPECT_TRUE(Soldier().AcceptBtn->gameObject->activeSelf);
    EXPECT_FALSE(Soldier().QuitBtn->gameObject->activeSelf);
    Press(g, kAccept);
    EXPECT_FALSE(Soldier().IsOpen());
    EXPECT_EQ(TheQuest().QuestState, 1);
    EXPECT_EQ(TheQuest().QuestType, QuestChain::Nest);
    EXPECT_EQ(TheQuest().QuestStage, 0) << "quest 0 leads to the desert camp of the first cycle";
    ASSERT_TRUE(g.Stage().landmarks.QuestEntry) << "accepted in its own camp: the nest stands at once";
    const Vec2 cell = TheQuest().QuestPos;
    EXPECT_EQ(g.Stage().landmarks.QuestEntry->localPosition, StageGrid::CellPoint(cell.x, cell.y));
    EXPECT_NE(g.Stage().GetMapValue(static_cast<int>(cell.x), static_cast<int>(cell.y)), 0);

    StepOn(g, cell, -2);
    ASSERT_EQ(GlobalVars::CurrentStage, -2) << "the nest leads to the second quest dungeon";
    EXPECT_EQ(g.Stage().GetLvlType(), 2 * GlobalVars::NbStage + 1);
    ASSERT_GT(g.LivingEnemies(), 0);
    // Quest 0 asks for every insect: all but one dead is not enough.
    EnemyManager* last = nullptr;
    for (auto& e : g.Cast().EnemyList) {
        if (!e || e->IsDead()) continue;
        if (!last) {
            last = e.get();
            continue;
        }
        e->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
    }
    g.Frames(3);
    EXPECT_EQ(TheQuest().QuestState, 1);
    last->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
    g.Frames(3);
    EXPECT_EQ(TheQuest().QuestState, 2);
    EXPECT_TRUE(TheQuest().Finished);

    // Off the entry cell the hero arrived on, and back onto it: the way up to the camp.
    StageGrid::Cell off;
    ASSERT_TRUE(g.FindOpenCell(2, off));
    g.Director().SetPlayerPos({static_cast<float>(off.i), static_cast<float>(off.j)});
    g.Frames(2);
    StepOn(g, g.Stage().cells.StartPos, 0);
    ASSERT_EQ(GlobalVars::CurrentStage, 0) << "the dungeon's entry leads back to its camp";
    const int bootsBefore = BagItemsOfKind(ItemKind::Boots);
    EXPECT_TRUE(g.Stage().townsfolk.QuestBall->activeSelf);
    g.Director().SetPlayerPos(g.Stage().cells.StartPos);  // back among the camp's actors
    g.Frames(2);
    ASSERT_TRUE(TalkToSoldier(g));
    EXPECT_TRUE(Soldier().QuitBtn->gameObject->activeSelf);
    EXPECT_FALSE(Soldier().AcceptBtn->gameObject->activeSelf);
    Press(g, kQuit);
    EXPECT_EQ(BagItemsOfKind(ItemKind::Boots), bootsBefore + 1) << "the dark boots are in the bag";
    EXPECT_EQ(TheQuest().QuestNum, 1);
    EXPECT_EQ(TheQuest().QuestState, -1) << "quest 1 waits for stage 2";
    EXPECT_FALSE(g.Stage().landmarks.QuestEntry) << "the nest is gone with its quest";
    EXPECT_FALSE(Files::Exists("0_Stage_-2.dat")) << "the next nest quest gets a fresh dungeon";
    g.Frames(12);
    EXPECT_FALSE(g.Stage().townsfolk.QuestBall->activeSelf) << "no marker without a quest";

    // The quest file as the reward left it, read back by a continued game.
    g.Director().Save();
    const auto bytes = Files::Read("0Quest.dat");
    ASSERT_TRUE(bytes);
    const auto d = QuestDatas::Read(*bytes, nullptr);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->QuestNum, 1);
    EXPECT_EQ(d->QuestState, -1);
    EXPECT_FALSE(d->Finished);

    StageManager::HasDebugStart = false;
    PlayerManager::DebugStartLevel = 0;
    GlobalVars::Reset();
    GlobalVars::Load = true;
    g.Platform()->StartScene("Game");
    g.Frames(2);
    ASSERT_TRUE(Giver());
    EXPECT_EQ(TheQuest().QuestNum, 1);
    EXPECT_EQ(TheQuest().QuestState, -1);
    EXPECT_EQ(BagItemsOfKind(ItemKind::Boots), bootsBefore + 1);

    // Reaching stage 2 makes quest 1 available: the next stage built offers it.
    GlobalVars::MaxStage = 2;
    g.Director().StartStage(0);
    g.Frames(2);
    EXPECT_EQ(TheQuest().QuestState, 0);
    EXPECT_EQ(TheQuest().QuestType, QuestChain::Ruins);
    EXPECT_EQ(TheQuest().QuestBoss, "Enemies/Dungeon/SkeletKing");
}

// The dungeon's goal: a boss quest ends with its boss even while others live; a clearing quest
// ends only with the last enemy, its boss's death not being enough.
TEST(QuestE2E, BossQuestsEndWithTheBossClearingQuestsWithTheLastEnemy) {
    struct Case {
        int num;
        bool bossEnough;
    };
    for (const Case c : {Case{1, true}, Case{4, false}}) {
        GameRun g("Archer", 0, 8, 5);
        Quest& q = TheQuest();
        q.QuestNum = c.num;
        q.QuestState = -1;
        GlobalVars::MaxStage = 12;
        q.CreateQuest();
        q.AddQuest();
        g.Director().StartStage(-q.QuestType);
        g.Hero().InPortal = true;  // arrived on the entry, as through the entrance: not leaving
        g.Frames(2);
        ASSERT_EQ(g.Stage().GetLvlType(), 2 * GlobalVars::NbStage + (q.QuestType - 1));
        EnemyManager* boss = nullptr;
        for (auto& e : g.Cast().EnemyList)
            if (e && e->IsBoss()) boss = e.get();
        ASSERT_TRUE(boss) << "quest " << c.num << " has its boss below";
        ASSERT_GT(g.LivingEnemies(), 1);
        boss->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
        g.Frames(3);
        EXPECT_EQ(q.QuestState, c.bossEnough ? 2 : 1) << "quest " << c.num;
        for (auto& e : g.Cast().EnemyList)
            if (e && !e->IsDead()) e->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
        g.Frames(3);
        EXPECT_EQ(q.QuestState, 2) << "quest " << c.num;
    }
}
