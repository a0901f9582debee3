// The hero's spells without a stage: what arming each one pays, what healing and the ice ring do
// when cast, and how many skeletons the necromancer may raise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/EnemyManager.h"
#include "actors/Lightning.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/Spell.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "support/QuietDirector.h"
#include "support/TestPlatform.h"
#include "world/Board.h"

namespace {
// The hero with the game's templates (the minions are made from them) and the stage's lists and
// board, enough for the spells that look for enemies around him.
struct SpellWorld {
    // The members are built in this order and destroyed in reverse, so the actors go before the
    // board, the director and the sounds they were given, and the platform goes last. Keep the
    // order when adding a member.
    TestPlatform platform;
    QuietDirector director;
    GameSounds sounds;
    PlayerManager* hero = nullptr;
    std::unique_ptr<Board> board;
    std::unique_ptr<StageActors> actors;

    // GlobalVars is reset first and then given the class, both before Init, so the hero is set up
    // with no values left from an earlier case. The board comes before the actors because they are
    // built on it, and the hero joins them last.
    explicit SpellWorld(HeroClass classe) {
        GlobalVars::Reset();
        GlobalVars::Classe = classe;
        World& w = World::Current();
        Inventory* bag = w.Create("Inventory")->AddComponent<Inventory>();
        hero = w.Create("Hero")->AddComponent<PlayerManager>();
        hero->SetBag(bag);
        hero->Classe = classe;
        hero->Init();
        board = std::make_unique<Board>(w.Create("Stage"));
        board->boardHolder = w.Create("Board");
        actors = std::make_unique<StageActors>(*board, director, sounds);
        actors->SetHero(hero);
    }
    ~SpellWorld() { GlobalVars::Reset(); }
    // Puts an enemy at a given point and lists it among those a spell can find. Init runs before
    // the level and the life are written, so the numbers the test asks for are the ones that
    // stand.
    EnemyManager* Near(const char* name, Vec3 at, int level, float life) {
        GameObject* o = World::Current().Create(name);
        o->localPosition = at;
        auto* e = o->AddComponent<EnemyManager>();
        actors->Enlist(o);
        e->Init(false);
        e->rank.Level = level;
        e->vitals.MaxLife = e->vitals.Life = life;
        actors->EnemyList.emplace_back(e);
        return e;
    }
};
}  // namespace

// Activate takes the mana and arms the spell in one step, and Cast is not called here. Every case
// starts with 100 mana, above the dearest cost of 42, so the difference is exactly what was paid.
TEST(Spells, ArmingPaysTheSkillsManaOnce) {
    struct Case {
        HeroClass classe;
        int skill, level;
        float paid;
        Spell armed;  // None for a summons
    };
    // The costs that fall with the level have a floor: the mana ball at level 9 would come to 6 -
    // 4.5 = 1.5 and is held at 3, and healing at level 15 would come to 24 - 15 = 9 and is held at
    // 12.
    const Case cases[] = {
        {HeroClass::Warrior, 2, 3, 4.5f, Spell::ManaBall},  // 6 - 0.5 x 3
        {HeroClass::Warrior, 2, 9, 3, Spell::ManaBall},     // held at 3
        {HeroClass::Warrior, 5, 2, 12, Spell::Jump},
        {HeroClass::Wizard, 4, 3, 42, Spell::Lightning},  // 6 x 3 + 24
        {HeroClass::Wizard, 5, 4, 4, Spell::IceRing},     // 6 - 0.5 x 4
        {HeroClass::Wizard, 6, 5, 19, Spell::Healing},    // 24 - 5
        {HeroClass::Wizard, 6, 15, 12, Spell::Healing},   // held at 12
        {HeroClass::Necro, 5, 2, 5, Spell::IceRing},
        {HeroClass::Necro, 0, 2, 36, Spell::None},  // a skeleton: 6 x 2 + 24
        {HeroClass::Necro, 4, 1, 30, Spell::None},  // the golem: 6 x 1 + 24
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(HeroClassName(c.classe)) + " skill " + std::to_string(c.skill) + " level " +
                     std::to_string(c.level));
        SpellWorld w(c.classe);
        w.hero->progress.Spells[static_cast<size_t>(c.skill)] = c.level;
        w.hero->vitals.Mana = 100;
        w.hero->Activate(c.skill);
        EXPECT_FLOAT_EQ(w.hero->vitals.Mana, 100 - c.paid);
        EXPECT_EQ(w.hero->modes.CurrentSpell, c.armed);
        // Summons leave CurrentSpell at None, so there is no armed state for a second Activate to
        // find.
        if (c.armed != Spell::None) {
            w.hero->Activate(c.skill);  // armed already: nothing more to pay
            EXPECT_FLOAT_EQ(w.hero->vitals.Mana, 100 - c.paid);
        }
        // One short of the cost, nothing happens.
        SpellWorld poor(c.classe);
        // This second world resets GlobalVars while w is still alive, which is why the checks on w
        // are finished before it is made.
        poor.hero->progress.Spells[static_cast<size_t>(c.skill)] = c.level;
        // The gap is only half a point: the level 3 mana ball is tried with 4 mana against a cost
        // of 4.5, so a cost cut down to a whole number would wrongly let it through.
        poor.hero->vitals.Mana = c.paid - 0.5f;
        poor.hero->Activate(c.skill);
        EXPECT_FLOAT_EQ(poor.hero->vitals.Mana, c.paid - 0.5f);
        EXPECT_EQ(poor.hero->modes.CurrentSpell, Spell::None);
    }
}

// The healed share is taken from the maximum life, not from what is missing: at level 4 it is 20 +
// 20 = 40 % of 400, so 100 becomes 260. At level 16 the share reaches 100 % and the sum of 500 is
// cut to 400.
TEST(Spells, HealingGivesBackItsShareOfTheMaximumLife) {
    const struct {
        int level;
        float life;
    } cases[] = {
        {4, 100 + 0.4f * 400}, {7, 100 + 0.55f * 400}, {16, 400}, {20, 400}};  // 5 s + 20 %, at most all
    for (const auto& c : cases) {
        SpellWorld w(HeroClass::Wizard);
        w.hero->progress.Spells[6] = c.level;
        w.hero->vitals.MaxLife = 400;
        w.hero->vitals.Life = 100;
        // Setting the spell by hand skips Activate and its price, so the test sees the effect of
        // Cast alone.
        w.hero->modes.CurrentSpell = Spell::Healing;
        w.hero->Cast();
        EXPECT_FLOAT_EQ(w.hero->vitals.Life, c.life) << "level " << c.level;
    }
}

// The ring hurts every living enemy within 0.85 by an eighth of the intelligence plus the skill's
// level, and up to 3 more, and freezes it for a time that grows with the levels it is below the hero.
TEST(Spells, TheIceRingHurtsAndFreezesWhatStandsNear) {
    // The extra damage is random, so several seeds are tried and the result is held to a range
    // instead of one value.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SpellWorld w(HeroClass::Wizard);
        Random::Seed(seed);
        w.hero->stats.Intelligence = 47;  // an eighth: 5
        w.hero->stats.Level = 9;
        w.hero->progress.Spells[5] = 3;
        // This one stands about 0.58 away and the next 0.2, both inside the ring, while the last
        // at 0.9 is just beyond 0.85 and must keep its full life and stay unfrozen.
        EnemyManager* near = w.Near("Zombie", {0.5f, 0.3f, 0}, 5, 100);
        EnemyManager* above = w.Near("Zombie", {0.2f, 0, 0}, 12, 100);
        EnemyManager* far = w.Near("Zombie", {0.9f, 0, 0}, 5, 100);
        w.hero->modes.CurrentSpell = Spell::IceRing;
        w.hero->Cast();
        for (EnemyManager* e : {near, above}) {
            // The base damage is 5 + 3 = 8 and the roll adds 0 to 3, so between 89 and 92 life is
            // left.
            EXPECT_GE(e->vitals.Life, 100 - 11) << "seed " << seed;
            EXPECT_LE(e->vitals.Life, 100 - 8) << "seed " << seed;
        }
        // Four levels below the hero gives 4 x 6 + 48 = 72. The level 12 enemy is above him, where
        // the difference would be -3, and it is counted as 1, giving 54.
        EXPECT_EQ(near->afflictions.Ice, (9 - 5) * 6 + 48);
        EXPECT_EQ(above->afflictions.Ice, 1 * 6 + 48) << "at least one level's worth";
        EXPECT_FLOAT_EQ(far->vitals.Life, 100);
        EXPECT_EQ(far->afflictions.Ice, 0);
    }
}

// The limit is the smaller of the level plus one and six: level 2 allows 3, while level 8 would
// allow 9 and is held at 6.
TEST(Spells, TheNecromancerRaisesOneSkeletonMoreThanHisSecondSkillsLevelUpToSix) {
    const struct { int level, skeletons; } cases[] = {{0, 1}, {2, 3}, {5, 6}, {8, 6}};
    for (const auto& c : cases) {
        SpellWorld w(HeroClass::Necro);
        w.hero->progress.Spells[0] = 1;
        w.hero->progress.Spells[2] = c.level;
        w.hero->stats.Intelligence = 200;
        // Ten tries go past the highest limit, and the mana is refilled before each, so only the
        // limit can refuse a summons. The tenth is therefore refused in every case, and the mana
        // left after it shows that it was free.
        for (int k = 0; k < 10; ++k) {
            w.hero->vitals.Mana = 100;
            w.hero->Activate(0);
        }
        ASSERT_EQ(static_cast<int>(w.hero->minions.SkeletList.size()), c.skeletons) << "level " << c.level;
        EXPECT_FLOAT_EQ(w.hero->vitals.Mana, 100) << "the refused summons costs nothing";
    }
}

// The bolts are looked up on the board holder and measured from the hero, each 0.2 away from him;
// the one at 45 degrees starts at about (0.14, 0.14).
TEST(Spells, LightningSendsEightBoltsOneEveryFortyFiveDegrees) {
    SpellWorld w(HeroClass::Wizard);
    w.hero->progress.Spells[4] = 2;
    w.hero->modes.CurrentSpell = Spell::Lightning;
    w.hero->Cast();
    std::vector<Vec3> starts;
    for (const GameObject* o : w.board->boardHolder->Children())
        if (o->GetComponent<Lightning>()) starts.push_back(o->Position() - w.hero->gameObject->Position());
    ASSERT_EQ(starts.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4;
        const Vec3 want{0.2f * std::cos(a), 0.2f * std::sin(a), 0};
        // The order of the children does not matter. Neighbouring starts are about 0.15 apart, far
        // more than the tolerance, so eight bolts matching eight angles means exactly one at each.
        const bool found = std::any_of(starts.begin(), starts.end(),
                                       [&](const Vec3& s) { return (s - want).Length() < 1e-3f; });
        EXPECT_TRUE(found) << "no bolt at " << i * 45 << " degrees";
    }
}
