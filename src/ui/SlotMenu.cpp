#include "ui/SlotMenu.h"

#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/ScreenKit.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"
#include "world/StartSequence.h"

using namespace ScreenKit;

namespace {
// Cards 300 pixels apart: three fit the narrowest screen (960) with margins.
constexpr float kCardStep = 300;
constexpr Vec2 kCardSize{280, 470};
constexpr float kCardY = 20;

int ClassTitle(HeroClass c) {
    switch (c) {
        case HeroClass::Warrior:
            return 12;
        case HeroClass::Wizard:
            return 21;
        case HeroClass::Necro:
            return 30;
        case HeroClass::Archer:
            return 39;
    }
    return 30;
}
}  // namespace

void SlotMenu::Awake() {
    FrontScreen::Awake();
    title_ = AddText(gameObject, "TitleTxt", "top", {0, 24}, {800, 60}, 42, Gold);
    back_ = AddButton(gameObject, "BackBtn", "bottom-left", {24, -24}, {200, 80}, [this] { BackBtn(); });
    for (int i = 0; i < 3; ++i) BuildCard(i);
    // The first card that may be chosen.
    for (int i = 2; i >= 0; --i)
        if (CanChoose(i)) mainWidget = cards_[static_cast<size_t>(i)];
    UpdateTexts();
}

void SlotMenu::BuildCard(int i) {
    slots_[static_cast<size_t>(i)] = SlotPreview::Read(i);
    const SlotPreview& s = slots_[static_cast<size_t>(i)];
    const Vec2 at{kCardStep * static_cast<float>(i - 1), kCardY};
    GameObject* slot = World::Current().Create("Slot" + std::to_string(i), gameObject);
    Button* card = AddPictureButton(
        slot, "SlotBkg", "Art/Menus/SlotCard", 32, "center", at, kCardSize, [this, i] { SelectSlot(i); }, 20);
    card->interactable = CanChoose(i);
    cards_[static_cast<size_t>(i)] = card;
    titles_[static_cast<size_t>(i)] =
        AddText(slot, "Title", "center", {at.x, at.y - 195}, {250, 44}, 30, Gold, 24);
    if (!s.inUse || !s.looks) return;

    AddImage(slot, "Niche", "Art/Menus/PortraitNiche", "center", {at.x, at.y - 40}, {200, 250}, 22);
    AddHeroFigure(slot, s.classe, *s.looks, "center", {at.x, at.y - 70}, 250, 24);

    // The eight skills in two rows of four, with the class's own icons; an unlearned one is faint.
    const std::string icons = "Art/Skills/" + std::string(HeroClassName(s.classe)) + "/Skills_";
    for (int j = 0; j < 8; ++j) {
        auto* cell = World::Current().Create("Skill" + std::to_string(j), slot)->AddComponent<IconCell>();
        cell->box.SetAnchor("center");
        cell->box.offset = {at.x + 58 * static_cast<float>(j % 4) - 87,
                            at.y + 130 + 58 * static_cast<float>(j / 4)};
        cell->box.size = {54, 54};
        cell->order = 24;
        cell->SetIcon(Resources::LoadSprite(icons + std::to_string(j)));
        const int level = s.skills[static_cast<size_t>(j)];
        cell->SetLabel(std::to_string(level));
        cell->iconColor.a = level == 0 ? 0.2f : 1.f;
        cell->labelColor.a = level == 0 ? 0.45f : 1.f;
    }
}

void SlotMenu::UpdateTexts() {
    title_->text = GlobalVars::SetText(7);
    back_->label = GlobalVars::SetText(0);
    for (int i = 0; i < 3; ++i) {
        const SlotPreview& s = slots_[static_cast<size_t>(i)];
        // A hero file without its inventory shows the card alone.
        titles_[static_cast<size_t>(i)]->text = !s.inUse  ? GlobalVars::SetText(8)
                                                : s.looks ? GlobalVars::SetText(ClassTitle(s.classe))
                                                          : "";
    }
}

bool SlotMenu::CanChoose(int i) const {
    return !GlobalVars::Load || StartSequence::SlotInUse(i);
}

void SlotMenu::SelectSlot(int i) {
    if (!CanChoose(i)) return;
    GlobalVars::Slot = i;
    if (GlobalVars::Load)
        Go("Game", [i] { StartSequence::PrepareContinue(i); });
    else
        Go("Perso");
}

void SlotMenu::BackBtn() {
    Go("Main");
}

bool SlotMenu::Back() {
    BackBtn();
    return true;
}
