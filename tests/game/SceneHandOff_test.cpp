// What the director hands out when the game scene starts and as stages come and go: its stage to the
// hero, the quest giver and every enemy, built or loaded from the stage file; the scene's inventory to
// the hero as his bag; and that a new game scene's director and stage replace the old ones, which go
// with their scene.
#include <gtest/gtest.h>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/TestPlatform.h"

namespace {
// Looks the director up by name in the current world on each call, so after a scene change it
// gives the new scene's director.
StageManager& Director() {
    GameObject* o = World::Current().Find("StageManager");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<StageManager>();
}

// Gives null when the object is missing, so callers assert on the result before using it.
template <class T>
T* SceneObject(const char* name) {
    GameObject* o = World::Current().Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

void ExpectEnemiesOn(const StageActors& stage) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(stage.EnemyList.empty());
    for (const auto& e : stage.EnemyList) {
        ASSERT_TRUE(e);
        // Compares addresses: an enemy must point to this very stage, not to an equal or earlier
        // one.
        EXPECT_EQ(e->Stage(), &stage) << e->Name();
        EXPECT_EQ(e->Hero(), stage.Hero()) << e->Name();
    }
}

class SceneHandOff : public testing::Test {
protected:
    void SetUp() override {
        GlobalVars::Reset();
        StageManager::HasDebugStart = true;
        // Starts the game on stage 1, which has enemies to check from the first frame and a stage
        // 2 to go to and come back from.
        StageManager::DebugStartStage = 1;
        Board::SeedShuffle(17);
    }
    void TearDown() override {
        // These are static and would send the next test's game scene to stage 1 as well.
        StageManager::HasDebugStart = false;
        StageManager::DebugStartStage = 0;
        GlobalVars::Reset();
    }
};
}  // namespace

TEST_F(SceneHandOff, TheHeroTheQuestGiverAndEveryEnemyAreOnTheDirectorsStage) {
    TestPlatform p(5);
    GlobalVars::Classe = HeroClass::Warrior;
    p->StartScene("Game");
    p.RunFrames(1);
    StageManager& s = Director();
    // Bound once and used again after both stage changes below, so the test relies on the director
    // keeping one StageActors object while the enemies in it are replaced.
    StageActors& stage = *s.actors;
    PlayerManager* hero = stage.Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Stage(), &stage);
    EXPECT_EQ(&stage.Director(), static_cast<StageDirector*>(&s));
    EXPECT_EQ(s.board->Director(), static_cast<StageDirector*>(&s));
    Inventory* bag = SceneObject<Inventory>("Inventory");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(hero->Bag(), bag);
    EXPECT_EQ(stage.Bag(), bag);
    EXPECT_EQ(bag->Owner, static_cast<ItemOwner*>(hero));
    Quest* quest = SceneObject<Quest>("Quest");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->Stage(), &stage);
    {
        SCOPED_TRACE("stage 1 built");
        ExpectEnemiesOn(stage);
    }
    s.StartStage(2);
    p.RunFrames(1);
    {
        SCOPED_TRACE("stage 2 built");
        ExpectEnemiesOn(stage);
    }
    s.StartPrevious();
    p.RunFrames(1);
    // Makes sure the way back really led to stage 1 before its enemies are examined.
    ASSERT_EQ(GlobalVars::CurrentStage, 1);
    {
        SCOPED_TRACE("stage 1 loaded from its file");
        ExpectEnemiesOn(stage);
    }
}

TEST_F(SceneHandOff, ANewGameScenesStageReplacesTheOldOneWhichGoesWithItsScene) {
    TestPlatform p(5);
    GlobalVars::Classe = HeroClass::Archer;
    p->StartScene("Game");
    p.RunFrames(1);
    // A Ref turns false once its object is destroyed, which is what the checks after the second
    // start read; a raw pointer would dangle there.
    Ref<StageActors> old = Director().actors.get();
    Ref<PlayerManager> oldHero = old->Hero();
    // Both must be alive now, or the later checks for false would pass without proving anything.
    ASSERT_TRUE(old && oldHero);
    p->StartScene("Game");
    p.RunFrames(1);
    EXPECT_FALSE(old) << "the old scene's stage outlived its director";
    EXPECT_FALSE(oldHero);
    // Asks for the director again, because the first one went with its scene.
    StageActors& stage = *Director().actors;
    ASSERT_NE(stage.Hero(), nullptr);
    EXPECT_EQ(stage.Hero()->Stage(), &stage);
    EXPECT_EQ(stage.Hero()->Bag(), SceneObject<Inventory>("Inventory"));
    ExpectEnemiesOn(stage);
}
