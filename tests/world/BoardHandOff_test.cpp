// What the board hands to what it places: the director to the camp's actors, so that reaching one
// opens its screen, and itself to the chests, built or loaded, so that opening one spills its content.
#include <gtest/gtest.h>

#include <vector>

#include "StageTestSupport.h"
#include "world/ChestManager.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"
#include "world/StageDatas.h"

using stagetest::StageFixture;

namespace {
constexpr int kMeadowCamp = 5;
constexpr int kDungeon = 1;

void ReachCampActors(Board& s) {
    s.townsfolk.Healer->GetComponent<SellerManager>()->Action();
    s.townsfolk.Blacksmith->GetComponent<SellerManager>()->Action();
    s.townsfolk.Soldat->GetComponent<SoldatManager>()->Action();
}
}  // namespace

TEST(BoardHandOff, TheCampsActorsOpenTheirScreensThroughTheDirector) {
    StageFixture f;
    f.Build(kMeadowCamp);
    Board& s = *f.stage;
    ASSERT_TRUE(s.townsfolk.Healer && s.townsfolk.Blacksmith && s.townsfolk.Soldat);
    ReachCampActors(s);
    EXPECT_EQ(f.director.townActions,
              (std::vector<SpriteKind>{SpriteKind::Healer, SpriteKind::Blacksmith, SpriteKind::Soldat}));

    // A board no director made places actors that open nothing.
    Board alone(World::Current().Create("Alone"));
    alone.boardHolder = World::Current().Create("AloneHolder");
    alone.SetType(s.GetLvlType());
    alone.cells.StartPos = s.cells.StartPos;
    alone.PlaceEntryDecor(0);
    ASSERT_TRUE(alone.townsfolk.Healer && alone.townsfolk.Blacksmith && alone.townsfolk.Soldat);
    ReachCampActors(alone);
    EXPECT_EQ(f.director.townActions.size(), 3u);
}

TEST(BoardHandOff, ChestsBuiltOrLoadedSpillWhatTheBoardGives) {
    StageFixture f;
    f.Build(kDungeon);
    Board& s = *f.stage;
    s.ChestList = {};
    s.AddChest(1, 10, 10, 1);
    s.AddChest(1, 12, 12, -1);
    ASSERT_EQ(s.ChestList.size(), 2u);
    std::vector<ChestManager*> opened;
    s.chestContent = [&](ChestManager& c) { opened.push_back(&c); };
    for (const auto& c : s.ChestList) c->Action();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], s.ChestList[0].get());
    EXPECT_TRUE(opened[1]->IsOpen());

    StageDatas data;
    s.SaveChests(data);
    for (const auto& c : s.ChestList) World::Current().DestroyImmediate(c->gameObject);
    s.ChestList = {};
    s.LoadChests(data);
    ASSERT_EQ(s.ChestList.size(), 2u);
    opened.clear();
    for (const auto& c : s.ChestList) c->Action();
    EXPECT_EQ(opened.size(), 2u) << "a loaded chest reaches the board too";
}
