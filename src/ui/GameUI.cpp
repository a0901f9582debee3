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
#include "ui/HudArt.h"
#include "ui/IconCell.h"
#include "ui/MiniMapView.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
GameObject* Child(GameObject* parent, const char* name) {
    return World::Current().Create(name, parent);
}

std::shared_ptr<SpriteAsset> Art(const std::string& path) {
    return Resources::LoadSprite(path);
}

UiImage* Picture(GameObject* parent, const char* name, const std::string& art, int order, int border = 0) {
    auto* img = Child(parent, name)->AddComponent<UiImage>();
    img->sprite = Art(art);
    img->border = border;
    img->useRect = true;
    img->sortingOrder = order;
    return img;
}

constexpr Color kTextRim{0.05f, 0.04f, 0.03f, 0.95f};

TextBox* Text(GameObject* parent, const char* name, float height, TextAlign align, int order) {
    auto* t = Child(parent, name)->AddComponent<TextBox>();
    t->useRect = true;
    t->pixelHeight = height;
    t->align = align;
    t->sortingOrder = order;
    t->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    return t;
}

// A square button whose picture is its icon (its pushed twin named with the suffix).
Button* IconButton(GameObject* parent, const char* name, const char* art) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->normal = Art(art);
    b->pressed = Art(std::string(art) + HudArt::PressedSuffix);
    b->border = 0;
    b->order = 1;
    b->box.size = {96, 96};
    return b;
}

// A button on the shared slab, for the dialogs.
Button* SlabButton(GameObject* parent, const char* name, int order) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->order = order;
    b->labelHeight = 28;
    return b;
}

Bar* MakeBar(GameObject* parent, const char* name, Color fill, int order) {
    auto* b = Child(parent, name)->AddComponent<Bar>();
    b->fillColor = fill;
    b->order = order;
    return b;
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
    GlobalVars::GameUI = this;
    Build();
    InstallHooks();
    Layout();
    UpdateTexts();
}

void GameUI::OnDestroy() {
    Panel::OnDestroy();
    if (GlobalVars::GameUI != this) return;
    GlobalVars::GameUI = nullptr;
    HudLink::Uninstall();
}

void GameUI::InstallHooks() {
    HudLink::Install({[this](int i) { ShowTuto(i); }, [this](int i) { HideTuto(i); },
                      [this] { NextLvlPannel(); }, [this] { ChooseLvlPannel(); }});
}

void GameUI::Build() {
    GameObject* root = gameObject;

    // The status block and the skills: "Aptitudes".
    Aptitudes = Child(root, "Aptitudes");
    statusFrame_ = Picture(Aptitudes, "Status", UiArt::Panel, 0, UiArt::PanelBorder);
    LvlTxt = Text(Aptitudes, "LvlTxt", 28, TextAlign::Left, 3);
    minionIcon_ = Picture(Aptitudes, "SkeletIcon", HudArt::Minion, 3);
    SkeletTxt = Text(Aptitudes, "SkeletNb", 26, TextAlign::Left, 3);
    Life = MakeBar(Aptitudes, "Life", {0.82f, 0.14f, 0.12f, 1}, 1);
    lifeValue_ = Text(Life->gameObject, "LifeValue", 20, TextAlign::Center, 3);
    lifeValue_->color = {1, 0.95f, 0.9f, 1};
    Mana = MakeBar(Aptitudes, "Mana", {0.22f, 0.42f, 0.96f, 1}, 1);
    Experience = MakeBar(Aptitudes, "ExpBar", {0.95f, 0.76f, 0.25f, 1}, 1);
    Experience->inset = 4;
    for (int i = 0; i < kSkills; ++i) {
        const std::string name = "Skill" + std::to_string(i);
        auto* cell = Child(Aptitudes, name.c_str())->AddComponent<IconCell>();
        cell->order = 1;
        cell->padding = 6;
        Capacities[static_cast<size_t>(i)] = cell;
    }
    SelectAttack = Picture(Aptitudes, "SelectAttack", HudArt::MarkAttack, 4);
    SelectAura = Picture(Aptitudes, "SelectAura", HudArt::MarkAura, 4);
    markers_ = {SelectAttack, SelectAura};
    Disable(0);

    // The button block: "Buttons".
    Buttons = Child(root, "Buttons");
    LifeBtn = IconButton(Buttons, "LifeBtn", HudArt::LifeBtn);
    ManaBtn = IconButton(Buttons, "ManaBtn", HudArt::ManaBtn);
    InventoryBtn = IconButton(Buttons, "InventoryBtn", HudArt::InventoryBtn);
    SkillsBtn = IconButton(Buttons, "SkillsBtn", HudArt::SkillsBtn);
    TownBtn = IconButton(Buttons, "TownBtn", HudArt::TownBtn);
    LifeTxt = Text(Buttons, "LifeTxt", 24, TextAlign::Right, 3);
    ManaTxt = Text(Buttons, "ManaTxt", 24, TextAlign::Right, 3);
    for (TextBox* t : {LifeTxt, ManaTxt}) {
        t->color = {1, 1, 1, 1};
        t->wrap = false;
    }
    // Texts with the world under them keep a dark rim, so they hold on sand and snow as on stone.
    for (TextBox* t : {LifeTxt, ManaTxt, lifeValue_}) t->outline = kTextRim;
    Plus = Picture(Buttons, "Plus", HudArt::Plus, 4)->gameObject;
    Full = Picture(Buttons, "Full", HudArt::Full, 4)->gameObject;

    // The mini-map corner with the pause button.
    MiniMap = Child(root, "MiniMap");
    mapFrame_ = Picture(MiniMap, "Frame", HudArt::MapFrame, 0, HudArt::MapFrameBorder);
    MMCadre = Child(MiniMap, "Cadre")->AddComponent<MiniMapView>();
    MMCadre->sortingOrder = 1;
    MMCadre->dot = Art(HudArt::HeroDot);
    PauseBtn = IconButton(MiniMap, "PauseBtn", HudArt::PauseBtn);

    QuestTxt = Text(root, "QuestTxt", 22, TextAlign::Right, 5);
    QuestTxt->valign = VAnchor::Top;
    QuestTxt->outline = kTextRim;

    // The enemy under the finger.
    EnemyInfo = Child(root, "EnemyInfo");
    enemyFrame_ = Picture(EnemyInfo, "Frame", UiArt::Panel, 0, UiArt::PanelBorder);
    EnemyTxt = Text(EnemyInfo, "EnemyTxt", 24, TextAlign::Center, 3);
    EnemyTxt->wrap = false;
    EnemyLife = MakeBar(EnemyInfo, "EnemyLife", {0.82f, 0.14f, 0.12f, 1}, 1);
    EnemyDesc = Child(EnemyInfo, "EnemyDesc");
    Picture(EnemyDesc, "Frame", UiArt::Panel, 0, UiArt::PanelBorder);
    EnemyDescTxt = Text(EnemyDesc, "EnemyDescTxt", 20, TextAlign::Center, 3);
    EnemyDescTxt->color = {1, 0.72f, 0.45f, 1};
    EnemyInfo->SetActive(false);

    // The next-stage question.
    NextLevel = Child(root, "NextLevel");
    nextFrame_ = Picture(NextLevel, "Frame", UiArt::Panel, 7, UiArt::PanelBorder);
    NextLevelTxt = Text(NextLevel, "Text", 32, TextAlign::Center, 8);
    YesBtn = SlabButton(NextLevel, "YesBtn", 8);
    NoBtn = SlabButton(NextLevel, "NoBtn", 8);
    NextLevel->SetActive(false);

    // The destination panel of the camp's red portal.
    ChooseLevel = Child(root, "ChooseLevel");
    chooseFrame_ = Picture(ChooseLevel, "Frame", UiArt::Panel, 7, UiArt::PanelBorder);
    ChooseLevelTxt = Text(ChooseLevel, "Text", 32, TextAlign::Center, 8);
    CurrentBtn = SlabButton(ChooseLevel, "Current", 8);
    DesertBtn = SlabButton(ChooseLevel, "Desert", 8);
    MeadowBtn = SlabButton(ChooseLevel, "Meadow", 8);
    TundraBtn = SlabButton(ChooseLevel, "Tundra", 8);
    HellBtn = SlabButton(ChooseLevel, "Hell", 8);
    int k = 0;
    for (Button* b : {DesertBtn, MeadowBtn, TundraBtn, HellBtn}) {
        b->labelHeight = 26;
        biomeMarks_[static_cast<size_t>(k)] =
            Picture(b->gameObject, "Emblem", HudArt::BiomePrefix + std::to_string(k), 9);
        ++k;
    }
    CloseBtn = IconButton(ChooseLevel, "CloseBtn", HudArt::CloseBtn);
    CloseBtn->order = 8;
    ChooseLevel->SetActive(false);

    // The tutorials, each beside what it explains.
    Tutorials[0] = MakeBubble(root, "TutoMove");
    Tutorials[1] = MakeBubble(Aptitudes, "TutoExp");
    Tutorials[2] = MakeBubble(Aptitudes, "TutoMagie");
    Tutorials[3] = MakeBubble(Buttons, "TutoLevelUp");
    Tutorials[4] = MakeBubble(Buttons, "TutoInv");
    Tutorials[5] = MakeBubble(Buttons, "TutoTown");
    Tutorials[6] = MakeBubble(Buttons, "TutoPotion");
}

void GameUI::Start() {
    // The icons of the hero's class, known once the scene has woken.
    for (int i = 0; i < kSkills; ++i)
        Capacities[static_cast<size_t>(i)]->SetIcon(
            Art("Skills/" + std::string(HeroClassName(GlobalVars::Classe)) + "/Skills_" + std::to_string(i)));
    for (Bubble* b : Tutorials) b->gameObject->SetActive(false);
    // Closing the inventory shows the experience bubble (once, like every bubble).
    // The experience bubble comes after the third kill; closing the bag brings it back only then.
    if (Inventory* inv = GlobalVars::Inventory)
        inv->onClosed = [this] {
            if (GlobalVars::Killed > 2) ShowTuto(1);
        };
    UpdateTexts();
}

// --- Tutorials ---

void GameUI::ShowTuto(int Index) {
    if (Index < 0 || Index >= kTutorials || TutoState[static_cast<size_t>(Index)]) return;
    // After three kills the player moves well enough: the move bubble makes way for the experience
    // one, which may stand in its place.
    if (Index == 1) HideTuto(0);
    Tutorials[static_cast<size_t>(Index)]->gameObject->SetActive(true);
}

void GameUI::HideTuto(int Index) {
    if (Index < 0 || Index >= kTutorials) return;
    GameObject* b = Tutorials[static_cast<size_t>(Index)]->gameObject;
    if (!b->activeSelf) return;
    b->SetActive(false);
    TutoState[static_cast<size_t>(Index)] = true;
    if (Index == 1) ShowTuto(2);
}

bool GameUI::TutoShown(int Index) const {
    if (Index < 0 || Index >= kTutorials) return false;
    return Tutorials[static_cast<size_t>(Index)]->gameObject->activeSelf;
}

void GameUI::SetTutoState(const std::vector<bool>& state) {
    for (size_t i = 0; i < TutoState.size(); ++i) {
        TutoState[i] = i < state.size() && state[i];
        // A bubble showing for a tutorial this stage's player had already done goes away.
        if (TutoState[i]) Tutorials[i]->gameObject->SetActive(false);
    }
}

// --- Skill markers ---

void GameUI::Enable(int Capacity, int type) {
    HideTuto(2);
    if (Capacity < 0 || Capacity >= kSkills) return;
    const size_t m = type != 0 ? 1 : 0;
    (type != 0 ? auraOn_ : attackOn_) = Capacity;
    markers_[m]->enabled = true;
    markers_[m]->rect = Capacities[static_cast<size_t>(Capacity)]->Area();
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
