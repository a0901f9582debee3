// Each class on a real stage: the eight skills raised on the skills page with the points of a
// level-12 hero, then each used once against enemies, with what it is documented to do: the mana
// it costs, the element of the damage, the aura's figure, the freeze, the heal, the minions.
#include <gtest/gtest.h>

#include <cmath>

#include "SkillRun.h"
#include "actors/Arrow.h"
#include "actors/Lightning.h"
#include "app/RunningStage.h"

namespace {
// Skill levels bought with the eleven points of level 12 (the first skill starts at 1).
const std::vector<int> kLevels{2, 1, 2, 1, 1, 1, 2, 2};

void Raised(SkillRun& r) {
    r.RaiseOnPage(kLevels);
    ASSERT_EQ(r.Hero().progress.Spells, kLevels);
    EXPECT_EQ(r.Hero().progress.MagicPoints, 0);
}

// The hero attacks `e` from here (or walks to it) until its life drops; returns the mana the
// attack cost (the largest drop of one frame: the mana comes back a little every frame).
float AttackUntilHit(SkillRun& r, EnemyManager* e) {
    const float life = e->vitals.Life;
    float mana = r.Hero().vitals.Mana, cost = 0;
    r.Hero().Cible = e;
    EXPECT_TRUE(r.RunUntil(
        [&] {
            cost = std::max(cost, mana - r.Hero().vitals.Mana);
            mana = r.Hero().vitals.Mana;
            return e->vitals.Life < life;
        },
        200));
    r.Hero().Cible = nullptr;
    return cost;
}

// One blow with the hero's fixed weapon: the damage it did.
float Blow(SkillRun& r, EnemyManager* e, int special = 0) {
    const float life = e->vitals.Life;
    r.Hero().Strike(special, e);
    return life - e->vitals.Life;
}

// Toggling a skill on shows its aura; toggling again removes it.
void AuraToggles(SkillRun& r, int skill, int aura, const char* effect) {
    r.Hero().Activate(skill);
    EXPECT_EQ(r.Hero().modes.AuraType, aura);
    ASSERT_TRUE(r.Hero().effects.Aura);
    EXPECT_EQ(r.Hero().effects.Aura->name, effect);
}

void ExpectLeech(SkillRun& r, EnemyManager* e, bool life, int s) {
    PlayerManager& h = r.Hero();
    h.vitals.Life = h.vitals.MaxLife / 2;
    h.vitals.Mana = h.vitals.MaxMana / 2;
    const float before = life ? h.vitals.Life : h.vitals.Mana;
    const float D = Blow(r, e);
    ASSERT_GT(D, 0);
    EXPECT_NEAR((life ? h.vitals.Life : h.vitals.Mana) - before, D * static_cast<float>(8 + 2 * s) / 100,
                0.01f);
}

void ExpectShield(SkillRun& r, int s6) {
    PlayerManager& h = r.Hero();
    h.stats.Dexterity = 0;  // no dodge
    h.vitals.Life = h.vitals.MaxLife;
    const float life = h.vitals.Life, mana = h.vitals.Mana;
    h.Touched(100, nullptr, DamageKind::Plain);
    const float share = std::min(1.f, 0.05f * static_cast<float>(s6) + 0.25f);
    const float paid = mana - h.vitals.Mana, taken = life - h.vitals.Life;
    ASSERT_GT(taken, 0);
    EXPECT_NEAR(paid / (paid + taken), share, 0.001f);
}

void ExpectDamageAura(SkillRun& r, EnemyManager* e, int skill, int s) {
    const float plain = Blow(r, e);
    AuraToggles(r, skill, 4, "YellowCircle");
    EXPECT_NEAR(Blow(r, e), plain * (100 + 5 * static_cast<float>(s) + 20) / 100, 0.01f);
}
}  // namespace

TEST(Skills, WarriorFireChargeManaBallPowerZealJumpShieldAndLeech) {
    SkillRun r("Warrior", 12);
    Raised(r);
    PlayerManager& h = r.Hero();
    const auto s = h.GetSpells();
    EnemyManager* e = r.EnemyAt({0.3f, 0.05f, 0});
    ASSERT_TRUE(e);

    // 0: fire blows, paid at each blow.
    h.Activate(0);
    EXPECT_EQ(h.modes.AttackType, 3);
    EXPECT_NEAR(AttackUntilHit(r, e), std::max(5 - 0.2f * s[0], 1.f), 0.05f);
    EXPECT_TRUE(SkillRun::HasEffect(e, "Explosion"));
    h.Activate(0);
    EXPECT_EQ(h.modes.AttackType, 0);

    // 1: charge from two cells: the hit is a "Choc" and costs 9.
    h.Activate(1);
    EXPECT_EQ(h.modes.AttackType, 2);
    e->gameObject->SetPosition(r.OpenPoint(1.3f));
    r.Frames(12);
    EXPECT_NEAR(AttackUntilHit(r, e), 9, 0.1f);
    EXPECT_TRUE(SkillRun::HasEffect(e, "Choc"));
    h.Activate(1);

    // 2: the mana ball, armed with its blue circle, flies to the enemy by itself.
    e->gameObject->SetPosition(r.OpenPoint(1.3f));
    r.Frames(12);
    float mana = h.vitals.Mana, life = e->vitals.Life;
    h.Activate(2);
    EXPECT_NEAR(mana - h.vitals.Mana, std::max(6 - 0.5f * s[2], 3.f), 0.01f);
    EXPECT_EQ(h.modes.CurrentSpell, Spell::ManaBall);
    ASSERT_TRUE(h.effects.Effect1);
    EXPECT_EQ(h.effects.Effect1->name, "BlueMagic-Bottom");
    EXPECT_TRUE(r.RunUntil([&] { return r.CountOnBoard<MagicBall>() > 0; }, 60));
    EXPECT_TRUE(r.RunUntil([&] { return e->vitals.Life < life; }, 120));
    EXPECT_EQ(h.modes.CurrentSpell, Spell::None);

    // 3: the damage aura: blows deal 5 × s3 + 20 % more.
    e->gameObject->SetPosition({0.3f, 0.05f, 0});
    r.Frames(12);
    ExpectDamageAura(r, e, 3, s[3]);

    // 4: zeal: min(s4 + 1, 5) fast blows for 4 mana.
    h.Activate(4);
    EXPECT_EQ(h.modes.AttackType, 1);
    mana = h.vitals.Mana;
    h.Cible = e;
    EXPECT_TRUE(r.RunUntil([&] { return h.GetFast() > 0; }, 60));
    EXPECT_EQ(h.GetFast(), std::min(s[4] + 1, 5));
    EXPECT_NEAR(mana - h.vitals.Mana, 4, 0.1f);
    r.RunUntil([&] { return h.GetFast() == 0; }, 200);
    h.Cible = nullptr;
    h.Activate(4);
    EXPECT_EQ(h.modes.AttackType, 0);

    // 5: the jump lands where the hero stands and strikes what is nearer than 0.7, not what is
    // farther.
    EnemyManager* far = r.AnotherEnemy(r.OpenPoint(1.3f));
    ASSERT_TRUE(far);
    r.Frames(12);
    const Vec3 board = r.Stage().boardHolder->Position();
    mana = h.vitals.Mana, life = e->vitals.Life;
    const float farLife = far->vitals.Life;
    h.Activate(5);
    EXPECT_NEAR(mana - h.vitals.Mana, 12, 0.01f);
    ASSERT_TRUE(h.effects.Effect1);
    EXPECT_EQ(h.effects.Effect1->name, "Earth");
    EXPECT_TRUE(r.RunUntil([&] { return e->vitals.Life < life; }, 60));
    EXPECT_FLOAT_EQ(far->vitals.Life, farLife);
    EXPECT_FLOAT_EQ(r.Stage().boardHolder->Position().x, board.x);
    EXPECT_FLOAT_EQ(r.Stage().boardHolder->Position().y, board.y);
    World::Current().DestroyImmediate(far->gameObject);
    std::erase_if(r.Cast().EnemyList, [](const Ref<EnemyManager>& x) { return !x; });

    // 6: the mana shield pays its share of a hit with mana.
    AuraToggles(r, 6, 3, "Shield");
    ExpectShield(r, s[6]);
    // 7: life leech replaces it.
    AuraToggles(r, 7, 5, "RedBubbles");
    ExpectLeech(r, e, true, s[7]);
    h.Activate(7);
    EXPECT_EQ(h.modes.AuraType, 0);
    EXPECT_FALSE(h.effects.Aura);
}

TEST(Skills, WizardBallsAuraWaveLightningIceRingHealingAndManaLeech) {
    SkillRun r("Wizard", 12);
    Raised(r);
    PlayerManager& h = r.Hero();
    const auto s = h.GetSpells();
    EnemyManager* e = r.EnemyAt(r.OpenPoint(1.3f));
    ASSERT_TRUE(e);
    r.Frames(12);

    struct Ball {
        int skill, mode;
        float cost;
        const char* hit;
    };
    const Ball balls[] = {{0, 7, std::max(6 - 0.5f * s[0], 3.f), "Explosion"},
                          {1, 5, std::max(8 - 0.5f * s[1], 4.f), "Ice"},
                          {3, 6, 6.f * s[3] + 24, "Explosion"}};
    for (const Ball& b : balls) {
        h.Activate(b.skill);
        EXPECT_EQ(h.modes.AttackType, b.mode);
        e->afflictions.Ice = 0;
        EXPECT_NEAR(AttackUntilHit(r, e), b.cost, 0.1f) << b.skill;
        // An ice ball may freeze instead of showing its hit.
        EXPECT_TRUE(SkillRun::HasEffect(e, b.hit) || (b.mode == 5 && e->afflictions.Ice > 0)) << b.skill;
        h.Activate(b.skill);
        EXPECT_EQ(h.modes.AttackType, 0);
        r.Frames(20);
    }

    // 2: spell power: balls carry (5 × s2 + 20) % more.
    auto fireBall = [&] {
        GameObject* o = Resources::Instantiate("Projectiles/Sprite/FireBall", nullptr, {0, 0.2f, 0});
        o->SetParent(r.Stage().boardHolder, true);
        r.Cast().Enlist(o);
        auto* ball = o->GetComponent<MagicBall>();
        ball->Init({1, 0, 0});
        const float d = ball->Degats;
        World::Current().DestroyImmediate(o);
        return d;
    };
    const float plainBall = fireBall();
    AuraToggles(r, 2, 1, "RedCircle");
    EXPECT_NEAR(fireBall(), plainBall * ((5.f * s[2] + 20) / 100 + 1), 0.01f);

    // 4: lightning: armed once whatever the second press, eight bolts, the enemy beside him hit.
    e->gameObject->SetPosition({0.3f, 0.05f, 0});
    r.Frames(20);
    float mana = h.vitals.Mana, life = e->vitals.Life;
    h.Activate(4);
    h.Activate(4);
    EXPECT_NEAR(mana - h.vitals.Mana, 6.f * s[4] + 24, 0.01f);
    ASSERT_TRUE(h.effects.Effect1);
    EXPECT_EQ(h.effects.Effect1->name, "Lightning-Top");
    EXPECT_TRUE(r.RunUntil([&] { return r.CountOnBoard<Lightning>() == 8; }, 60));
    EXPECT_TRUE(r.RunUntil([&] { return e->vitals.Life < life; }, 60));
    r.Frames(40);

    // 5: the ice ring freezes what is nearer than 0.85 and spares the rest.
    EnemyManager* far = r.AnotherEnemy(r.OpenPoint(1.3f));
    ASSERT_TRUE(far);
    r.Frames(12);
    e->afflictions.Ice = far->afflictions.Ice = 0;
    mana = h.vitals.Mana;
    h.Activate(5);
    EXPECT_NEAR(mana - h.vitals.Mana, std::max(6 - 0.5f * s[5], 3.f), 0.01f);
    EXPECT_TRUE(r.RunUntil([&] { return e->afflictions.Ice > 0; }, 60));
    EXPECT_EQ(far->afflictions.Ice, 0);

    // 6: healing gives back min(5 × s6 + 20, 100) % of the maximum; the Healing glow shows.
    r.Frames(30);
    h.vitals.Life = h.vitals.MaxLife * 0.3f;
    mana = h.vitals.Mana;
    const float before = h.vitals.Life;
    h.Activate(6);
    EXPECT_NEAR(mana - h.vitals.Mana, std::max(24.f - s[6], 12.f), 0.01f);
    ASSERT_TRUE(h.effects.Effect1);
    EXPECT_EQ(h.effects.Effect1->name, "Healing");
    EXPECT_TRUE(r.RunUntil([&] { return h.vitals.Life > before; }, 60));
    EXPECT_NEAR(h.vitals.Life - before, h.vitals.MaxLife * std::min(5.f * s[6] + 20, 100.f) / 100, 0.5f);

    // 7: mana leech (its figure follows skill 6 whatever the class).
    AuraToggles(r, 7, 2, "BlueCircle");
    ExpectLeech(r, e, false, s[6]);
}

TEST(Skills, ArcherArrowKindsAndAuras) {
    SkillRun r("Archer", 12);
    Raised(r);
    PlayerManager& h = r.Hero();
    const auto s = h.GetSpells();
    EnemyManager* e = r.EnemyAt(r.OpenPoint(1.3f));
    ASSERT_TRUE(e);
    r.Frames(12);

    struct Kind {
        int skill, fleche;
        float cost;
        int arrows;  // arrows in the shot
    };
    const Kind kinds[] = {{0, 1, std::max(3 - 0.5f * s[0], 1.f), 1},
                          {1, 2, std::max(3 - 0.5f * s[1], 1.f), 1},
                          {2, 3, 4, 3},
                          {3, 4, 3.f * s[3] + 12, 1},
                          {4, 5, s[4] + 12.f, 24}};
    for (const Kind& k : kinds) {
        h.Activate(k.skill);
        EXPECT_EQ(h.modes.FlecheType, k.fleche);
        const float mana = h.vitals.Mana;
        h.Cible = e;
        int most = 0;
        EXPECT_TRUE(r.RunUntil(
            [&] {
                most = std::max(most, r.CountOnBoard<Arrow>());
                return h.vitals.Mana < mana - 0.5f;
            },
            120))
            << k.skill;
        r.Frames(1);
        most = std::max(most, r.CountOnBoard<Arrow>());
        h.Cible = nullptr;
        EXPECT_NEAR(mana - h.vitals.Mana, k.cost, 0.25f) << k.skill;
        EXPECT_EQ(most, k.arrows) << k.skill;
        if (k.fleche == 4) {
            EXPECT_EQ(r.CountOnBoard<Arrow>([](Arrow* a) { return a->Special == 4; }), 1);
        }
        h.Activate(k.skill);
        EXPECT_EQ(h.modes.FlecheType, 0);
        r.Frames(60);
    }
    // Fire arrows burn.
    h.Activate(0);
    EXPECT_NEAR(AttackUntilHit(r, e), std::max(3 - 0.5f * s[0], 1.f), 0.25f);
    EXPECT_TRUE(SkillRun::HasEffect(e, "Explosion"));
    h.Activate(0);
    r.Frames(30);

    ExpectDamageAura(r, e, 5, s[5]);
    AuraToggles(r, 6, 2, "BlueCircle");
    ExpectLeech(r, e, false, s[6]);
    AuraToggles(r, 7, 5, "RedBubbles");
    ExpectLeech(r, e, true, s[7]);
}

TEST(Skills, NecromancerSummonsIceAndAuras) {
    SkillRun r("Necro", 12);
    Raised(r);
    PlayerManager& h = r.Hero();
    const auto s = h.GetSpells();
    EnemyManager* e = r.EnemyAt(r.OpenPoint(2.f));
    ASSERT_TRUE(e);

    // 0 with skill 2 at 2: three skeletons, a fourth costs nothing and comes not.
    for (int n = 1; n <= 4; ++n) {
        const float mana = h.vitals.Mana;
        h.Activate(0);
        r.Frames(1);
        EXPECT_EQ(static_cast<int>(h.GetSkeletList().size()), std::min(n, s[2] + 1));
        EXPECT_NEAR(mana - h.vitals.Mana, n <= s[2] + 1 ? 6.f * s[0] + 24 : 0.f, 0.1f) << n;
    }
    // Their life follows the skill: EnemyLife × s0.
    ASSERT_FALSE(h.GetSkeletList().empty());
    ASSERT_TRUE(h.GetSkeletList()[0]);
    EXPECT_FLOAT_EQ(h.GetSkeletList()[0]->MaxLife, 100.f * s[0]);
    // 2 does nothing by itself.
    const float mana = h.vitals.Mana;
    h.Activate(2);
    EXPECT_FLOAT_EQ(h.vitals.Mana, mana);

    // 4: a second golem dismisses the first.
    h.Activate(4);
    r.Frames(1);
    SkeletManager* first = h.GetGolem();
    ASSERT_TRUE(first);
    h.Activate(4);
    r.Frames(1);
    EXPECT_TRUE(first->IsDead());
    ASSERT_TRUE(h.GetGolem());
    EXPECT_NE(h.GetGolem(), first);
    // The first golem's corpse going does not take the new one away.
    r.Frames(115);
    ASSERT_TRUE(h.GetGolem());
    EXPECT_FALSE(h.GetGolem()->IsDead());

    // 3: the minions strike with fire.
    h.Activate(3);
    EXPECT_EQ(h.modes.AttackType, 3);
    e->gameObject->SetPosition({0.8f, 0.1f, 0});
    const float life = e->vitals.Life;
    EXPECT_TRUE(
        r.RunUntil([&] { return e->vitals.Life < life && SkillRun::HasEffect(e, "Explosion"); }, 300));
    h.Activate(3);

    // 1: ice balls.
    h.Activate(1);
    EXPECT_EQ(h.modes.AttackType, 5);
    h.Activate(1);

    // 5: the ice ring, with its frost on the hero while armed.
    e->gameObject->SetPosition({0.3f, 0.05f, 0});
    e->afflictions.Ice = 0;
    const float before = h.vitals.Mana;
    h.Activate(5);
    EXPECT_NEAR(before - h.vitals.Mana, std::max(6 - 0.5f * s[5], 3.f), 0.01f);
    EXPECT_TRUE(r.RunUntil([&] { return e->afflictions.Ice > 0; }, 60));

    AuraToggles(r, 6, 3, "Shield");
    ExpectShield(r, s[6]);
    AuraToggles(r, 7, 5, "RedBubbles");
}

TEST(Skills, NothingHappensForASkillNotLearnedAndAnAxeRefusesZeal) {
    SkillRun r("Warrior", 12);
    PlayerManager& h = r.Hero();
    // Skill 1 (charge) is not learned: nothing.
    h.Activate(1);
    EXPECT_EQ(h.modes.AttackType, 0);
    h.progress.Spells[4] = 1;
    h.Activate(4);
    EXPECT_EQ(h.modes.AttackType, 1);
    // Equipping an axe switches zeal off, and it cannot be switched on again.
    RunningStage::Bag()->GetRight()->SetItemKind(ItemKind::Axe);
    h.EquipmentChanged();
    EXPECT_EQ(h.modes.AttackType, 0);
    h.Activate(4);
    EXPECT_EQ(h.modes.AttackType, 0);
}

TEST(Skills, ArmingHealingOverLightningCostsBothAndCastsHealing) {
    SkillRun r("Wizard", 12);
    r.ClearEnemies();
    PlayerManager& h = r.Hero();
    h.progress.Spells[4] = h.progress.Spells[6] = 1;
    h.vitals.Life = h.vitals.MaxLife / 2;
    const float mana = h.vitals.Mana, life = h.vitals.Life;
    h.Activate(4);
    h.Activate(6);
    EXPECT_NEAR(mana - h.vitals.Mana, 6.f + 24 + 23, 0.01f);
    EXPECT_EQ(h.modes.CurrentSpell, Spell::Healing);
    EXPECT_TRUE(r.RunUntil([&] { return h.vitals.Life > life; }, 60));
    EXPECT_EQ(r.CountOnBoard<Lightning>(), 0);
}

TEST(Skills, AManaBallWithNoEnemyFliesAlongX) {
    SkillRun r("Warrior", 12);
    r.ClearEnemies();
    PlayerManager& h = r.Hero();
    h.progress.Spells[2] = 1;
    h.Activate(2);
    MagicBall* ball = nullptr;
    ASSERT_TRUE(r.RunUntil(
        [&] {
            auto balls = r.Stage().boardHolder->GetComponentsInChildren<MagicBall>();
            ball = balls.empty() ? nullptr : balls[0];
            return ball != nullptr;
        },
        60));
    EXPECT_GT(ball->Pas.x, 0);
    // From the hero's hand, 0.2 up, toward (1, 0, 0).
    EXPECT_NEAR(ball->Pas.y, -0.2f * ball->Pas.x, 1e-4f);
}
