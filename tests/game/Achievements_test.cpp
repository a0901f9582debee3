// The eight achievements, each reached through the game's own trigger (a kill, a level-up, a pick-up,
// a gain, a purchase) in the game scene, and each missed by one step: the stored flag and the badge
// shown tell whether the trigger and its id reached the right achievement.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "items/Dropped.h"
#include "items/ItemFactory.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "support/TestPlatform.h"
#include "ui/PanelManager.h"

namespace {
// The flags in badge order: Achiev8 is shown as badge 0.
std::array<bool, 8> Flags() {
    return {GlobalVars::Achiev8, GlobalVars::Achiev1, GlobalVars::Achiev2, GlobalVars::Achiev3,
            GlobalVars::Achiev4, GlobalVars::Achiev5, GlobalVars::Achiev6, GlobalVars::Achiev7};
}

// Sets up a boss stage and calls Dying on the spot, so no fight has to be played. The three boss
// cases differ only in the object name passed here, so the name alone must tell the queen and the
// daemon lord from a boss that earns nothing.
void KillBoss(StageManager& s, const char* name) {
    s.board->SetBoss(true);
    GameObject* o = World::Current().Create(name, s.board->GetBoardHolder());
    auto* e = o->AddComponent<EnemyManager>();
    s.actors->Enlist(o);
    e->Init(false);
    // Set after Init, so whatever rank Init gives the enemy does not count.
    e->rank.Boss = 2;
    e->Dying();
}

// An ordinary kill: neither the board's boss flag nor a boss rank is set, so the kill counter the
// case has preset decides the outcome.
void KillOne(StageManager& s) {
    GameObject* o = World::Current().Create("Skelet", s.board->GetBoardHolder());
    auto* e = o->AddComponent<EnemyManager>();
    s.actors->Enlist(o);
    e->Init(false);
    e->Dying();
}

// The hero reaches an item lying where he stands and takes it.
void PickUpOne(TestPlatform& p) {
    GameObject* o = World::Current().Create("Boots");
    Dropped* item = AddItem(o, ItemClass::Boots);
    item->Init(1, 1, 1, ItemKind::Boots);
    item->SetFloor(true);
    PlayerManager& hero = *StageManager::Running()->Hero();
    // Item and hero share one position and the item is already his target, so a single frame is
    // enough for the pick-up.
    o->SetPosition(hero.gameObject->Position());
    hero.Cible = item;
    const int before = GlobalVars::Objects;
    p.RunFrames(1);
    // Without this check the 99th-item case could pass because nothing was picked up. A failed
    // ASSERT leaves only this helper; the calling case still goes on to its own checks.
    ASSERT_EQ(GlobalVars::Objects, before + 1) << "not picked up";
}

// One kill of his own level takes the hero from `level` to the next.
void GainLevel(int level) {
    PlayerManager& hero = *StageManager::Running()->Hero();
    hero.stats.Level = level;
    // One point short of the next level, so the experience of one kill tips him over: 9 becomes
    // 10.
    hero.progress.Experience = hero.progress.NextLevel - 1;
    hero.AddExp(level, false);
    // Demands exactly one level, since a kill worth two levels or none would test another
    // threshold than the case names.
    ASSERT_EQ(hero.stats.Level, level + 1);
}

// Buys the blacksmith's first article of that rarity.
void BuyOfRarity(int rare) {
    Shop& shop = *PanelManager::FindAs<Shop>(PanelRole::Shop);
    shop.Open(SpriteKind::Blacksmith);
    // Plenty for an article, yet below the 999999 that the gold achievement asks for.
    StageManager::Running()->Hero()->purse.Gold = 500000;
    auto& stock = shop.Stock();
    // Empty slots are passed over, and Buy takes the slot index, not the article.
    for (size_t n = 0; n < stock.size(); ++n)
        if (stock[n] && stock[n]->Rare == rare) {
            shop.Buy(static_cast<int>(n));
            // A sold article leaves its slot empty, and stock is a reference to the shop's own
            // list, so the sale shows here.
            ASSERT_FALSE(stock[n]) << "the article of rarity " << rare << " was not bought";
            return;
        }
    FAIL() << "no article of rarity " << rare << " in stock";
}

class Achievements : public testing::Test {
protected:
    void SetUp() override {
        // The flags and counters are static and would otherwise carry over from one test to the
        // next.
        GlobalVars::Reset();
        StageManager::HasDebugStart = false;
    }
    void TearDown() override { GlobalVars::Reset(); }
};
}  // namespace

// Each row of the table gets a fresh scene, presets its counter one step before or two steps
// before the goal, and fires the trigger once. All eight flags are then compared, so an unlock
// that lands on the wrong achievement fails as surely as a missing one.
TEST_F(Achievements, EachIsUnlockedByItsTriggerAndNotOneStepShort) {
    struct Case {
        const char* what;
        // An index into the array that Flags returns, from 0 to 7.
        int badge;         // -1: none
        bool experienced;  // level 10's badge shown already
        std::function<void(StageManager&, TestPlatform&)> act;
    };
    const Case cases[] = {
        {"the beetle queen dies on a boss stage", 1, false,
         [](StageManager& s, TestPlatform&) { KillBoss(s, "BeetleQueen"); }},
        {"another boss dies on a boss stage", -1, false,
         [](StageManager& s, TestPlatform&) { KillBoss(s, "SkeletKing"); }},
        {"the daemon lord dies on a boss stage", 2, false,
         [](StageManager& s, TestPlatform&) { KillBoss(s, "Diable"); }},
        {"the 1000th kill of all slots", 3, false,
         [](StageManager& s, TestPlatform&) {
             GlobalVars::TotalKilled = 999;
             KillOne(s);
         }},
        {"the 999th kill", -1, false,
         [](StageManager& s, TestPlatform&) {
             GlobalVars::TotalKilled = 998;
             KillOne(s);
         }},
        {"level 10 reached", 4, false, [](StageManager&, TestPlatform&) { GainLevel(9); }},
        {"level 9 reached", -1, false, [](StageManager&, TestPlatform&) { GainLevel(8); }},
        // Level 10 was announced long before: only the badge of 30 shows.
        {"level 30 reached", 5, true, [](StageManager&, TestPlatform&) { GainLevel(29); }},
        {"level 29 reached", -1, true, [](StageManager&, TestPlatform&) { GainLevel(28); }},
        {"the 100th item picked up", 6, false,
         [](StageManager&, TestPlatform& p) {
             GlobalVars::TotalObjects = 99;
             PickUpOne(p);
         }},
        {"the 99th item picked up", -1, false,
         [](StageManager&, TestPlatform& p) {
             GlobalVars::TotalObjects = 98;
             PickUpOne(p);
         }},
        {"999999 gold", 7, false,
         [](StageManager& s, TestPlatform&) {
             s.Hero()->purse.Gold = 999998;
             s.Hero()->AddGold(1);
         }},
        {"999998 gold", -1, false,
         [](StageManager& s, TestPlatform&) {
             s.Hero()->purse.Gold = 999997;
             s.Hero()->AddGold(1);
         }},
        {"a hero's item bought", 0, false, [](StageManager&, TestPlatform&) { BuyOfRarity(3); }},
        {"a magical item bought", -1, false, [](StageManager&, TestPlatform&) { BuyOfRarity(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so each row must clear what the row before it
        // unlocked.
        GlobalVars::Reset();
        TestPlatform p(5);
        p->StartScene("Game");
        p.RunFrames(1);
        ASSERT_NE(StageManager::Running(), nullptr);
        StageManager& s = *StageManager::Running();
        ASSERT_NE(s.Hero(), nullptr);
        ASSERT_NE(PanelManager::FindAs<Shop>(PanelRole::Shop), nullptr);
        const auto badges = Resources::LoadAllSprites("Game/Achievements");
        // Badge 7 uses sprite 8, so nine sprites are the least that keep the lookup below in
        // range.
        ASSERT_GE(badges.size(), 9u);
        GlobalVars::Achiev4 = c.experienced;
        // Taken after Achiev4 is preset, so for an experienced hero that flag belongs to the
        // expected state and is not mistaken for a new unlock.
        const std::array<bool, 8> before = Flags();
        c.act(s, p);
        std::array<bool, 8> expected = before;
        if (c.badge >= 0) expected[static_cast<size_t>(c.badge)] = true;
        EXPECT_EQ(Flags(), expected);
        if (c.badge < 0) {
            EXPECT_FALSE(s.Achiev) << "a badge shown";
            continue;
        }
        ASSERT_TRUE(s.Achiev) << "no badge shown";
        // Sprite 0 belongs to no badge, so the index is shifted by one: badge 0 is sprite 1 and
        // badge 5 is sprite 6.
        EXPECT_EQ(s.Achiev->GetComponent<SpriteRenderer>()->sprite, badges[static_cast<size_t>(c.badge) + 1]);
    }
}
