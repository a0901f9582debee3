#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "ActorWorld.h"
#include "actors/PlayerDatas.h"
#include "platform/Files.h"

namespace {
struct TempDir {
    std::filesystem::path dir;
    TempDir() {
        dir = std::filesystem::temp_directory_path() / ("stonecrawl-player-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Files::SetDataDir(dir.string());
    }
    ~TempDir() { std::filesystem::remove_all(dir); }
};
}  // namespace

TEST(PlayerFile, SaveThenLoadRestoresTheHero) {
    TempDir tmp;
    ActorWorld w;
    GlobalVars::Slot = 1;
    w.hero->StartAtLevel(4);
    w.hero->Gold = 1234;
    w.hero->Spells = {2, 1, 0, 3, 0, 0, 0, 1};
    w.hero->Life = 123.5f;
    w.hero->FlecheType = 2;
    w.hero->Save();
    ASSERT_TRUE(Files::Exists("1Player.dat"));

    ActorWorld fresh;
    GlobalVars::Slot = 1;
    fresh.hero->Load();
    EXPECT_EQ(fresh.hero->Level, 4);
    EXPECT_EQ(fresh.hero->Gold, 1234);
    EXPECT_EQ(fresh.hero->Spells, (std::vector<int>{2, 1, 0, 3, 0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(fresh.hero->Life, 123.5f);
    EXPECT_EQ(fresh.hero->FlecheType, 2);
    EXPECT_EQ(fresh.hero->NextLevel, w.hero->NextLevel);
}

TEST(PlayerFile, NotANumberLoadsAsFull) {
    TempDir tmp;
    ActorWorld w;
    PlayerDatas d;
    d.Level = 3;
    d.Life = std::nanf("");
    d.Mana = std::nanf("");
    ASSERT_TRUE(Files::WriteAtomic("0Player.dat", d.Write()));
    w.hero->Load();
    EXPECT_EQ(w.hero->Level, 3);
    EXPECT_FLOAT_EQ(w.hero->Life, w.hero->MaxLife);
    EXPECT_FLOAT_EQ(w.hero->Mana, w.hero->MaxMana);
}

TEST(PlayerFile, MissingFileLeavesTheHeroAndABadOneIsReported) {
    TempDir tmp;
    ActorWorld w;
    w.hero->Gold = 77;
    w.hero->Load();
    EXPECT_EQ(w.hero->Gold, 77);
    ASSERT_TRUE(Files::WriteAtomic("0Player.dat", {1, 2, 3, 4}));
    w.hero->Load();
    EXPECT_EQ(w.hero->Gold, 77);
    // Set aside for repair, so the next save finds the name free.
    EXPECT_FALSE(Files::Exists("0Player.dat"));
    EXPECT_EQ(Files::Read("0Player.dat.corrupt"), (Files::Bytes{1, 2, 3, 4}));
}

// A file .NET wrote with a null skill list: the hero learned nothing yet, the rest is restored.
TEST(PlayerFile, NullSkillsLoadAsNoneLearned) {
    TempDir tmp;
    ActorWorld w;
    w.hero->Spells = {1, 1, 1, 1, 1, 1, 1, 1};
    PlayerDatas d;
    d.Level = 5;
    d.Gold = 300;
    d.Life = 10;
    d.Spells.reset();
    ASSERT_TRUE(Files::WriteAtomic("0Player.dat", d.Write()));
    w.hero->Load();
    EXPECT_EQ(w.hero->Gold, 300);
    EXPECT_EQ(w.hero->Level, 5);
    EXPECT_EQ(w.hero->Spells, std::vector<int>(8, 0));
    EXPECT_TRUE(Files::Exists("0Player.dat"));
}

// Figures no played hero reaches (a damaged or edited file) are brought into range on load, so the
// life, mana and damage derived from them cannot overflow (a fuzzed file once gave a vitality of
// 1,631,877,485, whose tenfold overflowed an int in the hero's first frame).
TEST(PlayerFile, FiguresOutOfAnyPlayedRangeAreBroughtIntoRange) {
    TempDir tmp;
    ActorWorld w;
    PlayerDatas d;
    d.Level = -5;
    d.Vitality = 1631877485;
    d.Intelligence = 2147483647;
    d.Gold = -20;
    d.PotionLife = 4;
    ASSERT_TRUE(Files::WriteAtomic("0Player.dat", d.Write()));
    w.hero->Load();
    EXPECT_EQ(w.hero->Level, 1);
    EXPECT_EQ(w.hero->Vitality, 1000000);
    EXPECT_EQ(w.hero->Intelligence, 1000000);
    EXPECT_EQ(w.hero->Gold, 0);
    EXPECT_EQ(w.hero->PotionLife, 4);  // in range: as stored
    w.hero->Update();
    EXPECT_FLOAT_EQ(w.hero->MaxLife, 1000000.f * 10 + 200);
}
