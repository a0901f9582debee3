// A chest's record in the stage file with every figure different and the flag away from a new
// chest's: its place, size, facing and open state come back as they were written, and are written
// again the same.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/NrbfJson.h"
#include "platform/World.h"
#include "support/GoldenStage.h"
#include "world/ChestDatas.h"
#include "world/ChestManager.h"
#include "world/StageDatas.h"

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

// The chests of stage files a .NET writer wrote, open and closed, facing either way: each comes back
// through the chest as the file holds it.
TEST(ChestRecord, TheGoldenStagesChestsAreWrittenBackAsRead) {
    for (const char* file : {"0_Stage_6.dat", "2_Stage_12_big.dat"}) {
        SCOPED_TRACE(file);
        std::string error;
        const auto stage = GoldenStage(file, &error);
        ASSERT_TRUE(stage && stage->Chests) << error;
        GlobalVars::Reset();
        World world;
        int n = 0;
        for (const std::optional<ChestDatas>& rec : *stage->Chests) {
            if (!rec) continue;
            auto* chest = world.Create("Loaded")->AddComponent<ChestManager>();
            chest->Load(*rec);
            EXPECT_EQ(Nrbf::Json::Dump(chest->Save()), Nrbf::Json::Dump(*rec)) << "chest " << n;
            ++n;
        }
        EXPECT_GT(n, 0);
        GlobalVars::Reset();
    }
}
