// The inventory screen's character panel (the hero's figures with what he wears) and the panel of
// the attribute points.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/Figures.h"
#include "ui/InventoryLayout.h"
#include "ui/InventoryMenu.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

using namespace InventoryLayout;

namespace {
// Rows of the panel: a label id (0 for none) and the figure's name ("" for none).
struct Row {
    int label;
    const char* figure;
};
constexpr Row kRows[] = {
    {0, "LevelTxt"},     {61, "StrengthTxt"}, {62, "DexterityTxt"}, {63, "IntelligenceTxt"},
    {64, "VitalityTxt"}, {65, "HealthTxt"},   {66, "ManaTxt"},      {67, "DamageTxt"},
    {68, "DefenseTxt"},  {69, "DodgeTxt"},    {70, "SpeedTxt"},     {71, ""},
    {72, "FireTxt"},     {73, "IceTxt"},      {74, "PoisonTxt"},    {75, "LightningTxt"},
    {76, "ExpTxt"},      {77, "GoldTxt"},
};

const Color kGreen{0.3f, 1, 0.3f, 1};
const Color kPlain{1, 0.9f, 0.6f, 1};

TextBox* NewText(GameObject* parent, const char* name, Vec2 centre, Vec2 size, float height, TextAlign align,
                 int order) {
    auto* t = World::Current().Create(name, parent)->AddComponent<TextBox>();
    t->box.offset = centre;
    t->box.size = size;
    t->pixelHeight = height;
    t->align = align;
    t->sortingOrder = order;
    t->wrap = false;
    return t;
}

// .NET's "F1" below 10 and "F0" from 10.
std::string DamageFigure(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v < 10 ? "%.1f" : "%.0f", static_cast<double>(v));
    return buf;
}
std::string Rounded(float v) {
    return Figures::Rounded(v);
}
}  // namespace

void InventoryMenu::BuildCharacter() {
    character_ = World::Current().Create("Character", inventoryPage_);
    GameObject* labels = World::Current().Create("Labels", character_);
    GameObject* texts = World::Current().Create("Texts", character_);
    auto* title = NewText(labels, "TitleLbl", {kLabelX + kValueW / 2 + 10, kRowTop - 48},
                          {kLabelW + kValueW, 40}, 30, TextAlign::Left, kOrder + 2);
    title->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    labels_.emplace_back(60, title);
    float y = kRowTop;
    for (const Row& r : kRows) {
        if (r.label) {
            auto* l =
                NewText(labels, "Lbl", {kLabelX, y}, {kLabelW, kRowStep}, 20, TextAlign::Left, kOrder + 2);
            l->color = {0.85f, 0.85f, 0.9f, 1};
            labels_.emplace_back(r.label, l);
        }
        if (*r.figure) {
            // The level stands alone on its row, across both columns.
            const bool wide = !r.label;
            auto* v = NewText(texts, r.figure, wide ? Vec2{kLabelX + kValueW / 2, y} : Vec2{kValueX, y},
                              wide ? Vec2{kLabelW + kValueW, kRowStep} : Vec2{kValueW, kRowStep},
                              wide ? 24 : 20, TextAlign::Left, kOrder + 2);
            v->color = kPlain;
            figures_.emplace_back(r.figure, v);
        }
        y += kRowStep;
    }
}

void InventoryMenu::BuildLevelUp() {
    levelUp_ = World::Current().Create("LevelUp", character_);
    auto* under = World::Current().Create("Backing", levelUp_)->AddComponent<UiImage>();
    under->sprite = Resources::LoadSprite(kBacking);
    under->box.offset = kLevelUpCentre;
    under->box.size = kLevelUpSize - Vec2{16, 16};
    under->color = {1, 1, 1, 0.9f};
    under->sortingOrder = kOrder + 5;
    auto* back = levelUp_->AddComponent<UiImage>();
    back->sprite = Resources::LoadSprite(UiArt::Panel);
    back->border = UiArt::PanelBorder;
    back->box.offset = kLevelUpCentre;
    back->box.size = kLevelUpSize;
    back->sortingOrder = kOrder + 6;
    static const char* kUpNames[4] = {"StrengthTxt", "DexterityTxt", "IntelligenceTxt", "VitalityTxt"};
    static const char* kDescNames[4] = {"DescStr", "DescDex", "DescInt", "DescVit"};
    static const char* kPlusNames[4] = {"PlusStr", "PlusDex", "PlusInt", "PlusVit"};
    for (size_t a = 0; a < 4; ++a) {
        const float y = kLevelUpRowTop + kLevelUpRowStep * static_cast<float>(a);
        // Each row: the attribute and its "+" on one line, its description under both across the
        // panel; every text 12 pixels inside the panel's rim (from 140 left of the centre to 80 right).
        upTexts_[a] = NewText(levelUp_, kUpNames[a], {kLevelUpCentre.x - 25, y - 34}, {170, 26}, 20,
                              TextAlign::Left, kOrder + 7);
        upTexts_[a]->color = kPlain;
        upDescs_[a] = NewText(levelUp_, kDescNames[a], {kLevelUpCentre.x, y + 30}, {220, 64}, 20,
                              TextAlign::Left, kOrder + 7);
        upDescs_[a]->wrap = true;
        upDescs_[a]->valign = VAnchor::Top;
        upDescs_[a]->color = {0.8f, 0.8f, 0.85f, 1};
        Button* plus = World::Current().Create(kPlusNames[a], levelUp_)->AddComponent<Button>();
        plus->box.offset = {kLevelUpCentre.x + 94, y - 34};
        plus->box.size = {56, 56};
        plus->label = "+";
        plus->labelHeight = 36;
        plus->order = kOrder + 7;
        plus->onClick = [this, a] {
            PlayerManager* hero = Hero();
            if (!hero) return;
            if (a == 0) hero->AddStrength();
            if (a == 1) hero->AddDexterity();
            if (a == 2) hero->AddIntelligence();
            if (a == 3) hero->AddVitality();
        };
        plus_[a] = plus;
    }
    GameObject* left = World::Current().Create("LeftPoints", levelUp_);
    leftPoints_ = NewText(left, "Text", {kLevelUpCentre.x, kLevelUpCentre.y + kLevelUpSize.y / 2 - 40},
                          {270, 30}, 20, TextAlign::Center, kOrder + 7);
    leftPoints_->color = {1, 0.85f, 0.3f, 1};
}

void InventoryMenu::RefreshCharacter() {
    const PlayerManager* hero = Hero();
    const Inventory* inv = Bag();
    if (!hero || !inv) return;
    auto set = [&](const char* name, const std::string& text, const Color& c = kPlain) {
        if (TextBox* t = FigureText(name)) {
            t->text = text;
            t->color = c;
        }
    };
    auto attribute = [&](const char* name, int base, int bonus) {
        set(name, std::to_string(base + bonus), bonus >= 1 ? kGreen : kPlain);
    };
    set("HealthTxt", Rounded(hero->vitals.Life) + "/" + Rounded(hero->vitals.MaxLife));
    set("ManaTxt", Rounded(hero->vitals.Mana) + "/" + Rounded(hero->vitals.MaxMana));
    set("LevelTxt", GlobalVars::SetText(82, std::to_string(hero->stats.Level)));
    attribute("StrengthTxt", hero->stats.Strength, inv->GetBonusStr());
    attribute("DexterityTxt", hero->stats.Dexterity, inv->GetBonusDex());
    attribute("IntelligenceTxt", hero->stats.Intelligence, inv->GetBonusInt());
    attribute("VitalityTxt", hero->stats.Vitality, inv->GetBonusVit());
    set("ExpTxt", std::to_string(hero->progress.Experience) + "/" + std::to_string(hero->progress.NextLevel));
    set("DamageTxt", DamageFigure(hero->GetDegatsMin()) + "-" + DamageFigure(hero->GetDegatsMax()),
        inv->GetBonusAtt() > 0 || inv->GetBonusStr() > 0 ? kGreen : kPlain);
    set("DefenseTxt", std::to_string(inv->GetTotalDef()),
        inv->GetBonusDef() > 0 || inv->GetBonusStr() > 0 ? kGreen : kPlain);
    set("GoldTxt", std::to_string(hero->purse.Gold));
    const int dodge = std::min(75, inv->GetBonusEsq() + (hero->stats.Dexterity + inv->GetBonusDex()) / 5);
    set("DodgeTxt", std::to_string(dodge) + "%",
        inv->GetBonusEsq() > 0 || inv->GetBonusDex() > 0 ? kGreen : kPlain);
    const int c =
        std::max(1, inv->GetCadence() - inv->GetBonusSpeed() -
                        static_cast<int>(std::floor((hero->stats.Dexterity + inv->GetBonusDex()) / 5.0)));
    std::string speed = c == 1 ? "Max" : std::to_string(26 - c);
    bool speedUp = inv->GetBonusDex() > 0 || inv->GetBonusSpeed() > 0;
    // The Wizard fights with his spells: his figure is the spell speed alone, a plain number (the
    // attack speed beside it behind a backslash read as a fraction).
    if (GlobalVars::Classe == HeroClass::Wizard) {
        const int s = std::max(
            1, 15 - static_cast<int>(std::floor((hero->stats.Intelligence + inv->GetBonusInt()) / 5.0)));
        speed = s == 1 ? "Max" : std::to_string(16 - s);
        speedUp = inv->GetBonusInt() > 0;
    }
    set("SpeedTxt", speed, speedUp ? kGreen : kPlain);
    set("FireTxt", std::to_string(inv->GetBonusFire()) + "%");
    set("IceTxt", std::to_string(inv->GetBonusIce()) + "%");
    set("PoisonTxt", std::to_string(inv->GetBonusPoison()) + "%");
    set("LightningTxt", std::to_string(inv->GetBonusLightning()) + "%");
    static const int kUp[4] = {61, 62, 63, 64};
    const int base[4] = {hero->stats.Strength, hero->stats.Dexterity, hero->stats.Intelligence,
                         hero->stats.Vitality};
    for (size_t a = 0; a < 4; ++a)
        if (upTexts_[a]) upTexts_[a]->text = GlobalVars::SetText(kUp[a]) + " : " + std::to_string(base[a]);
    if (leftPoints_) leftPoints_->text = GlobalVars::SetText(83, std::to_string(hero->progress.CaracPoints));
    if (levelUp_) levelUp_->SetActive(hero->progress.CaracPoints >= 1);
}
