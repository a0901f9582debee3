// The necromancer's skeletons and golem over a real run: they come along to the next stage, fight
// the enemies near him, give him life with the life-leech aura, die and are summoned again; and
// they keep to him (leash, wandering).
#include <gtest/gtest.h>

#include "SkillRun.h"

namespace {
std::vector<SkeletManager*> Minions(PlayerManager& h) {
    std::vector<SkeletManager*> all;
    for (auto& s : h.GetSkeletList())
        if (s) all.push_back(s.get());
    if (h.GetGolem()) all.push_back(h.GetGolem());
    return all;
}
}  // namespace

TEST(Minions, FollowToTheNextStageFightLeechDieAndComeBack) {
    SkillRun r("Necro", 12);
    r.RaiseOnPage({2, 0, 1, 0, 1, 0, 0, 1});
    PlayerManager& h = r.Hero();
    r.ClearEnemies();
    h.Activate(0);
    h.Activate(0);
    h.Activate(4);
    r.Frames(2);
    ASSERT_EQ(Minions(h).size(), 3u);

    // The next stage: the board is rebuilt, the minions are kept and put beside the hero.
    const int stage = GlobalVars::CurrentStage;
    r.Director().StartStage(stage + 1);
    r.Frames(3);
    ASSERT_EQ(GlobalVars::CurrentStage, stage + 1);
    auto kept = Minions(h);
    ASSERT_EQ(kept.size(), 3u);
    for (SkeletManager* m : kept) {
        EXPECT_EQ(m->gameObject->Parent(), r.Stage().boardHolder);
        EXPECT_LT(m->Position().Length(), 1.6f);
    }

    // They fight an enemy near the hero, and with the life-leech aura their blows heal him.
    EnemyManager* e = r.EnemyAt({0.6f, 0.1f, 0});
    ASSERT_TRUE(e);
    h.Activate(7);
    ASSERT_EQ(h.modes.AuraType, 5);
    h.vitals.Life = h.vitals.MaxLife / 2;
    const float life = h.vitals.Life, enemyLife = e->vitals.Life;
    EXPECT_TRUE(r.RunUntil([&] { return e->vitals.Life < enemyLife && h.vitals.Life > life; }, 300));
    // At most the leech of the blows dealt: 8 + 2 × s7 percent of them.
    EXPECT_LE(h.vitals.Life - life, (enemyLife - e->vitals.Life) * (8 + 2 * h.GetSpells()[7]) / 100 + 0.01f);
    for (SkeletManager* m : kept) EXPECT_EQ(m->Cible.get(), e);

    // A deadly enemy kills them; their corpses fade and leave the hero's lists.
    e->traits.DmgMin = e->traits.DmgMax = 1e5f;
    for (SkeletManager* m : kept) m->Touched(1e6f, e, DamageKind::Plain);
    EXPECT_TRUE(r.RunUntil([&] { return Minions(h).empty(); }, 130));
    World::Current().DestroyImmediate(e->gameObject);
    std::erase_if(r.Cast().EnemyList, [](const Ref<EnemyManager>& x) { return !x; });

    // Summoned again.
    h.vitals.Mana = h.vitals.MaxMana;
    h.Activate(0);
    h.Activate(4);
    r.Frames(2);
    EXPECT_EQ(Minions(h).size(), 2u);
}

TEST(Minions, ASkeletonHasItsSkillsLifeAndHitsInItsRange) {
    SkillRun r("Necro", 12);
    PlayerManager& h = r.Hero();
    h.progress.Spells[0] = 3;
    r.ClearEnemies();
    h.Activate(0);
    r.Frames(2);
    ASSERT_EQ(h.GetSkeletList().size(), 1u);
    SkeletManager* m = h.GetSkeletList()[0].get();
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->MaxLife, 300);
    EXPECT_FLOAT_EQ(m->Life, 300);
    for (int i = 0; i < 200; ++i) {
        const float d = m->CalculDegats();
        EXPECT_GE(d, 3.f);
        EXPECT_LE(d, 6.75f);
    }
}

TEST(Minions, WanderAroundTheHeroAndComeBackWhenLeftBehind) {
    SkillRun r("Necro", 12);
    PlayerManager& h = r.Hero();
    r.ClearEnemies();
    h.Activate(0);
    r.Frames(2);
    ASSERT_EQ(h.GetSkeletList().size(), 1u);
    SkeletManager* m = h.GetSkeletList()[0].get();
    ASSERT_TRUE(m);
    // Wandering: a new point 0.3 to 1.5 from the hero every 60 frames.
    std::vector<Vec3> points;
    for (int i = 0; i < 240; ++i) {
        r.Frames(1);
        if (m->Idle == 1) points.push_back(m->IdleDest);
    }
    ASSERT_GE(points.size(), 3u);
    for (const Vec3& p : points) {
        EXPECT_GE(p.Length(), 0.3f - 1e-4f);
        EXPECT_LE(p.Length(), 1.5f + 1e-4f);
    }
    EXPECT_LT(m->Position().Length(), 2.f);
    // Left farther than half a screen width and one unit: back at the hero's feet.
    const Camera& cam = Camera::Main();
    m->gameObject->SetPosition({cam.HalfHeight() * cam.Aspect() + 1.5f, 0, 0});
    m->Timer = 0;
    r.Frames(1);
    EXPECT_LT(m->Position().Length(), 0.2f);
}
