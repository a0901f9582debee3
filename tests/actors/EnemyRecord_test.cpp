// An enemy's record in the stage file with every figure different from every other: one read into or
// written from a neighbour's place shows, on the enemy and in the record written again.
#include <gtest/gtest.h>

#include "ActorWorld.h"
#include "world/EnemyDatas.h"

TEST(EnemyRecord, EachFigureComesBackInItsOwnPlace) {
    EnemyDatas d;
    d.Path = "Enemies/Dungeon/Zombie";
    d.PosX = 3.25f;
    d.PosY = -1.5f;
    d.Level = 7;
    d.AuraType = 2;
    d.AuraName = "RedCircle";
    d.Dead = false;
    d.Boss = 1;
    d.Special = "Vampire";
    d.SpecialDesc = "Life leech";
    d.DmgMin = 11.5f;
    d.DmgMax = 19.25f;
    d.Cadence = 23;
    d.EnemySpeed = 0.031f;
    d.MaxLife = 456;
    d.EnemyStrengh = 2.75f;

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
        {"Life", e->vitals.Life, 456},  // a living one comes back whole
    };
    for (const auto& f : figures) EXPECT_FLOAT_EQ(f.enemy, f.file) << f.name;
    EXPECT_EQ(e->Path, "Enemies/Dungeon/Zombie");
    EXPECT_EQ(e->powers.Special, "Vampire");
    EXPECT_EQ(e->powers.SpecialDesc, "Life leech");
    EXPECT_EQ(e->powers.AuraName, "RedCircle");
    EXPECT_EQ(e->Save(), d);
}
