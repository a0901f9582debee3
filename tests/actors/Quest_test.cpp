// The quest giver's rules on a stage never built: which quest is offered at which highest stage, the
// rewards handed out (or kept waiting when the bag is full), the HUD's lines and the quest file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "support/QuietDirector.h"
#include "support/TestPlatform.h"
#include "world/Board.h"
#include "world/QuestDatas.h"

namespace {
// A quest giver with just the hero, bag and stage it needs. Members are built in the order
// declared and destroyed in reverse, so the platform outlives the rest and the stage goes before
// the board, director and sounds it was built on. The hero, inventory and quest are plain pointers
// to components created in the current World and are not freed here.
struct QuestWorld {
    TestPlatform platform;
    QuietDirector director;
    GameSounds sounds;
    std::unique_ptr<Board> board;
    std::unique_ptr<StageActors> stage;
    PlayerManager* hero;
    Inventory* inventory;
    Quest* quest;

    // The globals are reset before the class and language are set, so a test that needs its own
    // slot or stage has to set it after construction. The bag and class are handed to the hero
    // before Init runs.
    explicit QuestWorld(HeroClass classe = HeroClass::Warrior) {
        GlobalVars::Reset();
        GlobalVars::Classe = classe;
        // The HUD tests compare whole English lines, so the language is fixed.
        GlobalVars::Language = "en";
        World& w = World::Current();
        inventory = w.Create("Inventory")->AddComponent<Inventory>();
        hero = w.Create("Hero")->AddComponent<PlayerManager>();
        hero->SetBag(inventory);
        hero->Classe = classe;
        hero->Init();
        quest = w.Create("Quest")->AddComponent<Quest>();
        board = std::make_unique<Board>(w.Create("Stage"));
        stage = std::make_unique<StageActors>(*board, director, sounds);
        stage->SetHero(hero);
        quest->SetStage(*stage);
    }
    // The globals outlive this object, so they are reset again for whatever runs next.
    ~QuestWorld() { GlobalVars::Reset(); }

    // Quest n accepted and its dungeon cleared.
    void Finished(int n) {
        // QuestState starts at -1, nothing offered. CreateQuest brings it to 0 (on offer),
        // AddQuest to 1 (accepted) and FinishQuest to 2 (reward waiting), so the three calls below
        // must keep this order.
        quest->QuestNum = n;
        quest->QuestState = -1;
        // Stage 20 lies past the highest first-cycle threshold, 17 for quest 7, so each quest from
        // 0 to 7 can be offered.
        GlobalVars::MaxStage = 20;
        quest->CreateQuest();
        quest->AddQuest();
        quest->FinishQuest();
    }
    // A negative GetEmptyPos means that no place is left. The loop ends only because each PickUp
    // fills a place.
    void FillBag() {
        while (inventory->GetEmptyPos() >= 0) {
            GameObject* o = World::Current().Create("Filler");
            auto* item = o->AddComponent<Dropped>();
            inventory->PickUp(item);
        }
    }
};
}  // namespace

// A threshold is the quest's own figure plus 20 for each full cycle behind the current stage.
// Quest 3 asks for 7 in the first cycle; with the current stage at 25 it asks for 7 + 20 = 27, so
// 26 is not enough. Number 8 is past the end of the chain and is not offered even at 99.
TEST(Quest, EachQuestIsOfferedFromItsThresholdOnInEveryCycle) {
    struct Case {
        int num, current, maxStage;
        bool offered;
    };
    const Case cases[] = {
        {0, 0, 0, true},    {1, 0, 1, false},  {1, 0, 2, true},   {7, 15, 16, false},
        {7, 15, 17, true},  {3, 25, 8, false},  // the second cycle raises quest 3's threshold to 27
        {3, 25, 26, false}, {3, 25, 27, true}, {8, 0, 99, false},
    };
    for (const Case& c : cases) {
        QuestWorld w;
        GlobalVars::CurrentStage = c.current;
        GlobalVars::MaxStage = c.maxStage;
        w.quest->Load();  // no file: the constructed state, thresholds of the stage resumed on
        // Load sets the number and state itself, so both are overwritten after it. State -1 leaves
        // the decision to CreateQuest.
        w.quest->QuestNum = c.num;
        w.quest->QuestState = -1;
        w.quest->CreateQuest();
        EXPECT_EQ(w.quest->QuestState, c.offered ? 0 : -1) << "quest " << c.num << " at " << c.maxStage;
        if (c.offered) {
            // Whole-number division finds the cycle's first stage: for quest 3 at stage 25, 25 /
            // 20 * 20 = 20, and its camp offset of 5 gives 25.
            EXPECT_EQ(w.quest->QuestStage, (c.current / 20) * 20 + QuestChain::At(c.num).campOffset);
        }
    }
}

// The entrance comes from the game's generator: new games of one slot land on different cells, and
// the same seed lands on the same one.
TEST(Quest, TheEntranceIsDrawnFromTheGamesGenerator) {
    // Each call builds a new world and seeds the generator after construction, right before Init,
    // so that draws made while building cannot shift the one for the entrance.
    auto entrance = [](uint64_t seed) {
        QuestWorld w;
        GlobalVars::Slot = 1;
        Random::Seed(seed);
        w.quest->Init();
        EXPECT_EQ(w.quest->QuestState, 0);
        return w.quest->QuestPos;
    };
    std::vector<Vec2> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        const Vec2 p = entrance(seed);
        EXPECT_NE(std::find(Quest::EntranceCells.begin(), Quest::EntranceCells.end(), p),
                  Quest::EntranceCells.end());
        EXPECT_EQ(entrance(seed), p) << "seed " << seed;
        if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
    }
    // Different seeds may well share a cell, so the test asks for more than one distinct cell
    // among twelve draws, not for twelve.
    EXPECT_GT(seen.size(), 1u) << "every new game of the slot on the same cell";
}

TEST(Quest, RewardsAreAPointOfMagicFivePointsOrTheDarkItem) {
    {
        QuestWorld w;
        w.Finished(1);
        // Read after Finished, so the difference holds only what the hand-out gives.
        const int before = w.hero->progress.MagicPoints;
        EXPECT_TRUE(w.quest->HandOutReward());
        EXPECT_EQ(w.hero->progress.MagicPoints, before + 1);
    }
    {
        QuestWorld w;
        w.Finished(3);
        const int before = w.hero->progress.CaracPoints;
        EXPECT_TRUE(w.quest->HandOutReward());
        EXPECT_EQ(w.hero->progress.CaracPoints, before + 5) << "an attribute potion is worth five points";
        EXPECT_EQ(w.quest->QuestNum, 4);
        EXPECT_EQ(w.quest->QuestState, 0) << "quest 4 offered at once: stage 20 is past its threshold";
    }
    {
        QuestWorld w(HeroClass::Wizard);
        w.Finished(7);
        // The reward is looked at before HandOutReward gives it away, and the ASSERT guards the
        // dereference below.
        ASSERT_TRUE(w.quest->Reward);
        EXPECT_EQ(w.quest->Reward->GetItemKind(), ItemKind::Staff) << "the last weapon follows the class";
        EXPECT_TRUE(w.quest->HandOutReward());
        // Quest 7 is the last of eight. The number still moves on to 8, where the chain has no
        // entry, so the state rests at -1.
        EXPECT_EQ(w.quest->QuestNum, 8);
        EXPECT_EQ(w.quest->QuestState, -1);
        EXPECT_EQ(w.quest->GetStory(), GlobalVars::SetText(239)) << "after the last quest, nothing for good";
    }
}

// A hand-out that fails leaves the state, the Finished mark and the reward as they were, so it can
// simply be tried again. The quest number moves on only once the item is in the bag.
TEST(Quest, AFullBagKeepsTheRewardWaitingUntilAPlaceIsFree) {
    QuestWorld w;
    w.Finished(0);
    w.FillBag();
    EXPECT_FALSE(w.quest->HandOutReward());
    EXPECT_EQ(w.quest->QuestState, 2);
    EXPECT_TRUE(w.quest->Finished);
    ASSERT_TRUE(w.quest->Reward);
    // The filler is destroyed while the slot still points to it, then the slot is cleared. Place 5
    // is now the only free one, so the boots have to land there.
    World::Current().DestroyImmediate(w.inventory->Package[5]->gameObject);
    w.inventory->Package[5] = nullptr;
    EXPECT_TRUE(w.quest->HandOutReward());
    ASSERT_TRUE(w.inventory->Package[5]);
    EXPECT_EQ(w.inventory->Package[5]->GetItemKind(), ItemKind::Boots);
    EXPECT_EQ(w.inventory->Package[5]->Rare, 4) << "a dark item";
    EXPECT_EQ(w.quest->QuestNum, 1);
}

// GetQuestInfo follows the state: 0 announces a quest, 1 names the place to find, 2 sends the hero
// for the reward and -1 leaves the line empty. GetQuestText is the line inside the dungeon and
// takes the number of enemies left.
TEST(Quest, TheHudLinesFollowTheState) {
    QuestWorld w;
    w.quest->Init();
    EXPECT_EQ(w.quest->GetQuestInfo(), "A new quest is\navailable!");
    w.quest->AddQuest();
    EXPECT_EQ(w.quest->GetQuestInfo(), "Quest\nFind the nest\nin the desert");
    EXPECT_EQ(w.quest->GetQuestText(4), "Quest\nRemaining enemies: 4");
    w.quest->FinishQuest();
    EXPECT_EQ(w.quest->GetQuestInfo(), "Quest\nGo get your reward");
    // The number is changed without CreateQuest, so the dragon line must be chosen from QuestNum.
    // The 4 does not show, because this quest's goal is the boss.
    w.quest->QuestNum = 6;
    EXPECT_EQ(w.quest->GetQuestText(4), "Quest\nKill the dragon");
    w.quest->QuestState = -1;
    EXPECT_EQ(w.quest->GetQuestInfo(), "");
}

TEST(Quest, TheFileKeepsTheStateAndAnUnreadableOneLeavesQuestZero) {
    GlobalVars::Slot = 2;
    {
        QuestWorld w;
        // Given again because the constructor resets the globals; the slot is the leading digit of
        // the file name, here 2Quest.dat.
        GlobalVars::Slot = 2;
        // Quest 2 is offered from stage 5 on, so 10 is enough for CreateQuest.
        GlobalVars::MaxStage = 10;
        w.quest->QuestNum = 2;
        w.quest->CreateQuest();
        w.quest->AddQuest();
        const Vec2 pos = w.quest->QuestPos;
        w.quest->Save();

        // A second quest giver shares only the file and the globals with the first, so the values
        // below must come from disk. It gets no stage, as Load does without one.
        Quest* again = World::Current().Create("Quest2")->AddComponent<Quest>();
        again->Load();
        EXPECT_EQ(again->QuestNum, 2);
        EXPECT_EQ(again->QuestState, 1);
        EXPECT_EQ(again->QuestPos, pos);
        EXPECT_EQ(again->QuestType, QuestChain::Nest) << "the kind comes back from the number";
        EXPECT_EQ(again->QuestStage, 5);
        EXPECT_EQ(again->QuestBoss, "Enemies/Pyramide/BeetleQueen");

        ASSERT_TRUE(Files::WriteAtomic("2Quest.dat", Nrbf::Bytes{1, 2, 3}));
        // Another new object, so that nothing loaded earlier can pass for the state expected after
        // a bad file.
        Quest* broken = World::Current().Create("Quest3")->AddComponent<Quest>();
        broken->Load();
        EXPECT_EQ(broken->QuestNum, 0);
        EXPECT_EQ(broken->QuestState, 0) << "read as missing: quest 0 on offer";
        EXPECT_TRUE(Files::Exists("2Quest.dat.corrupt"));
    }
}

// A quest file whose every member holds a value of its own, past the quest's threshold so that
// nothing of it is drawn again: a member forgotten, or read into or written from its neighbour,
// shows on the quest and in the bytes written back.
TEST(Quest, EveryMemberOfTheFileComesBackInItsOwnPlace) {
    GlobalVars::Slot = 1;
    QuestWorld w;
    GlobalVars::Slot = 1;
    GlobalVars::MaxStage = 3;  // quest 5 is offered from stage 12 on
    QuestDatas d;
    d.Finished = true;
    d.QuestState = 2;
    d.QuestNum = 5;
    d.QuestBoss = "Enemies/Grotte/Dragon";
    // The two coordinates differ, so an exchange of x and y would show.
    d.QuestPosX = 34;
    d.QuestPosY = 17;
    const Nrbf::Bytes bytes = d.Write();
    ASSERT_TRUE(Files::WriteAtomic("1Quest.dat", bytes));

    w.quest->Load();
    EXPECT_TRUE(w.quest->Finished);
    EXPECT_EQ(w.quest->QuestState, 2);
    EXPECT_EQ(w.quest->QuestNum, 5);
    EXPECT_EQ(w.quest->QuestBoss, "Enemies/Grotte/Dragon");
    EXPECT_EQ(w.quest->QuestPos, (Vec2{34, 17}));

    // With the file gone, the bytes compared below can only be those Save wrote.
    ASSERT_TRUE(Files::Delete("1Quest.dat"));
    w.quest->Save();
    EXPECT_EQ(Files::Read("1Quest.dat"), bytes);
}

// A quest file from elsewhere may hold any number: a state or a quest past the chain is brought
// into its range, and the log says so.
TEST(Quest, AStateOrNumberOutOfRangeIsBroughtInAndLogged) {
    GlobalVars::Slot = 1;
    QuestWorld w;
    GlobalVars::Slot = 1;
    QuestDatas d;
    d.QuestState = 7;
    d.QuestNum = -3;
    ASSERT_TRUE(Files::WriteAtomic("1Quest.dat", d.Write()));
    w.quest->Load();
    // Each figure goes to the nearest end of its range: 7 drops to 2, the highest state, and -3
    // rises to quest 0.
    EXPECT_EQ(w.quest->QuestState, 2);
    EXPECT_EQ(w.quest->QuestNum, 0);
    // The log may hold other lines too, so the whole text is read and searched for the two
    // messages.
    std::ifstream log(w.platform.DataDir() / "debug.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Load Quest: 7 out of range, brought into -1..2"), std::string::npos) << text;
    EXPECT_NE(text.find("Load Quest: -3 out of range"), std::string::npos) << text;
}

// The whole chain for every class, in the second cycle (camps 20 to 35): what each quest gives, where
// its entrance stands, what its dungeon asks, the HUD's lines, and from which highest stage it is
// offered (one stage short, it is not).
TEST(Quest, TheChainOfEightForEveryClass) {
    enum Give { Dark, Magic, Carac };
    // One row per quest, in the order of their numbers. camp is an absolute stage of the second
    // cycle, while threshold is the first-cycle figure, to which the loop adds 20. For quest 3
    // that means camp 25 and an offer from 20 + 7 = 27 on.
    struct Step {
        Give give;
        ItemKind item;  // for the weapon quest a Warrior's
        // Type 1 is the ruins and 2 the nest; the dragon's lair counts as a nest.
        int type, camp;
        const char* boss;
        // A boss can be named without being the goal: quest 4 has the queen, yet its line counts
        // the remaining enemies.
        bool bossGoal;
        int threshold;
        const char* info;    // the HUD line once accepted
        const char* inside;  // the HUD line in the dungeon with 3 enemies left
    };
    const char* skeletKing = "Enemies/Dungeon/SkeletKing";
    const char* queen = "Enemies/Pyramide/BeetleQueen";
    const Step steps[] = {
        {Dark, ItemKind::Boots, 2, 20, "", false, 0, "Quest\nFind the nest\nin the desert",
         "Quest\nRemaining enemies: 3"},
        {Magic, ItemKind::PotionMagic, 1, 20, skeletKing, true, 2, "Quest\nFind the ruins\nin the desert",
         "Quest\nKill the skeleton lord"},
        {Dark, ItemKind::Armor, 2, 25, queen, true, 5, "Quest\nFind the nest\nin the meadow",
         "Quest\nKill the queen of insects"},
        {Carac, ItemKind::PotionCarac, 1, 25, "", false, 7, "Quest\nFind the ruins\nin the meadow",
         "Quest\nRemaining enemies: 3"},
        {Dark, ItemKind::Helmet, 2, 30, queen, false, 10, "Quest\nFind the nest\nin the tundra",
         "Quest\nRemaining enemies: 3"},
        {Magic, ItemKind::PotionMagic, 1, 30, skeletKing, true, 12, "Quest\nFind the ruins\nin the tundra",
         "Quest\nKill the necromancer"},
        {Dark, ItemKind::Necklace, 2, 35, "Enemies/Grotte/Dragon", true, 15,
         "Quest\nFind the dragon's lair\nin the volcanic lands", "Quest\nKill the dragon"},
        {Dark, ItemKind::Sword, 1, 35, "", false, 17, "Quest\nFind the ruins\nin the volcanic lands",
         "Quest\nRemaining enemies: 3"},
    };
    const struct {
        HeroClass classe;
        ItemKind weapon;
    } classes[] = {{HeroClass::Warrior, ItemKind::Sword},
                   {HeroClass::Necro, ItemKind::Sword},
                   {HeroClass::Archer, ItemKind::Bow},
                   {HeroClass::Wizard, ItemKind::Staff}};
    for (const auto& cl : classes) {
        for (int n = 0; n < QuestChain::Count; ++n) {
            const Step& st = steps[n];
            SCOPED_TRACE("quest " + std::to_string(n) + " class " +
                         std::to_string(static_cast<int>(cl.classe)));
            // Quest 0 is left out because its threshold is 0, the very start of the cycle. For
            // quest 1 the highest stage is 20 + 2 - 1 = 21 here, and 22 below, where the offer
            // must come.
            if (n > 0) {  // one stage short of the threshold: nothing offered
                QuestWorld w(cl.classe);
                GlobalVars::CurrentStage = 20;
                GlobalVars::MaxStage = 20 + st.threshold - 1;
                w.quest->Load();
                w.quest->QuestNum = n;
                w.quest->QuestState = -1;
                w.quest->CreateQuest();
                EXPECT_EQ(w.quest->QuestState, -1);
            }
            // The world above has ended with its block and reset the globals on the way out, so
            // the stages are set anew. They come before Load, which takes the cycle from them.
            QuestWorld w(cl.classe);
            GlobalVars::CurrentStage = 20;
            GlobalVars::MaxStage = 20 + st.threshold;
            w.quest->Load();
            w.quest->QuestNum = n;
            w.quest->QuestState = -1;
            w.quest->CreateQuest();
            EXPECT_EQ(w.quest->QuestState, 0);
            EXPECT_EQ(w.quest->QuestType, st.type);
            EXPECT_EQ(w.quest->QuestStage, st.camp);
            EXPECT_EQ(w.quest->QuestBoss, st.boss);
            EXPECT_EQ(QuestChain::At(n).bossGoal, st.bossGoal);
            // From 100 for quest 0 up to 800 for quest 7.
            EXPECT_EQ(w.quest->Exp, 100 * n + 100);
            ASSERT_TRUE(w.quest->Reward);
            const Dropped& r = *w.quest->Reward;
            // Only the last quest's item depends on the class.
            EXPECT_EQ(r.GetItemKind(), n == 7 ? cl.weapon : st.item);
            // The dark items share one rarity and one aspect, whatever their kind; the potions are
            // not held to these figures.
            if (st.give == Dark) {
                EXPECT_EQ(r.Rare, 4);
                EXPECT_EQ(r.Aspect, 7);
            }
            w.quest->AddQuest();
            EXPECT_EQ(w.quest->GetQuestInfo(), st.info);
            // The 3 appears only in the lines of quests without a boss goal.
            EXPECT_EQ(w.quest->GetQuestText(3), st.inside);
        }
    }
}
