#include <gtest/gtest.h>

#include "ActorWorld.h"

namespace {
// A hero who cannot dodge, with plenty of life so every hit shows in full.
void Prepare(ActorWorld& w, int level) {
    w.hero->stats.Level = level;
    w.hero->stats.Dexterity = 0;
    w.hero->stats.Strength = 0;
    w.hero->vitals.MaxLife = w.hero->vitals.Life = 100000;
}
float Taken(ActorWorld& w, float degats, int attackerLevel, DamageKind kind = DamageKind::Plain) {
    GlobalVars::CurrentStage = attackerLevel;  // no attacker: the stage level counts
    const float before = w.hero->vitals.Life;
    w.hero->Touched(degats, nullptr, kind);
    return before - w.hero->vitals.Life;
}
}  // namespace

TEST(HeroDamage, DefenceReduction) {
    struct Case {
        int hero, attacker, strength;
        float expectShare;
    };
    const Case cases[] = {
        {11, 1, 0, 0.1f},   // ten levels above: 90 % off whatever the defence
        {1, 12, 50, 1.f},   // an attacker eleven levels above ignores the defence
        {5, 5, 0, 0.8f},    // no defence at all: 20 % off
        {8, 8, 360, 0.7f},  // level 8: divisor 360; defence 72 (strength / 5) takes 0.5 * 72 / 360 + 0.2 off
    };
    for (const Case& c : cases) {
        ActorWorld w;
        Prepare(w, c.hero);
        w.hero->stats.Strength = c.strength;
        EXPECT_NEAR(Taken(w, 100, c.attacker), 100 * c.expectShare, 1e-3) << c.hero << " vs " << c.attacker;
    }
}

TEST(HeroDamage, ResistanceCountsInWholeHundreds) {
    for (auto [resist, share] : {std::pair{0, 1.f}, {50, 1.f}, {99, 1.f}, {100, 0.f}, {150, 0.f}}) {
        ActorWorld w;
        Prepare(w, 1);
        w.hero->afflictions.Ice = 1;  // already frozen: no new freeze draw
        GameObject* o = w.world.Create("Boots", w.inventory->gameObject);
        auto* boots = o->AddComponent<Boots>();
        boots->DefIce = resist;
        w.inventory->equipped.Foots = boots;
        EXPECT_NEAR(Taken(w, 100, 12, DamageKind::Ice), 100 * share, 1e-3) << resist;
    }
}

TEST(HeroDamage, ManaShieldPaysAQuarterWhenItCan) {
    ActorWorld w;
    Prepare(w, 1);
    w.hero->modes.AuraType = 3;
    w.hero->vitals.Mana = 100;
    EXPECT_NEAR(Taken(w, 40, 12), 30, 1e-4);
    EXPECT_NEAR(w.hero->vitals.Mana, 90, 1e-4);
    w.hero->vitals.Mana = 9;
    EXPECT_NEAR(Taken(w, 40, 12), 40, 1e-4);
    EXPECT_NEAR(w.hero->vitals.Mana, 9, 1e-4);
}

TEST(HeroDamage, DodgeIsCappedAtThreeQuarters) {
    ActorWorld w;
    Prepare(w, 1);
    w.hero->stats.Dexterity = 400;
    int landed = 0;
    const int hits = 4000;
    for (int k = 0; k < hits; ++k) {
        if (Taken(w, 10, 12) > 0) ++landed;
        w.hero->effects.Effect3 = nullptr;
    }
    EXPECT_NEAR(static_cast<float>(landed) / hits, 0.25f, 0.03f);
}

TEST(HeroDamage, DeathAtZeroLife) {
    ActorWorld w;
    Prepare(w, 1);
    w.hero->vitals.Life = 10;
    Taken(w, 1000, 12);
    EXPECT_TRUE(w.hero->Dead);
    EXPECT_EQ(w.hero->vitals.Life, 0);
    EXPECT_EQ(GlobalVars::Dead, 1);
    EXPECT_TRUE(w.hero->InPortal);
    // A dead hero takes no more hits.
    w.hero->vitals.Life = 5;
    Taken(w, 1000, 12);
    EXPECT_EQ(w.hero->vitals.Life, 5);
}

TEST(HeroDamage, FreezeCountsLevelsAndIceResistance) {
    ActorWorld w;
    Prepare(w, 3);
    w.hero->Freeze(10, 7);
    EXPECT_EQ(w.hero->afflictions.Ice, 4 + 24);
    const float life = w.hero->vitals.Life;
    w.hero->Freeze(10, 20);  // already frozen: hurt, the count stays
    EXPECT_EQ(w.hero->afflictions.Ice, 28);
    EXPECT_FLOAT_EQ(w.hero->vitals.Life, life - 10);
}

TEST(HeroDamage, Potions) {
    ActorWorld w;
    w.hero->vitals.MaxLife = 300;
    w.hero->vitals.Life = 200;
    w.hero->DrinkLife();
    EXPECT_FLOAT_EQ(w.hero->vitals.Life, 275);
    w.hero->DrinkLife();
    EXPECT_FLOAT_EQ(w.hero->vitals.Life, 300);  // clamped to the maximum
    EXPECT_EQ(w.hero->purse.PotionLife, 0);
    w.hero->purse.PotionMana = 1;
    w.hero->vitals.Mana = w.hero->vitals.MaxMana;
    w.hero->DrinkMana();  // never drunk at full mana
    EXPECT_EQ(w.hero->purse.PotionMana, 1);
}

TEST(HeroDamage, BlowDamageAndLeech) {
    ActorWorld w;
    w.hero->stats.Strength = 30;
    w.Weapon(ItemKind::Sword, 4, 4);
    EXPECT_FLOAT_EQ(w.hero->CalculDegats(), 4 + 2);
    EXPECT_FLOAT_EQ(w.hero->GetDegatsMin(), 6);
    // Charge (special 7) at skill 1 level 0: +75 % on the physical part.
    EnemyManager* e = w.Enemy("Zombie", {0.2f, 0, 0});
    e->vitals.MaxLife = e->vitals.Life = 1000;
    w.hero->progress.Spells = {1, 0, 0, 0, 0, 0, 0, 0};
    w.hero->Strike(7, e);
    EXPECT_FLOAT_EQ(e->vitals.Life, 1000 - 6 * 1.75f);
    // Life leech with the leech aura (8 + 2 * s7 percent of the blow).
    w.hero->modes.AuraType = 5;
    w.hero->vitals.MaxLife = 500;
    w.hero->vitals.Life = 100;
    w.hero->Strike(0, e);
    EXPECT_FLOAT_EQ(w.hero->vitals.Life, 100 + 6 * 0.08f);
}
