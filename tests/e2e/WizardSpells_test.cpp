// The wizard's lightning and ice ring on a real stage, as the projectiles behave: eight bolts a
// cast, one every 45 degrees, hurting an enemy they cross with lightning, living 99 frames at most
// and stopping at walls; the ring freezes only what stands within its reach and is no projectile.
#include <gtest/gtest.h>

#include <cmath>

#include "SkillRun.h"
#include "actors/Lightning.h"

TEST(WizardSpells, LightningBoltsLeaveEvery45DegreesHitWithLightningAndEnd) {
    SkillRun r("Wizard", 12);
    PlayerManager& h = r.Hero();
    h.progress.Spells[4] = 5;
    EnemyManager* e = r.EnemyAt({0.45f, 0.f, 0});
    ASSERT_TRUE(e);
    const float life = e->vitals.Life;
    h.Activate(4);
    std::vector<Lightning*> bolts;
    ASSERT_TRUE(r.RunUntil(
        [&] {
            bolts = r.Stage().boardHolder->GetComponentsInChildren<Lightning>();
            return bolts.size() == 8;
        },
        60));
    // One bolt per eighth of a turn, each starting straight.
    std::vector<int> octants;
    for (Lightning* b : bolts) {
        EXPECT_TRUE(b->Friend);
        const float a = std::atan2(b->Pas.y, b->Pas.x);
        octants.push_back(static_cast<int>(std::lround(a / (3.14159265f / 4)) + 8) % 8);
    }
    std::sort(octants.begin(), octants.end());
    EXPECT_EQ(octants, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Lightning damage, with the level-5 bonus (6 × 5 − 24 = 6 %).
    EXPECT_TRUE(r.RunUntil([&] { return e->vitals.Life < life; }, 30));
    EXPECT_NE(e->afflictions.Lightning, 0);
    const float q = std::floor(static_cast<float>(h.stats.Intelligence) * 0.125f);
    EXPECT_NEAR(life - e->vitals.Life, h.CalculDegats() * 1.06f + q, 0.01f);
    // No bolt outlives 99 frames (walls may stop them sooner).
    r.Frames(100);
    EXPECT_EQ(r.CountOnBoard<Lightning>(), 0);
}

TEST(WizardSpells, TheIceRingFreezesWithinReachAndIsNoProjectile) {
    SkillRun r("Wizard", 12);
    PlayerManager& h = r.Hero();
    h.progress.Spells[5] = 2;
    EnemyManager* near = r.EnemyAt({0.5f, 0.3f, 0});  // 0.58 from the hero
    ASSERT_TRUE(near);
    EnemyManager* far = r.AnotherEnemy(r.OpenPoint(1.3f));
    ASSERT_TRUE(far);
    near->afflictions.Ice = far->afflictions.Ice = 0;
    const float life = near->vitals.Life;
    h.Activate(5);
    ASSERT_TRUE(r.RunUntil([&] { return near->afflictions.Ice > 0; }, 60));
    EXPECT_EQ(far->afflictions.Ice, 0);
    // The ring's damage is a uniform draw in [q + s5, q + s5 + 3].
    const float q = std::floor(static_cast<float>(h.stats.Intelligence) * 0.125f);
    EXPECT_GE(life - near->vitals.Life, q + 2 - 0.01f);
    EXPECT_LE(life - near->vitals.Life, q + 5 + 0.01f);
    // The frost on the board is an effect: nothing of it flies.
    GameObject* ring = r.Stage().boardHolder->Find("IceRing");
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->GetComponent<MagicBall>());
    EXPECT_FALSE(ring->GetComponent<Lightning>());
}
