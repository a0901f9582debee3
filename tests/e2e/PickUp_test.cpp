// Walking onto potions and gold lying on the floor.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "items/Dropped.h"
#include "platform/Resources.h"

namespace {
Ref<Dropped> Drop(GameRun& g, const char* name, Vec3 world) {
    GameObject* o = Resources::Instantiate(std::string("Game/") + name, nullptr, world);
    o->SetParent(g.Stage().boardHolder, true);
    auto* d = o->GetComponent<Dropped>();
    d->Init(1, 0, 1, ParseItemKind(name).value());
    g.Cast().AddDroppedObj(d);
    return d;
}
}  // namespace

TEST(PickUp, GoldOnStageSevenIsWorthSeventyOneToSeventyNine) {
    GameRun g("Warrior", 7);
    g.ClearEnemies();
    StageGrid::Cell c;
    ASSERT_TRUE(g.FindOpenCell(1, c));
    const Vec3 at = g.CellWorld(c.i, c.j);
    Ref<Dropped> gold = Drop(g, "Gold", at);
    const int before = g.Hero().purse.Gold;
    g.TapWorld(at);
    g.Frames(60);
    EXPECT_FALSE(gold);
    EXPECT_TRUE(g.Cast().DroppedList.empty());
    EXPECT_GE(g.Hero().purse.Gold - before, 71);
    EXPECT_LE(g.Hero().purse.Gold - before, 79);
    EXPECT_EQ(GlobalVars::TotalGold, g.Hero().purse.Gold);
}

TEST(PickUp, AFifteenthLifePotionIsTakenButNotKept) {
    GameRun g("Archer", 2);
    g.ClearEnemies();
    StageGrid::Cell c;
    ASSERT_TRUE(g.FindOpenCell(1, c));
    const Vec3 at = g.CellWorld(c.i, c.j);
    g.Hero().purse.PotionLife = 15;
    Ref<Dropped> potion = Drop(g, "PotionLife", at);
    EXPECT_EQ(g.Cast().GetCible(at), potion.get());
    g.TapWorld(at);
    g.Frames(60);
    EXPECT_FALSE(potion);
    EXPECT_EQ(g.Hero().purse.PotionLife, 15);
}
