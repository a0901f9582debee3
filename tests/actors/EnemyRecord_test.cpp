// An enemy's record in the stage file with every figure different from every other: one read into or
// written from a neighbour's place shows, on the enemy and in the record written again. A living one
// and a dead one: a flag forgotten on either side shows only on the dead one.
#include <gtest/gtest.h>

#include <string>

#include "ActorWorld.h"
#include "platform/NrbfJson.h"
#include "support/GoldenStage.h"
#include "world/EnemyDatas.h"
#include "world/StageDatas.h"

namespace {
EnemyDatas Distinct(bool dead) {
    EnemyDatas d;
    d.Path = "Enemies/Dungeon/Zombie";
    d.PosX = 3.25f;
    d.PosY = -1.5f;
    d.Level = 7;
    d.AuraType = 2;
    d.AuraName = "RedCircle";
    d.Dead = dead;
    d.Boss = 1;
    d.Special = "Vampire";
    d.SpecialDesc = "Life leech";
    d.DmgMin = 11.5f;
    d.DmgMax = 19.25f;
    d.Cadence = 23;
    d.EnemySpeed = 0.031f;
    d.MaxLife = 456;
    d.EnemyStrengh = 2.75f;
    return d;
}
}  // namespace

TEST(EnemyRecord, EachFigureComesBackInItsOwnPlace) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "a dead one" : "a living one");
        const EnemyDatas d = Distinct(dead);
        ActorWorld w;
        auto* e = w.world.Create("Zombie")->AddComponent<EnemyManager>();
        e->Load(d);
        const struct {
            const char* name;
            float enemy, file;
        } figures[] = {
            {"x", e->gameObject->localPosition.x, 3.25f},
            {"y", e->gameObject->localPosition.y, -1.5f},
            {"Level", static_cast<float>(e->rank.Level), 7},
            {"AuraType", static_cast<float>(e->powers.AuraType), 2},
            {"Boss", static_cast<float>(e->rank.Boss), 1},
            {"DmgMin", e->traits.DmgMin, 11.5f},
            {"DmgMax", e->traits.DmgMax, 19.25f},
            {"Cadence", static_cast<float>(e->traits.Cadence), 23},
            {"EnemySpeed", e->traits.EnemySpeed, 0.031f},
            {"MaxLife", e->vitals.MaxLife, 456},
            {"EnemyStrengh", e->rank.EnemyStrengh, 2.75f},
            {"Life", e->vitals.Life, dead ? 0.f : 456},  // a living one comes back whole
        };
        for (const auto& f : figures) EXPECT_FLOAT_EQ(f.enemy, f.file) << f.name;
        EXPECT_EQ(e->IsDead(), dead);
        EXPECT_EQ(e->Path, "Enemies/Dungeon/Zombie");
        EXPECT_EQ(e->powers.Special, "Vampire");
        EXPECT_EQ(e->powers.SpecialDesc, "Life leech");
        EXPECT_EQ(e->powers.AuraName, "RedCircle");
        EXPECT_EQ(e->Save(), d);
    }
}

// The enemies of stage files a .NET writer wrote, living and dead, champions among them: each comes
// back through the enemy as the file holds it.
TEST(EnemyRecord, TheGoldenStagesEnemiesAreWrittenBackAsRead) {
    for (const char* file : {"0_Stage_6.dat", "2_Stage_12_big.dat"}) {
        SCOPED_TRACE(file);
        std::string error;
        const auto stage = GoldenStage(file, &error);
        ASSERT_TRUE(stage && stage->Enemies) << error;
        ActorWorld w;
        int n = 0;
        for (const std::optional<EnemyDatas>& rec : *stage->Enemies) {
            if (!rec) continue;
            const std::string path = rec->Path.value_or("");
            auto* e = w.world.Create(path.substr(path.rfind('/') + 1))->AddComponent<EnemyManager>();
            e->Load(*rec);
            EXPECT_EQ(Nrbf::Json::Dump(e->Save()), Nrbf::Json::Dump(*rec)) << "enemy " << n << ", " << path;
            ++n;
        }
        EXPECT_GT(n, 0);
    }
}
