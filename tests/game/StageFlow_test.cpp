// The stage manager in the real game scene: the first frame of a new and of a continued game, the
// transitions between stages, the stage file, the pause and quitting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "game/StageManager.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Settings.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/ReadAll.h"
#include "support/TestPlatform.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"

namespace fs = std::filesystem;

namespace {
class StageFlow : public testing::Test {
protected:
    void SetUp() override {
        GlobalVars::Reset();
        StageManager::HasDebugStart = false;
        Board::SeedShuffle(17);
    }
    void TearDown() override { GlobalVars::Reset(); }

    // The game scene after its first frame.
    StageManager& StartGame(TestPlatform& p) {
        p->StartScene("Game");
        p.RunFrames(1);
        // The director is the scene object the scene file names.
        auto* stage = StageManager::Running();
        EXPECT_NE(stage, nullptr);
        return *stage;
    }

    // Where the board stands when the hero is on cell (i, j).
    static void ExpectHeroOn(const StageManager& s, float i, float j) {
        Vec3 cell = s.board->GetBoardHolder()->TransformPoint(StageGrid::CellPoint(i, j));
        EXPECT_NEAR(cell.x, 0, 1e-3f) << "hero not on (" << i << ", " << j << ")";
        EXPECT_NEAR(cell.y, 0, 1e-3f) << "hero not on (" << i << ", " << j << ")";
    }

    static std::string Log(const TestPlatform& p) {
        std::ifstream in(p.DataDir() / "debug.log");
        return ReadAll(in);
    }
};

TEST_F(StageFlow, NewGameBuildsTheDesertCampAndSavesIt) {
    TestPlatform p(5);
    GlobalVars::Classe = HeroClass::Necro;
    StageManager& s = StartGame(p);
    EXPECT_EQ(GlobalVars::CurrentStage, 0);
    EXPECT_EQ(GlobalVars::MaxStage, 0);
    EXPECT_EQ(s.board->GetLvlType(), 4);
    EXPECT_EQ(s.board->SizeI, 44);
    ExpectHeroOn(s, 3, 3);
    EXPECT_TRUE(Files::Exists("0_Stage_0.dat"));
    EXPECT_EQ(Settings::GetString(SaveKeys::Classe(0)), "Necro");
    EXPECT_NE(Log(p).find("Save Stage: 0 - type: 4"), std::string::npos);
}

TEST_F(StageFlow, ContinuedGameNeverResumesOnABossStage) {
    TestPlatform p(5);
    Settings::SetInt(SaveKeys::MaxStage(0), 9);
    Settings::SetString(SaveKeys::Classe(0), "Wizard");
    GlobalVars::Load = true;
    StageManager& s = StartGame(p);
    EXPECT_EQ(GlobalVars::CurrentStage, 8);
    EXPECT_EQ(GlobalVars::MaxStage, 9);
    EXPECT_EQ(GlobalVars::Classe, HeroClass::Wizard);
    ExpectHeroOn(s, s.board->cells.EndPos.x, s.board->cells.EndPos.y + 2);
}

TEST_F(StageFlow, ContinuedGamePlaysAStoredClassThatIsNoClassAsNecro) {
    TestPlatform p(5);
    Settings::SetString(SaveKeys::Classe(0), "../../Enemies/Grotte/Dragon");
    GlobalVars::Load = true;
    StartGame(p);
    EXPECT_EQ(GlobalVars::Classe, HeroClass::Necro);
}

TEST_F(StageFlow, GoingBackLandsBeforeTheExitOfThePreviousStage) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    s.StartStage(5);
    s.Save();
    s.StartStage(6);
    s.StartPrevious();  // back in the Meadow camp, in front of its exit building
    EXPECT_EQ(GlobalVars::CurrentStage, 5);
    EXPECT_EQ(s.board->GetLvlType(), 5);
    ExpectHeroOn(s, s.board->cells.EndPos.x - 2, s.board->cells.EndPos.y);
    s.StartStage(6);
    s.Save();
    s.StartStage(7);
    s.StartPrevious();  // a dungeon: two cells up from its exit
    EXPECT_EQ(GlobalVars::CurrentStage, 6);
    ExpectHeroOn(s, s.board->cells.EndPos.x, s.board->cells.EndPos.y + 2);
    EXPECT_TRUE(Files::Exists("0_Stage_7.dat"));  // going back saved the stage left
}

TEST_F(StageFlow, TownPortalLeadsToTheGroupsCampAndBackToTheSamePlace) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    s.StartStage(13);
    const auto map13 = s.board->Map;
    s.board->GetBoardHolder()->localPosition = {-3.2f, 1.44f, 0};  // the hero walked a little
    ASSERT_TRUE(s.TownPortalAllowed());
    s.EnterTown();
    EXPECT_EQ(GlobalVars::CurrentStage, 10);
    EXPECT_EQ(s.board->GetLvlType(), 6);
    ASSERT_TRUE(s.board->landmarks.Portal);
    Vec3 at = StageGrid::CellPoint(s.board->cells.StartPos.x - 0.5f, s.board->cells.StartPos.y + 3.5f);
    EXPECT_FLOAT_EQ(s.board->landmarks.Portal->localPosition.x, at.x);
    EXPECT_FLOAT_EQ(s.board->landmarks.Portal->localPosition.y, at.y);
    s.LeaveTown();
    EXPECT_EQ(GlobalVars::CurrentStage, 13);
    EXPECT_FALSE(s.board->landmarks.Portal);
    EXPECT_EQ(s.board->GetBoardHolder()->localPosition, Vec3(-3.2f, 1.44f, 0));
    EXPECT_EQ(s.board->Map, map13);  // restored from its file, not built anew
}

TEST_F(StageFlow, TownPortalRefusedOnBossStagesAndWhileOneStandsOnStageZero) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    EXPECT_TRUE(s.TownPortalAllowed());  // stage 0, no portal yet
    s.EnterTown();                       // from the camp itself
    EXPECT_TRUE(s.board->landmarks.Portal);
    EXPECT_FALSE(s.TownPortalAllowed());
    for (int boss : {4, 9, 19}) {
        s.StartStage(boss);
        EXPECT_FALSE(s.TownPortalAllowed()) << boss;
    }
    s.StartStage(13);
    EXPECT_TRUE(s.TownPortalAllowed());
}

TEST_F(StageFlow, StageFileRestoresTheStageAsItWasLeft) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    s.StartStage(12);
    // One marked cell revealed, another left hidden.
    int cells[2][2] = {{-1, -1}, {-1, -1}};
    int found = 0;
    for (int i = 0; i < s.board->SizeI && found < 2; ++i)
        for (int j = 0; j < s.board->SizeJ && found < 2; ++j)
            if (s.board->GetMMAlpha()(i, j) == 1) cells[found][0] = i, cells[found][1] = j, ++found;
    ASSERT_EQ(found, 2);
    Nrbf::IntMatrix marks = s.board->GetMMAlpha();
    marks(cells[0][0], cells[0][1]) += 10;
    s.board->SetMMAlpha(marks);
    const StageDatas before = s.BuildStageDatas();
    s.Save();
    s.StartStage(11);
    s.StartStage(12);
    const StageDatas after = s.BuildStageDatas();
    EXPECT_EQ(after.Map, before.Map);
    EXPECT_EQ(after.MMAlpha, before.MMAlpha);
    EXPECT_EQ(after.Elements, before.Elements);
    EXPECT_EQ(after.Enemies->size(), before.Enemies->size());
    EXPECT_EQ(after.Chests->size(), before.Chests->size());
    EXPECT_EQ(after.StartPosX, before.StartPosX);
    EXPECT_EQ(after.EndPosY, before.EndPosY);
    EXPECT_EQ(after.GrilleNb, before.GrilleNb);
    // The revealed cell is drawn revealed, a hidden one hidden.
    Color revealed = s.board->GetMiniMap()->GetPixel(3 * cells[0][1], 3 * cells[0][0]);
    EXPECT_NEAR(revealed.r, 0.7f, 1 / 255.f);
    EXPECT_EQ(revealed.a, 1.f);
    EXPECT_EQ(s.board->GetMiniMap()->GetPixel(3 * cells[1][1] + 2, 3 * cells[1][0] + 2).a, 0.f);
}

TEST_F(StageFlow, UnreadableStageFileIsBuiltAnewAndLogged) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    s.StartStage(12);
    s.Save();
    auto bytes = Files::Read("0_Stage_12.dat");
    ASSERT_TRUE(bytes);
    bytes->resize(bytes->size() / 2);  // truncated
    ASSERT_TRUE(Files::WriteAtomic("0_Stage_12.dat", *bytes));
    ASSERT_TRUE(Files::WriteAtomic("0_Stage_13.dat", {'n', 'o', 'p', 'e'}));
    for (int stage : {12, 13}) {
        s.StartStage(stage);
        EXPECT_EQ(s.board->SizeI, 36) << stage;
        EXPECT_FALSE(s.board->Elements.empty()) << stage;
        ExpectHeroOn(s, s.board->cells.StartPos.x, s.board->cells.StartPos.y);
    }
    EXPECT_NE(Log(p).find("0_Stage_12.dat unreadable, building the stage anew"), std::string::npos);
    EXPECT_NE(Log(p).find("0_Stage_13.dat unreadable, building the stage anew"), std::string::npos);
}

TEST_F(StageFlow, OpenPanelFreezesBannerAndColumnDepths) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    ASSERT_FALSE(s.board->ColumnList.empty());  // the Desert camp has columns
    for (auto& c : s.board->ColumnList) c->GetComponent<SpriteRenderer>()->sortingOrder = 99;
    s.DisplayAchievement(3);
    ASSERT_EQ(s.AchievTimer, 1);
    GlobalVars::Pause = GlobalVars::PanelOpen;
    p.RunFrames(3);
    EXPECT_EQ(s.AchievTimer, 1);
    EXPECT_EQ(s.board->ColumnList.front()->GetComponent<SpriteRenderer>()->sortingOrder, 99);
    GlobalVars::ClosePanel();
    p.RunFrames(1);
    EXPECT_EQ(GlobalVars::Pause, 8);
    EXPECT_EQ(s.AchievTimer, 2);
    for (auto& c : s.board->ColumnList) {
        int order = c->GetComponent<SpriteRenderer>()->sortingOrder;
        EXPECT_TRUE(order >= 1 && order <= 30) << order;
    }
}

TEST_F(StageFlow, AchievementBannerFadesInAndOutAndIsShownOnce) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    s.UnlockAchievement(Achievement::Butcher);
    EXPECT_TRUE(GlobalVars::Achiev3);
    ASSERT_TRUE(s.Achiev);
    auto alpha = [&] { return s.Achiev->GetComponent<SpriteRenderer>()->color.a; };
    p.RunFrames(9);  // t = 10
    EXPECT_NEAR(alpha(), 0.5f, 1e-5f);
    p.RunFrames(80);  // t = 90
    EXPECT_NEAR(alpha(), 0.5f, 1e-5f);
    p.RunFrames(11);  // t = 101
    EXPECT_EQ(s.AchievTimer, 0);
    EXPECT_FALSE(s.Achiev);
    s.UnlockAchievement(Achievement::Butcher);  // once per installation
    EXPECT_FALSE(s.Achiev);
    EXPECT_EQ(s.AchievTimer, 0);
}

TEST_F(StageFlow, QuittingWithoutAPauseScreenSaves) {
    TestPlatform p(5);
    StageManager& s = StartGame(p);
    s.StartStage(3);
    // The game scene has one; without it the quit cannot stop on it and saves at once.
    ASSERT_NE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
    World::Current().DestroyImmediate(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->gameObject);
    ASSERT_FALSE(Files::Exists("0_Stage_3.dat"));
    s.OnApplicationQuit();
    EXPECT_TRUE(Files::Exists("0_Stage_3.dat"));
}

TEST_F(StageFlow, ViewerBuildsTheStageAndSavesOnExit) {
    TestPlatform p(5);  // keeps a data folder of its own to hand to the game binary
    fs::path dir = p.DataDir() / "viewer";
    fs::path png = p.DataDir() / "stage.png";
    std::string cmd = std::string(STONECRAWL_BIN_DIR) +
                      "/stonecrawl --headless --new-game --class Warrior --stage 19 --seed 2 --overview "
                      "--save-on-exit --data-dir " +
                      dir.string() + " --screenshot " + png.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_TRUE(fs::exists(png));
    EXPECT_TRUE(fs::exists(dir / "0_Stage_19.dat"));
    EXPECT_FALSE(fs::exists(dir / "0_Stage_0.dat"));
}
}  // namespace
