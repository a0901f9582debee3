#include "ui/PersoMenu.h"

#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/HeroFigure.h"
#include "ui/ScreenKit.h"
#include "ui/TextBox.h"
#include "world/StartSequence.h"

using namespace ScreenKit;

namespace {
// Left to right as the screen shows them, with the id of each class's name (its eight skill summaries
// follow it).
constexpr std::array<HeroClass, 4> kOrder = {HeroClass::Archer, HeroClass::Warrior, HeroClass::Wizard,
                                             HeroClass::Necro};
constexpr std::array<int, 4> kNameId = {39, 12, 21, 30};
constexpr float kCardH = 300;
// The two outer heroes stand higher than the two inner ones, as on the original layout.
constexpr std::array<float, 4> kCardY = {-60, 30, 30, -60};
}  // namespace

PersoMenu::Layout PersoMenu::LayoutFor(float W) {
    Layout l;
    const float Q = W / 4;
    if (Q < ButtonWidth + 5) l.scale = Q / (ButtonWidth + 5);
    for (size_t k = 0; k < 4; ++k) l.x[k] = (static_cast<float>(k) - 1.5f) * Q;
    return l;
}

void PersoMenu::Awake() {
    FrontScreen::Awake();
    title_ = AddText(gameObject, "TitleTxt", "top", {0, 24}, {900, 60}, 42, Gold);
    back_ = AddButton(gameObject, "BackBtn", "bottom-left", {24, -24}, {200, 80}, [this] { BackBtn(); });
    for (size_t k = 0; k < 4; ++k) BuildClass(k);
    mainWidget = classes_[0].button;
    CloseDesc();
    UpdateTexts();
}

void PersoMenu::BuildCard(size_t k) {
    const HeroClass c = kOrder[k];
    const std::string name(HeroClassName(c));
    const Layout l = LayoutFor(static_cast<float>(Screen::Width()));
    const float s = l.scale;
    const Vec2 at{l.x[k], kCardY[k]};
    ClassParts& p = classes_[k];
    GameObject* holder = World::Current().Create(name, gameObject);
    p.card = holder;
    p.button = AddPictureButton(
        holder, name + "Btn", "Art/Menus/PortraitNiche", 0, "center", at, {ButtonWidth * s, kCardH * s},
        [this, c] { Select(c); }, 20);
    AddHeroFigure(holder, c, StartingLooks(c), "center", {at.x, at.y - 20 * s}, 270 * s, 22);
    p.name = AddText(holder, "Title", "center", {at.x, at.y + (kCardH / 2 + 26) * s}, {ButtonWidth + 40, 44},
                     32 * std::max(0.8f, s), Gold, 24);
}

void PersoMenu::OnScreenResized() {
    FrontScreen::OnScreenResized();
    for (size_t k = 0; k < classes_.size(); ++k) {
        if (classes_[k].card) World::Current().DestroyImmediate(classes_[k].card);
        BuildCard(k);
    }
    mainWidget = classes_[0].button;
    UpdateTexts();
}

void PersoMenu::BuildClass(size_t k) {
    const std::string name(HeroClassName(kOrder[k]));
    ClassParts& p = classes_[k];
    BuildCard(k);

    // The description panel, over the whole middle of the screen (it fits the narrowest, 960).
    GameObject* d = World::Current().Create(name + "Desc", gameObject);
    p.desc = d->AddComponent<FrontDialog>();
    p.desc->role = name + "Desc";
    p.desc->Build({900, 640}, 40);
    p.descTitle = AddText(d, "Title", "center", {0, -270}, {800, 50}, 38, Gold, 41);
    for (size_t j = 0; j < 8; ++j)
        p.capa[j] = AddText(d, "Capa" + std::to_string(j + 1), "center",
                            {0, -205 + 54 * static_cast<float>(j)}, {820, 50}, 24, Pale, 41);
    p.select = AddButton(
        d, "SelectBtn", "center", {160, 250}, {280, 80}, [this] { SelectPerso(); }, 42);
    p.back = AddButton(
        d, "BackBtn", "center", {-160, 250}, {280, 80}, [this] { CloseDesc(); }, 42);
    p.desc->mainWidget = p.select;
}

void PersoMenu::UpdateTexts() {
    title_->text = GlobalVars::SetText(11);
    back_->label = GlobalVars::SetText(0);
    for (size_t k = 0; k < 4; ++k) {
        ClassParts& p = classes_[k];
        const int n = kNameId[k];
        p.name->text = p.descTitle->text = GlobalVars::SetText(n);
        for (size_t j = 0; j < 8; ++j) p.capa[j]->text = GlobalVars::SetText(n + 1 + static_cast<int>(j));
        p.select->label = GlobalVars::SetText(9);
        p.back->label = GlobalVars::SetText(10);
    }
}

void PersoMenu::Select(HeroClass c) {
    GlobalVars::Classe = c;
    for (size_t k = 0; k < 4; ++k) {
        if (kOrder[k] == c)
            classes_[k].desc->Open();
        else
            classes_[k].desc->Close();
    }
}

void PersoMenu::CloseDesc() {
    for (ClassParts& p : classes_) p.desc->Close();
}

void PersoMenu::SelectPerso() {
    // The slot is cleared only once the player commits: backing out keeps the old game.
    Go("Intro1", [] { StartSequence::PrepareNewGame(GlobalVars::Slot); });
}

void PersoMenu::BackBtn() {
    Go("Main");
}

bool PersoMenu::Back() {
    BackBtn();
    return true;
}
