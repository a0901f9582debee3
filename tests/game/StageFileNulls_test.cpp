// What the stage load makes of the nulls a .NET writer can leave in a stage file: most take the
// value a new stage would have; a file without its matrix or its pieces counts as damaged, as does
// one whose board the hero could not play on.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "support/ReadAll.h"
#include "support/TestPlatform.h"
#include "world/StageDatas.h"

namespace {

class StageFileNulls : public testing::Test {
protected:
    void SetUp() override {
        GlobalVars::Reset();
        StageManager::HasDebugStart = false;
        Board::SeedShuffle(17);
        p_->StartScene("Game");
        p_.RunFrames(1);
        stage_ = StageManager::Running();
        stage_->StartStage(12);
        stage_->Save();
        std::string error;
        saved_ = *StageDatas::Read(*Files::Read(kFile), &error);
        stage_->StartStage(11);
    }
    void TearDown() override { GlobalVars::Reset(); }

    // Stage 12 again, from its file changed by `edit`.
    void Reload(const std::function<void(StageDatas&)>& edit) {
        StageDatas d = saved_;
        edit(d);
        ASSERT_TRUE(Files::WriteAtomic(kFile, d.Write()));
        stage_->StartStage(12);
    }
    std::string Log() const {
        std::ifstream in(p_.DataDir() / "debug.log");
        return ReadAll(in);
    }
    static size_t Present(const auto& list) {
        size_t n = 0;
        for (const auto& e : *list) n += e.has_value();
        return n;
    }

    static constexpr const char* kFile = "0_Stage_12.dat";
    TestPlatform p_{5};
    StageManager* stage_ = nullptr;
    StageDatas saved_;
};

TEST_F(StageFileNulls, NullsWithADefaultLoadTheStageWithThatDefault) {
    ASSERT_GE(saved_.Enemies->size(), 2u);
    ASSERT_GE(saved_.Chests->size(), 1u);
    Reload([](StageDatas& d) {
        d.GUITutos.reset();
        d.INVTutos.reset();
        d.MMAlpha.reset();
        d.Chests.reset();                // a stage without chests
        (*d.Enemies)[0].reset();         // no enemy there
        (*d.Elements)[0].reset();        // no piece there
        (*d.Elements)[1]->Path.reset();  // a piece without a picture
        (*d.Elements)[1]->Layer.reset();
    });
    const StageDatas now = stage_->BuildStageDatas();
    EXPECT_EQ(now.Map, saved_.Map);
    EXPECT_EQ(now.Enemies->size(), saved_.Enemies->size() - 1);
    EXPECT_TRUE(now.Chests->empty());
    EXPECT_EQ(now.Elements->size(), saved_.Elements->size() - 1);
    EXPECT_TRUE(Files::Exists(kFile));
    EXPECT_FALSE(Files::Exists(std::string(kFile) + ".corrupt"));
    EXPECT_EQ(Log().find("unreadable"), std::string::npos);
}

TEST_F(StageFileNulls, AStageWithoutItsMatrixOrItsPiecesIsDamaged) {
    struct Case {
        const char* reason;
        std::function<void(StageDatas&)> edit;
    };
    for (const Case& c : {Case{"Map is null", [](StageDatas& d) { d.Map.reset(); }},
                          Case{"Elements is null", [](StageDatas& d) { d.Elements.reset(); }}}) {
        SCOPED_TRACE(c.reason);
        Reload(c.edit);
        // Built anew: a whole stage stands, and the file waits aside for repair.
        EXPECT_EQ(stage_->board->SizeI, 36);
        EXPECT_FALSE(stage_->board->Elements.empty());
        EXPECT_FALSE(Files::Exists(kFile));
        EXPECT_TRUE(Files::Exists(std::string(kFile) + ".corrupt"));
        EXPECT_NE(Log().find(std::string("0_Stage_12.dat: ") + c.reason + "; kept as 0_Stage_12.dat.corrupt"),
                  std::string::npos)
            << Log();
        stage_->StartStage(11);
    }
}

// A board of no cells, or an entry off the board, would leave the hero standing nowhere (the stage
// could never be left); thousands of enemies, far more than any stage the game builds, would cost
// minutes a frame. Such a file is damaged: set aside, the stage built anew.
TEST_F(StageFileNulls, AStageTheHeroCouldNotPlayIsDamaged) {
    struct Case {
        const char* reason;
        std::function<void(StageDatas&)> edit;
    };
    const auto noCells = [](StageDatas& d) {
        d.SizeI = d.SizeJ = 0;
        d.Map = Nrbf::IntMatrix(0, 0, 0);
        d.MMAlpha = Nrbf::IntMatrix(0, 0, 0);
    };
    const auto startAt = [](float i, float j) {
        return [i, j](StageDatas& d) {
            d.StartPosX = i;
            d.StartPosY = j;
        };
    };
    const auto enemies = [](size_t n) {
        return [n](StageDatas& d) { d.Enemies->resize(n, d.Enemies->front()); };
    };
    for (const Case& c :
         {Case{"matrix size out of range", noCells}, Case{"start position outside the board", startAt(36, 3)},
          Case{"start position outside the board", startAt(3, -1)},
          Case{"start position outside the board", startAt(std::nanf(""), 3)},
          Case{"more than 256 enemies", enemies(257)}}) {
        SCOPED_TRACE(c.reason);
        Reload(c.edit);
        EXPECT_EQ(stage_->board->SizeI, 36);
        EXPECT_LE(stage_->actors->EnemyList.size(), 64u);
        EXPECT_FALSE(Files::Exists(kFile));
        EXPECT_TRUE(Files::Exists(std::string(kFile) + ".corrupt"));
        EXPECT_NE(Log().find(std::string("0_Stage_12.dat: ") + c.reason + "; kept as 0_Stage_12.dat.corrupt"),
                  std::string::npos)
            << Log();
        stage_->StartStage(11);
    }
    // The most the file may hold still loads.
    Files::Delete(std::string(kFile) + ".corrupt");
    Reload(enemies(256));
    EXPECT_EQ(stage_->actors->EnemyList.size(), 256u);
    EXPECT_FALSE(Files::Exists(std::string(kFile) + ".corrupt"));
}

}  // namespace
