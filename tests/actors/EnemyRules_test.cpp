#include <gtest/gtest.h>

#include <utility>

#include "ActorWorld.h"
#include "world/EnemyDatas.h"

TEST(EnemyRules, LevelFollowsTheHeroCappedByTheStage) {
    struct Case {
        int stage, hero, level;
    };
    for (const Case& c : {Case{0, 10, 1}, Case{3, 10, 7}, Case{3, 4, 4}}) {
        ActorWorld w;
        GlobalVars::CurrentStage = c.stage;
        w.hero->stats.Level = c.hero;
        EnemyManager* e = w.Enemy("Zombie", {});
        EXPECT_EQ(e->rank.Level, c.level) << c.stage << "/" << c.hero;
        EXPECT_FLOAT_EQ(e->vitals.MaxLife, 100.f * static_cast<float>(c.level));
    }
}

TEST(EnemyRules, LaterCyclesTripleTheEnemies) {
    ActorWorld w;
    GlobalVars::CurrentStage = 20;
    w.hero->stats.Level = 2;
    EnemyManager* e = w.Enemy("Zombie", {});
    EXPECT_FLOAT_EQ(e->vitals.MaxLife, 600);
    EXPECT_FLOAT_EQ(e->rank.EnemyStrengh, 18);
    EXPECT_FLOAT_EQ(e->traits.DmgMin, 2 * 0.5f * 2 * 3);
}

TEST(EnemyRules, ImmunitiesAndMisses) {
    ActorWorld w;
    EnemyManager* daemon = w.Enemy("Daemon", {1, 1, 0});
    // A fire ball does nothing to a fire-immune daemon and counts as a miss.
    EXPECT_FALSE(daemon->Touched(0, DamageKind::Fire, 30, 0, 0, 0));
    EXPECT_FLOAT_EQ(daemon->vitals.Life, daemon->vitals.MaxLife);
    // A blow with a fire bonus still does its physical part.
    EXPECT_TRUE(daemon->Touched(5, DamageKind::Fire, 30, 0, 0, 0));
    EXPECT_FLOAT_EQ(daemon->vitals.Life, daemon->vitals.MaxLife - 5);
    // A ghost always takes a charge.
    EnemyManager* ghost = w.Enemy("Ghost", {1, 1, 0});
    for (int k = 0; k < 20; ++k) EXPECT_TRUE(ghost->Touched(1, DamageKind::Shock, 0, 0, 0, 0));
    EXPECT_FLOAT_EQ(ghost->vitals.Life, ghost->vitals.MaxLife - 20);
}

TEST(EnemyRules, LightningLockSkipsTheNextBolts) {
    ActorWorld w;
    EnemyManager* e = w.Enemy("Zombie", {1, 1, 0});
    EXPECT_TRUE(e->Touched(0, DamageKind::Lightning, 0, 0, 10, 0));
    EXPECT_TRUE(e->Touched(0, DamageKind::Lightning, 0, 0, 10, 0));
    EXPECT_FLOAT_EQ(e->vitals.Life, e->vitals.MaxLife - 10);
}

TEST(EnemyRules, WatchdogReleasesAStuckAttack) {
    ActorWorld w;
    // Out of reach once released, so it walks instead of striking again.
    EnemyManager* e = w.Enemy("Zombie", {1.0f, -0.5f, 0});
    e->Start();
    e->frame.Attack = true;
    for (int k = 0; k < 60; ++k) e->Update();
    EXPECT_TRUE(e->frame.Attack);
    e->Update();
    EXPECT_FALSE(e->frame.Attack);
    EXPECT_EQ(e->frame.StateCheck, 0);
}

TEST(EnemyRules, GoatmanBowBacksAwayAndLosesTheHero) {
    ActorWorld w;
    EnemyManager* g = w.Enemy("GoatmanBow", {0.3f, -0.2f, 0});
    g->Start();
    g->frame.CurrentDest = g->gameObject->Position();
    w.hero->Cible = g;
    const float before = g->gameObject->Position().Length();
    g->Update();
    EXPECT_GT(g->gameObject->Position().Length(), before);
    EXPECT_EQ(w.hero->Cible.get(), nullptr);
    // It keeps heading for the point two units further out.
    const Vec3 dest = g->frame.CurrentDest;
    EXPECT_NEAR(dest.Length(), before + 2, 1e-3);
    g->Update();
    EXPECT_EQ(g->frame.CurrentDest, dest);
}

TEST(EnemyRules, BossActsAtEachThresholdInTurn) {
    ActorWorld w;
    EnemyManager* boss = w.Enemy("Diable", {1.2f, 0.4f, 0}, true);
    ASSERT_EQ(boss->rank.Boss, 2);
    boss->traits.DistDetect = 4;
    boss->Start();
    // One blow takes it below a quarter: it acts at each of its next three decisions.
    boss->vitals.Life = boss->vitals.MaxLife * 0.2f;
    for (int k = 1; k <= 3; ++k) {
        boss->Update();
        EXPECT_EQ(boss->frame.BossAction, k);
        EXPECT_EQ(boss->frame.Decompte, -1 - k);
    }
    boss->Update();
    EXPECT_EQ(boss->frame.BossAction, 3);
    EXPECT_EQ(boss->frame.Decompte, -4);
}

TEST(EnemyRules, ChampionsAndSpecials) {
    ActorWorld w;
    GlobalVars::CurrentStage = 5;
    w.hero->stats.Level = 3;
    for (int k = 0; k < 30; ++k) {
        EnemyManager* c = w.Enemy("Zombie", {}, true);
        EXPECT_EQ(c->rank.Boss, 1);
        EXPECT_FLOAT_EQ(c->rank.Scale, 1.3f);
        const float base = 100 * 3 * 8;
        EXPECT_FLOAT_EQ(c->vitals.MaxLife, c->powers.AuraType == 2 ? base * 2 : base) << c->powers.AuraType;
        EXPECT_FALSE(c->powers.AuraName.empty());
    }
}

TEST(EnemyRules, SavedAndLoadedAsItWas) {
    ActorWorld w;
    GlobalVars::CurrentStage = 6;
    w.hero->stats.Level = 5;
    EnemyManager* a = w.Enemy("Zombie", {1.5f, -0.5f, 0}, true);
    a->SetPath("Enemies/Dungeon/Zombie");
    a->vitals.Life = 3;
    const EnemyDatas d = a->Save();
    EnemyManager* b = w.Enemy("Zombie", {});
    b->Load(d);
    EXPECT_EQ(b->Path, "Enemies/Dungeon/Zombie");
    EXPECT_EQ(b->gameObject->localPosition, (Vec3{1.5f, -0.5f, 0}));
    EXPECT_EQ(b->rank.Level, 5);
    EXPECT_EQ(b->rank.Boss, 1);
    EXPECT_FLOAT_EQ(b->rank.Scale, 1.3f);
    EXPECT_EQ(b->powers.Special, a->powers.Special);
    EXPECT_FLOAT_EQ(b->vitals.MaxLife, a->vitals.MaxLife);
    EXPECT_FLOAT_EQ(b->vitals.Life, b->vitals.MaxLife);  // a living enemy comes back whole
    EXPECT_TRUE(b->effects.Aura);
    // Old aura names, and the bosses' own auras whatever was stored.
    EnemyDatas old = d;
    old.AuraName = "Aura3";
    EnemyManager* c = w.Enemy("Zombie", {});
    c->Load(old);
    EXPECT_EQ(c->powers.AuraName, "YellowCircle");
    old.AuraName = "Aura2";
    EnemyManager* king = w.Enemy("SkeletKing", {});
    king->Load(old);
    EXPECT_EQ(king->powers.AuraName, "RedStar");
    // The dead stay dead.
    old.Dead = true;
    EnemyManager* corpse = w.Enemy("Zombie", {});
    corpse->Load(old);
    EXPECT_TRUE(corpse->IsDead());
    EXPECT_EQ(corpse->Kind(), SpriteKind::Enemy);
}

// The stage file keeps a champion's special by name only; read back, the champion gives the damage
// the drawn one gave.
TEST(EnemyRules, AChampionReadFromAFileGivesItsDamageAgain) {
    struct Case {
        const char* special;
        DamageKind magic;
    };
    const Case cases[] = {{"Fire damage", DamageKind::Fire},
                          {"Ice damage", DamageKind::Ice},
                          {"Poison damage", DamageKind::Poison},
                          {"Brutal", DamageKind::Plain}};
    for (const Case& c : cases) {
        ActorWorld w;
        EnemyDatas d;
        d.Path = "Enemies/Dungeon/Zombie";
        d.Boss = 1;
        d.Special = c.special;
        d.MaxLife = 50;
        EnemyManager* e = w.Enemy("Zombie", {});
        e->Load(d);
        EXPECT_EQ(e->traits.MagicType, c.magic) << c.special;
    }
}

// The description the file keeps in English is shown in the player's language, a boss's two parts
// each translated; a text the game does not know is shown as it is.
TEST(EnemyRules, TheDescriptionIsShownInThePlayersLanguage) {
    ActorWorld w;
    GlobalVars::Language = "fr";
    EnemyManager* e = w.Enemy("Zombie", {});
    const std::pair<const char*, const char*> cases[] = {
        {"Ice ring", "Anneau de glace"},
        {"Life leech - Fire immunity", "Vol de vie - Immunité au feu"},
        {"Sleepy", "Sleepy"},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases) {
        e->powers.SpecialDesc = stored;
        EXPECT_EQ(e->GetDesc(), shown) << stored;
    }
}
