// A chest's record in the stage file with every figure different and the flag away from a new
// chest's: its place, size, facing and open state come back as they were written, and are written
// again the same.
#include <gtest/gtest.h>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "world/ChestDatas.h"
#include "world/ChestManager.h"

TEST(ChestRecord, EachFigureComesBackInItsOwnPlace) {
    GlobalVars::Reset();
    World world;
    ChestDatas d;
    d.Path = "Chest";
    d.Size = "Big";
    d.PosX = 4.5f;
    d.PosY = -2.25f;
    d.Dir = -1;
    d.IsOpen = true;
    auto* chest = world.Create("Loaded")->AddComponent<ChestManager>();
    chest->Load(d);
    EXPECT_FLOAT_EQ(chest->gameObject->localPosition.x, 4.5f);
    EXPECT_FLOAT_EQ(chest->gameObject->localPosition.y, -2.25f);
    EXPECT_FLOAT_EQ(chest->gameObject->localScale.x, -1) << "facing the other way";
    EXPECT_EQ(chest->gameObject->name, "Chest");
    EXPECT_EQ(chest->Size, "Big");
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_EQ(chest->Save(), d);
    GlobalVars::Reset();
}
