// The necromancer's skeletons and golem under enemy blows: no defence, dodge or resistance stands
// between a blow and their life.
#include <gtest/gtest.h>

#include "ActorWorld.h"
#include "actors/SkeletManager.h"

namespace {
SkeletManager* Minion(ActorWorld& w, const char* name, float life) {
    auto* m = w.world.Create(name)->AddComponent<SkeletManager>();
    w.stage->Enlist(m->gameObject);
    m->MaxLife = m->Life = life;
    return m;
}
}  // namespace

TEST(Minions, EveryKindOfBlowTakesItsFullDamageFromSkeletonAndGolem) {
    for (const char* name : {"Skelet", "Golem"})
        for (DamageKind kind :
             {DamageKind::Plain, DamageKind::Fire, DamageKind::Ice, DamageKind::Shock, DamageKind::Poison}) {
            ActorWorld w(HeroClass::Necro);
            w.hero->progress.Spells[0] = w.hero->progress.Spells[4] = 3;
            EnemyManager* attacker = w.Enemy("Zombie", {2, 0, 0});
            attacker->rank.Level = 3;
            SkeletManager* m = Minion(w, name, 300);
            // Frozen or not, an icy blow hurts as much as the others.
            EXPECT_TRUE(m->Touched(40, attacker, kind)) << name << " " << static_cast<int>(kind);
            EXPECT_FLOAT_EQ(m->Life, 260) << name << " " << static_cast<int>(kind);
            EXPECT_FALSE(m->Dead) << name << " " << static_cast<int>(kind);
        }
}

TEST(Minions, AnEnemyStrikeOnASkeletonTakesItsLifeDownAndALastOneKillsIt) {
    ActorWorld w(HeroClass::Necro);
    w.hero->progress.Spells[0] = 2;
    SkeletManager* skelet = Minion(w, "Skelet", 25);
    EnemyManager* e = w.Enemy("Zombie", {0.2f, 0, 0});
    e->traits.MagicType = DamageKind::Plain;
    e->traits.DmgMin = e->traits.DmgMax = 10;
    e->rank.EnemyStrengh = 0;
    e->SetCible(skelet);
    e->Strike();
    EXPECT_FLOAT_EQ(skelet->Life, 15);
    e->Strike();
    EXPECT_FLOAT_EQ(skelet->Life, 5);
    e->Strike();
    EXPECT_FLOAT_EQ(skelet->Life, 0);
    EXPECT_TRUE(skelet->Dead);
    // A dead minion takes no more blows.
    EXPECT_FALSE(skelet->Touched(10, e, DamageKind::Plain));
}
