// What the HUD shows of a hero whose every figure differs from the others: a count, a bar or a text
// fed from the wrong field (the life potions on the mana button, the experience bar filled from the
// total instead of the progress within the level) shows here. The widgets are found by their names
// in the HUD's object, as the game's other screens find them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/QuietDirector.h"
#include "support/TestPlatform.h"
#include "ui/Bar.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/TextBox.h"
#include "world/Board.h"

namespace {
struct HudWorld {
    TestPlatform platform;
    PlayerManager* hero = nullptr;
    Inventory* inventory = nullptr;
    Quest* quest = nullptr;
    GameUI* hud = nullptr;
    QuietDirector director;
    GameSounds sounds;
    std::unique_ptr<Board> board;
    std::unique_ptr<StageActors> stage;

    HudWorld() {
        GlobalVars::Reset();
        GlobalVars::Classe = HeroClass::Wizard;
        GlobalVars::Language = "en";
        World& w = World::Current();
        inventory = w.Create("Inventory")->AddComponent<Inventory>();
        hero = w.Create("Hero")->AddComponent<PlayerManager>();
        hero->SetBag(inventory);
        hero->Classe = HeroClass::Wizard;
        hero->Init();
        quest = w.Create("Quest")->AddComponent<Quest>();
        hud = w.Create("GameUI")->AddComponent<GameUI>();
        board = std::make_unique<Board>(w.Create("Stage"));
        stage = std::make_unique<StageActors>(*board, director, sounds);
        stage->SetHero(hero);
        // As the director hands the scene's quest giver and its stage to the HUD.
        hud->SetQuest(quest);
        hud->SetStage(stage.get());
        platform.RunFrames(1);
    }
    ~HudWorld() { GlobalVars::Reset(); }

    template <class T>
    T* Get(const char* path) const {
        GameObject* o = hud->gameObject->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string Text(const char* path) const {
        const TextBox* t = Get<TextBox>(path);
        return t ? t->text : "(none)";
    }
    float Ratio(const char* path) const {
        const Bar* b = Get<Bar>(path);
        return b ? b->Ratio() : -1;
    }
    bool Active(const char* path) const {
        const GameObject* o = hud->gameObject->Find(path);
        return o && o->activeSelf;
    }
};
}  // namespace

TEST(HudFigures, EveryCountBarAndTextComesFromItsOwnFigure) {
    HudWorld w;
    PlayerManager& h = *w.hero;
    h.vitals.Life = 137;
    h.vitals.MaxLife = 420;
    h.vitals.Mana = 4;
    h.vitals.MaxMana = 90;
    h.progress.StartLevel = 1500;
    h.progress.Experience = 1750;
    h.progress.NextLevel = 2100;
    h.stats.Level = 6;
    h.purse.PotionLife = 3;
    h.purse.PotionMana = 9;
    h.progress.CaracPoints = 5;
    h.progress.MagicPoints = 0;
    // Skill 1 at level 2 costs 5 mana, more than the 4 he has; skill 3 costs nothing; skill 2 unlearnt.
    h.progress.Spells = {2, 0, 1, 0, 0, 0, 0, 0};
    h.modes.AttackType = 7;  // the first skill's attack: marker on icon 0
    h.modes.AuraType = 1;    // marker on icon 2
    for (int k = 0; k < 2; ++k)
        h.minions.SkeletList.emplace_back(World::Current().Create("Skelet")->AddComponent<SkeletManager>());
    h.minions.SkeletList.emplace_back(nullptr);  // a fallen one leaves its place empty
    GameObject* zo = World::Current().Create("Zombie");
    zo->localPosition = {3, 2, 0};
    auto* zombie = zo->AddComponent<EnemyManager>();
    zombie->Init(false);
    zombie->rank.Level = 8;
    zombie->vitals.MaxLife = 80;
    zombie->vitals.Life = 30;
    h.Cible = zombie;
    w.quest->QuestNum = 2;
    w.quest->QuestState = 1;
    w.hud->Update();

    EXPECT_FLOAT_EQ(w.Ratio("Aptitudes/Life"), 137.f / 420);
    EXPECT_EQ(w.Text("Aptitudes/Life/LifeValue"), "137 / 420");
    EXPECT_FLOAT_EQ(w.Ratio("Aptitudes/Mana"), 4.f / 90);
    EXPECT_FLOAT_EQ(w.Ratio("Aptitudes/ExpBar"), 250.f / 600) << "the progress within the level";
    EXPECT_EQ(w.Text("Buttons/LifeTxt"), ":3");
    EXPECT_EQ(w.Text("Buttons/ManaTxt"), ":9");
    EXPECT_EQ(w.Text("Aptitudes/LvlTxt"), "Level 6");
    EXPECT_EQ(w.Text("Aptitudes/SkeletNb"), "2");
    EXPECT_TRUE(w.Active("Buttons/Plus")) << "points left to spend";
    EXPECT_FALSE(w.Active("Buttons/Full"));
    EXPECT_EQ(w.Text("QuestTxt"), "Quest\nFind the nest\nin the meadow");
    EXPECT_TRUE(w.Active("EnemyInfo"));
    EXPECT_EQ(w.Text("EnemyInfo/EnemyTxt"), "Zombie (Level 8)");
    EXPECT_FLOAT_EQ(w.Ratio("EnemyInfo/EnemyLife"), 30.f / 80);
    const struct {
        const char* icon;
        Color color;
    } icons[] = {{"Aptitudes/Skill0", {1, 0.5f, 0.5f, 1}},  // too dear for his mana
                 {"Aptitudes/Skill1", {1, 1, 1, 0.2f}},     // not learnt
                 {"Aptitudes/Skill2", {1, 1, 1, 1}}};
    for (const auto& i : icons) {
        const IconCell* cell = w.Get<IconCell>(i.icon);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->iconColor.r, i.color.r) << i.icon;
        EXPECT_FLOAT_EQ(cell->iconColor.g, i.color.g) << i.icon;
        EXPECT_FLOAT_EQ(cell->iconColor.a, i.color.a) << i.icon;
    }
    EXPECT_EQ(w.hud->AttackMarked(), 0);
    EXPECT_EQ(w.hud->AuraMarked(), 2);

    // The other way round: nothing to spend, a full bag, no minion, no target, no quest.
    h.progress.CaracPoints = 0;
    h.minions.SkeletList.clear();
    h.Cible = nullptr;
    w.quest->QuestState = -1;
    while (w.inventory->GetEmptyPos() >= 0)
        w.inventory->PickUp(World::Current().Create("Filler")->AddComponent<Dropped>());
    w.hud->Update();
    EXPECT_FALSE(w.Active("Buttons/Plus"));
    EXPECT_TRUE(w.Active("Buttons/Full"));
    EXPECT_EQ(w.Text("Aptitudes/SkeletNb"), "");
    EXPECT_FALSE(w.Active("EnemyInfo"));
    EXPECT_EQ(w.Text("QuestTxt"), "");
}
