// The HUD in the running game: its bars follow the hero, its potion buttons drink, its tutorial
// bubbles come and go with their triggers and their flags travel with the stage files, and its
// texts follow a language change at once.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "actors/Quest.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "items/ItemKind.h"
#include "platform/Resources.h"
#include "ui/Bar.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/Figures.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/SkillMenu.h"
#include "ui/TextBox.h"

namespace {
GameUI& Hud() {
    return *PanelManager::FindAs<GameUI>(PanelRole::Hud);
}

Vec2 Centre(const Button* b) {
    const Rect r = b->Area();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A tap on a HUD button, then the frames of the input lock.
void Press(GameRun& g, const Button* b) {
    g.TapScreen(Centre(b));
    g.Frames(10);
}
}  // namespace

TEST(Hud, TheLifeBarShrinksWhenTheHeroIsHit) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.NearestEnemy();
    ASSERT_NE(e, nullptr);
    g.ClearEnemies();
    g.Frames(1);
    const float full = Hud().Life()->FillArea().width;
    EXPECT_FLOAT_EQ(Hud().Life()->Ratio(), 1.f);
    // A blow can be dodged: strike until one lands.
    for (int k = 0; k < 20 && g.Hero().vitals.Life == g.Hero().vitals.MaxLife; ++k)
        g.Hero().Touched(60, nullptr, DamageKind::Plain);
    ASSERT_LT(g.Hero().vitals.Life, g.Hero().vitals.MaxLife);
    g.Frames(1);
    EXPECT_FLOAT_EQ(Hud().Life()->Ratio(), g.Hero().vitals.Life / g.Hero().vitals.MaxLife);
    EXPECT_LT(Hud().Life()->FillArea().width, full);
}

// The debug fight's hero has a trillion of life: the bar's figures stay positive and short.
TEST(Hud, TheLifeFiguresHoldAnyLife) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    g.Frames(1);
    EXPECT_EQ(Hud().LifeFigures(),
              Figures::Whole(g.Hero().vitals.Life) + " / " + Figures::Whole(g.Hero().vitals.MaxLife));
    g.Hero().vitals.MaxLife = g.Hero().vitals.Life = 1e12f;
    g.Frames(1);
    EXPECT_EQ(Hud().LifeFigures(), "999999M / 999999M");
}

// A skill is reddened exactly when casting it would be refused for want of mana: the tint follows
// what casting pays (the ice ring of both casters and the necromancer's ice ball were tinted by
// other figures).
TEST(Hud, ASkillIsRedExactlyWhenItsCastWouldBeRefused) {
    struct Case {
        const char* classe;
        int skill;
        float mana;
        bool red;
        Spell spell;  // what a cast arms, None for an attack mode
    };
    const Case cases[] = {
        {"Wizard", 5, 5.5f, false, Spell::IceRing},  // level 1 pays 5.5
        {"Wizard", 5, 5.f, true, Spell::IceRing},
        {"Necro", 5, 6.f, false, Spell::IceRing},
        {"Necro", 5, 5.f, true, Spell::IceRing},
        {"Necro", 1, 6.f, true, Spell::None},  // the ice ball pays 7.5 a throw
        {"Necro", 1, 7.5f, false, Spell::None},
    };
    for (const Case& c : cases) {
        GameRun g(c.classe, 1);
        g.ClearEnemies();
        PlayerManager& h = g.Hero();
        h.progress.Spells = {1, 1, 0, 0, 0, 0, 0, 0};
        h.progress.Spells[static_cast<size_t>(c.skill)] = 1;
        h.vitals.MaxMana = 100;
        h.vitals.Mana = c.mana;
        g.Frames(1);
        const Color tint = Hud().Capacity(static_cast<size_t>(c.skill))->iconColor;
        EXPECT_EQ(tint.g < 1, c.red) << c.classe << " skill " << c.skill << " at mana " << c.mana;
        if (c.spell != Spell::None) {
            h.vitals.Mana = c.mana;
            h.Activate(c.skill);
            EXPECT_EQ(h.modes.CurrentSpell == c.spell, !c.red) << c.classe << " at mana " << c.mana;
        }
    }
}

TEST(Hud, ThePotionBubbleShowsBelowAFifthOfLifeAndNotAtIt) {
    struct Case {
        float fraction;
        bool shown;
    };
    for (const Case c : {Case{0.19f, true}, Case{0.2f, false}, Case{0.5f, false}}) {
        GameRun g("Warrior", 1);
        g.ClearEnemies();
        g.Frames(1);
        g.Hero().vitals.Life = g.Hero().vitals.MaxLife * c.fraction;
        g.Frames(3);
        EXPECT_EQ(Hud().TutoShown(6), c.shown) << c.fraction;
    }
}

TEST(Hud, TheLifePotionButtonDrinksAndDismissesThePotionBubble) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    g.Frames(1);
    g.Hero().vitals.Life = g.Hero().vitals.MaxLife * 0.1f;
    g.Frames(2);
    ASSERT_TRUE(Hud().TutoShown(6));
    // The bubble stays while the hero does nothing about it.
    g.Frames(20);
    ASSERT_TRUE(Hud().TutoShown(6));
    const int potions = g.Hero().purse.PotionLife;
    const float life = g.Hero().vitals.Life;
    Press(g, Hud().LifeBtn());
    EXPECT_EQ(g.Hero().purse.PotionLife, potions - 1);
    EXPECT_GT(g.Hero().vitals.Life, life);
    EXPECT_FALSE(Hud().TutoShown(6));
    EXPECT_TRUE(Hud().TutoState()[6]);
    EXPECT_EQ(Hud().LifeTxt()->text, ":" + std::to_string(potions - 1));
}

TEST(Hud, TheManaPotionButtonDrinks) {
    GameRun g("Wizard", 1);
    g.ClearEnemies();
    g.Frames(1);
    g.Hero().vitals.Mana = 1;
    const int potions = g.Hero().purse.PotionMana;
    Press(g, Hud().ManaBtn());
    EXPECT_EQ(g.Hero().purse.PotionMana, potions - 1);
    EXPECT_GT(g.Hero().vitals.Mana, 1.f);
    // The hero stays where he stood: the press was the HUD's.
    EXPECT_EQ(g.Hero().Destination.Length(), 0.f);
}

TEST(Hud, ATapOnTheMoveBubbleHidesItAndTheFlagSurvivesLeavingAndReenteringTheStage) {
    GameRun g("Archer", 1);
    g.ClearEnemies();
    g.Frames(1);
    ASSERT_TRUE(Hud().TutoShown(0));
    const Rect r = Hud().TutorialFrame(0);
    g.TapScreen({r.x + r.width / 2, r.y + r.height / 2});
    g.Frames(10);
    EXPECT_FALSE(Hud().TutoShown(0));
    ASSERT_TRUE(Hud().TutoState()[0]);

    // Off to stage 2 (stage 1 is saved with its flags); there the flags are forgotten, so only the
    // stage file can bring them back.
    g.Hero().ChangeStage(2);
    g.Frames(40);
    ASSERT_EQ(GlobalVars::CurrentStage, 2);
    Hud().SetTutoState({});
    g.Frames(2);
    EXPECT_TRUE(Hud().TutoShown(0));
    g.Hero().ChangeStage(1);
    g.Frames(40);
    ASSERT_EQ(GlobalVars::CurrentStage, 1);
    EXPECT_TRUE(Hud().TutoState()[0]);
    EXPECT_FALSE(Hud().TutoShown(0));
}

TEST(Hud, TheSkillsBubbleFollowsTheExperienceBubble) {
    GameRun g("Warrior", 1);
    g.Frames(1);
    GlobalVars::Killed = 3;
    Hud().ShowTuto(1);
    EXPECT_TRUE(Hud().TutoShown(1));
    Hud().HideTuto(1);
    EXPECT_TRUE(Hud().TutoState()[1]);
    EXPECT_TRUE(Hud().TutoShown(2));
    // Once done, a bubble does not come back.
    Hud().ShowTuto(1);
    EXPECT_FALSE(Hud().TutoShown(1));
}

TEST(Hud, KillingEnemiesShowsAndThenHidesTheExperienceBubble) {
    GameRun g("Warrior", 1, 30);
    g.Frames(1);
    std::vector<EnemyManager*> enemies;
    for (auto& e : g.Cast().EnemyList)
        if (e && !e->IsDead()) enemies.push_back(e.get());
    ASSERT_GE(enemies.size(), 6u);
    for (int k = 0; k < 3; ++k) enemies[static_cast<size_t>(k)]->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
    EXPECT_TRUE(Hud().TutoShown(1));
    for (int k = 3; k < 6; ++k) enemies[static_cast<size_t>(k)]->Touched(1e7f, DamageKind::Plain, 0, 0, 0, 0);
    EXPECT_FALSE(Hud().TutoShown(1));
    EXPECT_TRUE(Hud().TutoShown(2));
}

TEST(Hud, ChangingTheLanguageRetextsTheHudAndTheFloorItemsAtOnce) {
    GameRun g("Warrior", 1);
    g.Frames(1);
    GameObject* o = Resources::Instantiate("Game/PotionLife", g.Stage().boardHolder, {});
    auto* potion = o->GetComponent<Dropped>();
    potion->Init(1, 0, 1, ItemKind::PotionLife);
    g.Cast().AddDroppedObj(potion);
    const std::string englishTitle = potion->Titre;
    EXPECT_EQ(Hud().NextStage().YesBtn()->label, "Yes");
    for (const char* code : {"fr", "ru", "en"}) {
        PanelManager::ChangeLanguage(code);
        EXPECT_EQ(Hud().NextStage().YesBtn()->label, GlobalVars::SetText(361)) << code;
        EXPECT_EQ(Hud().NextStage().Question()->text, GlobalVars::SetText(360)) << code;
        EXPECT_EQ(Hud().DestinationChoice().ChoiceBtn(Destinations::Hell)->label, GlobalVars::SetText(369))
            << code;
        EXPECT_EQ(Hud().Tutorial(6)->body, GlobalVars::SetText(318)) << code;
    }
    PanelManager::ChangeLanguage("fr");
    EXPECT_EQ(Hud().NextStage().YesBtn()->label, "Oui");
    EXPECT_NE(potion->Titre, englishTitle);
    PanelManager::ChangeLanguage("en");
    EXPECT_EQ(potion->Titre, englishTitle);
}

// The quest line is the quest giver's, which the director hands to the HUD as the scene starts.
TEST(Hud, TheQuestLineIsTheQuestGiversInfo) {
    GameRun g("Warrior", 0);
    g.Frames(2);
    const Quest* quest = g.Director().QuestGiver();
    ASSERT_NE(quest, nullptr);
    ASSERT_FALSE(quest->GetQuestInfo().empty());
    EXPECT_EQ(Hud().QuestTxt()->text, quest->GetQuestInfo());
}

TEST(Hud, TheEnemyPanelShowsTheHerosTargetAndItsLife) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;
    e->traits.EnemySpeed = 0;
    g.Frames(1);
    EXPECT_FALSE(Hud().EnemyInfo()->activeSelf);
    g.Hero().Cible = e;
    g.Frames(1);
    EXPECT_TRUE(Hud().EnemyInfo()->activeSelf);
    EXPECT_EQ(Hud().ShownEnemy(), e);
    EXPECT_EQ(Hud().EnemyTxt()->text, e->Name() + " (Level " + std::to_string(e->rank.Level) + ")");
    e->vitals.Life = e->vitals.MaxLife / 2;
    g.Frames(1);
    EXPECT_FLOAT_EQ(Hud().EnemyLife()->Ratio(), 0.5f);
    g.Hero().Cible = nullptr;
    g.Frames(1);
    EXPECT_FALSE(Hud().EnemyInfo()->activeSelf);
}

// The HUD's pause button and the pause screen meet only through the "pause" role of the panel frame.
TEST(Hud, ThePauseButtonOpensThePauseScreenAndItsResumeGivesTheGameBack) {
    GameRun g("Warrior", 1);
    g.Frames(1);
    ASSERT_NE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause), nullptr);
    Press(g, Hud().PauseBtn());
    EXPECT_TRUE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->IsOpen());
    EXPECT_EQ(GlobalVars::Pause, GlobalVars::PanelOpen);
    Press(g, PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->ResumeBtn);
    EXPECT_FALSE(PanelManager::FindAs<PauseMenu>(PanelRole::Pause)->IsOpen());
    g.Frames(10);
    EXPECT_EQ(GlobalVars::Pause, 0);
}

// The HUD's two page buttons reach the inventory screen; its skills page is the skills panel, which
// takes the screen's presses, and its Close shuts the whole screen and lets the world run again.
TEST(Hud, TheInventoryAndSkillsButtonsOpenTheirPagesAndTheSkillsPageClosesTheScreen) {
    GameRun g("Warrior", 1, 3);
    g.Frames(1);
    Inventory& inv = *RunningStage::Bag();
    Press(g, Hud().InventoryBtn());
    EXPECT_TRUE(inv.Opened);
    EXPECT_EQ(inv.Page, InventoryPage::Inventory);
    auto* skills = dynamic_cast<SkillMenu*>(PanelManager::Find(SkillMenu::Role));
    ASSERT_NE(skills, nullptr);
    EXPECT_FALSE(skills->IsOpen());
    inv.Close();
    g.Frames(10);

    Press(g, Hud().SkillsBtn());
    EXPECT_TRUE(inv.Opened);
    EXPECT_EQ(inv.Page, InventoryPage::Skills);
    EXPECT_TRUE(skills->IsOpen());
    EXPECT_EQ(GlobalVars::Pause, GlobalVars::PanelOpen);
    Press(g, skills->CloseBtn);
    EXPECT_FALSE(inv.Opened);
    EXPECT_FALSE(skills->IsOpen());
    g.Frames(10);
    EXPECT_EQ(GlobalVars::Pause, 0);
}
