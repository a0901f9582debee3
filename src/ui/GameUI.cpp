#include "ui/GameUI.h"

#include <algorithm>
#include <string>

#include "actors/HudLink.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Bar.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/HudArt.h"
#include "ui/HudParts.h"
#include "ui/IconCell.h"
#include "ui/MiniMapView.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

using namespace HudParts;

namespace {
std::shared_ptr<SpriteAsset> Art(const std::string& path) {
    return Resources::LoadSprite(path);
}

Bubble* MakeBubble(GameObject* parent, const char* name) {
    auto* b = Child(parent, name)->AddComponent<Bubble>();
    b->gameObject->SetActive(false);
    return b;
}
}  // namespace

GameUI::GameUI() {
    role = PanelRole::Hud;
    priority = PanelPriority::Hud;
    pausesWorld = false;
    startsOpen = true;
}

void GameUI::Awake() {
    Panel::Awake();
    Build();
    InstallHooks();
    Layout();
    UpdateTexts();
}

void GameUI::OnDestroy() {
    Panel::OnDestroy();
    // A HUD still registered is a newer scene's, whose hooks stay.
    if (PanelManager::Find(PanelRole::Hud)) return;
    HudLink::Uninstall();
}

void GameUI::InstallHooks() {
    HudLink::Install({[this](int i) { ShowTuto(i); }, [this](int i) { HideTuto(i); },
                      [this] { NextLvlPannel(); }, [this] { ChooseLvlPannel(); }});
}

void GameUI::Build() {
    GameObject* root = gameObject;

    // The status block and the skills: "Aptitudes".
    aptitudes_ = Child(root, "Aptitudes");
    statusFrame_ = Picture(aptitudes_, "Status", UiArt::Panel, 0, UiArt::PanelBorder);
    lvlTxt_ = Text(aptitudes_, "LvlTxt", 28, TextAlign::Left, 3);
    minionIcon_ = Picture(aptitudes_, "SkeletIcon", HudArt::Minion, 3);
    skeletTxt_ = Text(aptitudes_, "SkeletNb", 26, TextAlign::Left, 3);
    life_ = MakeBar(aptitudes_, "Life", {0.82f, 0.14f, 0.12f, 1}, 1);
    lifeValue_ = Text(life_->gameObject, "LifeValue", 20, TextAlign::Center, 3);
    lifeValue_->color = {1, 0.95f, 0.9f, 1};
    mana_ = MakeBar(aptitudes_, "Mana", {0.22f, 0.42f, 0.96f, 1}, 1);
    experience_ = MakeBar(aptitudes_, "ExpBar", {0.95f, 0.76f, 0.25f, 1}, 1);
    experience_->inset = 4;
    for (int i = 0; i < kSkills; ++i) {
        const std::string name = "Skill" + std::to_string(i);
        auto* cell = Child(aptitudes_, name.c_str())->AddComponent<IconCell>();
        cell->order = 1;
        cell->padding = 6;
        capacities_[static_cast<size_t>(i)] = cell;
    }
    selectAttack_ = Picture(aptitudes_, "SelectAttack", HudArt::MarkAttack, 4);
    selectAura_ = Picture(aptitudes_, "SelectAura", HudArt::MarkAura, 4);
    markers_ = {selectAttack_, selectAura_};
    Disable(0);

    // The button block: "Buttons".
    buttons_ = Child(root, "Buttons");
    lifeBtn_ = IconButton(buttons_, "LifeBtn", HudArt::LifeBtn);
    manaBtn_ = IconButton(buttons_, "ManaBtn", HudArt::ManaBtn);
    inventoryBtn_ = IconButton(buttons_, "InventoryBtn", HudArt::InventoryBtn);
    skillsBtn_ = IconButton(buttons_, "SkillsBtn", HudArt::SkillsBtn);
    townBtn_ = IconButton(buttons_, "TownBtn", HudArt::TownBtn);
    lifeTxt_ = Text(buttons_, "LifeTxt", 24, TextAlign::Right, 3);
    manaTxt_ = Text(buttons_, "ManaTxt", 24, TextAlign::Right, 3);
    for (TextBox* t : {lifeTxt_, manaTxt_}) {
        t->color = {1, 1, 1, 1};
        t->wrap = false;
    }
    // Texts with the world under them keep a dark rim, so they hold on sand and snow as on stone.
    for (TextBox* t : {lifeTxt_, manaTxt_, lifeValue_}) t->outline = TextRim;
    plus_ = Picture(buttons_, "Plus", HudArt::Plus, 4)->gameObject;
    full_ = Picture(buttons_, "Full", HudArt::Full, 4)->gameObject;

    // The mini-map corner with the pause button.
    miniMap_ = Child(root, "MiniMap");
    mapFrame_ = Picture(miniMap_, "Frame", HudArt::MapFrame, 0, HudArt::MapFrameBorder);
    mapView_ = Child(miniMap_, "Cadre")->AddComponent<MiniMapView>();
    mapView_->sortingOrder = 1;
    mapView_->dot = Art(HudArt::HeroDot);
    pauseBtn_ = IconButton(miniMap_, "PauseBtn", HudArt::PauseBtn);

    questTxt_ = Text(root, "QuestTxt", 22, TextAlign::Right, 5);
    questTxt_->valign = VAnchor::Top;
    questTxt_->outline = TextRim;

    // The enemy under the finger.
    enemyInfo_ = Child(root, "EnemyInfo");
    enemyFrame_ = Picture(enemyInfo_, "Frame", UiArt::Panel, 0, UiArt::PanelBorder);
    enemyTxt_ = Text(enemyInfo_, "EnemyTxt", 24, TextAlign::Center, 3);
    enemyTxt_->wrap = false;
    enemyLife_ = MakeBar(enemyInfo_, "EnemyLife", {0.82f, 0.14f, 0.12f, 1}, 1);
    enemyDesc_ = Child(enemyInfo_, "EnemyDesc");
    Picture(enemyDesc_, "Frame", UiArt::Panel, 0, UiArt::PanelBorder);
    enemyDescTxt_ = Text(enemyDesc_, "EnemyDescTxt", 20, TextAlign::Center, 3);
    enemyDescTxt_->color = {1, 0.72f, 0.45f, 1};
    enemyInfo_->SetActive(false);

    // The stage-end panels, above the HUD.
    nextStage_ = Child(root, "NextLevel")->AddComponent<NextStagePanel>();
    nextStage_->onCycleEnd = [this] { EndMenu(); };
    destinations_ = Child(root, "ChooseLevel")->AddComponent<DestinationPanel>();

    // The tutorials, each beside what it explains.
    tutorials_[0] = MakeBubble(root, "TutoMove");
    tutorials_[1] = MakeBubble(aptitudes_, "TutoExp");
    tutorials_[2] = MakeBubble(aptitudes_, "TutoMagie");
    tutorials_[3] = MakeBubble(buttons_, "TutoLevelUp");
    tutorials_[4] = MakeBubble(buttons_, "TutoInv");
    tutorials_[5] = MakeBubble(buttons_, "TutoTown");
    tutorials_[6] = MakeBubble(buttons_, "TutoPotion");
}

void GameUI::Start() {
    // The icons of the hero's class, known once the scene has woken.
    for (int i = 0; i < kSkills; ++i)
        capacities_[static_cast<size_t>(i)]->SetIcon(
            Art("Skills/" + std::string(HeroClassName(GlobalVars::Classe)) + "/Skills_" + std::to_string(i)));
    for (Bubble* b : tutorials_) b->gameObject->SetActive(false);
    UpdateTexts();
}

void GameUI::StageHanded() {
    // Closing the inventory shows the experience bubble (once, like every bubble).
    // The experience bubble comes after the third kill; closing the bag brings it back only then.
    if (Inventory* inv = Bag())
        inv->onClosed = [this] {
            if (GlobalVars::Killed > 2) ShowTuto(1);
        };
}

// --- Tutorials ---

void GameUI::ShowTuto(int Index) {
    if (Index < 0 || Index >= kTutorials || tutoState_[static_cast<size_t>(Index)]) return;
    // After three kills the player moves well enough: the move bubble makes way for the experience
    // one, which may stand in its place.
    if (Index == 1) HideTuto(0);
    tutorials_[static_cast<size_t>(Index)]->gameObject->SetActive(true);
}

void GameUI::HideTuto(int Index) {
    if (Index < 0 || Index >= kTutorials) return;
    GameObject* b = tutorials_[static_cast<size_t>(Index)]->gameObject;
    if (!b->activeSelf) return;
    b->SetActive(false);
    tutoState_[static_cast<size_t>(Index)] = true;
    if (Index == 1) ShowTuto(2);
}

bool GameUI::TutoShown(int Index) const {
    if (Index < 0 || Index >= kTutorials) return false;
    return tutorials_[static_cast<size_t>(Index)]->gameObject->activeSelf;
}

void GameUI::SetTutoState(const std::vector<bool>& state) {
    for (size_t i = 0; i < tutoState_.size(); ++i) {
        tutoState_[i] = i < state.size() && state[i];
        // A bubble showing for a tutorial this stage's player had already done goes away.
        if (tutoState_[i]) tutorials_[i]->gameObject->SetActive(false);
    }
}

// --- Skill markers ---

void GameUI::Enable(int Capacity, int type) {
    HideTuto(2);
    if (Capacity < 0 || Capacity >= kSkills) return;
    const size_t m = type != 0 ? 1 : 0;
    (type != 0 ? auraOn_ : attackOn_) = Capacity;
    markers_[m]->enabled = true;
    markers_[m]->rect = capacities_[static_cast<size_t>(Capacity)]->Area();
}

void GameUI::Disable(int /*Capacity*/) {
    attackOn_ = auraOn_ = -1;
    for (UiImage* m : markers_) m->enabled = false;
}

int GameUI::AttackIcon(HeroClass classe, int attackType, int flecheType) {
    switch (classe) {
        case HeroClass::Warrior:
            return attackType == 3 ? 0 : attackType == 2 ? 1 : attackType == 1 ? 4 : -1;
        case HeroClass::Archer:
            return flecheType >= 1 && flecheType <= 5 ? flecheType - 1 : -1;
        case HeroClass::Wizard:
            return attackType == 7 ? 0 : attackType == 6 ? 3 : attackType == 5 ? 1 : -1;
        case HeroClass::Necro:
            return attackType == 5 ? 1 : attackType == 3 ? 3 : -1;
    }
    return -1;
}

int GameUI::AuraIcon(HeroClass classe, int auraType) {
    switch (classe) {
        case HeroClass::Warrior:
        case HeroClass::Necro:
            return auraType == 5 ? 7 : auraType == 4 ? 3 : auraType == 3 ? 6 : -1;
        case HeroClass::Archer:
            return auraType == 2 ? 6 : auraType == 5 ? 7 : auraType == 4 ? 5 : -1;
        case HeroClass::Wizard:
            return auraType == 2 ? 7 : auraType == 1 ? 2 : -1;
    }
    return -1;
}

Rect GameUI::TutorialFrame(size_t i) const {
    return tutorials_[i]->Frame();
}
