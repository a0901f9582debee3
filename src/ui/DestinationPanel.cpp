#include "ui/DestinationPanel.h"

#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "ui/Button.h"
#include "ui/HudArt.h"
#include "ui/HudParts.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

using namespace HudParts;

namespace {
constexpr const char* kNames[DestinationPanel::kChoices] = {"Current", "Desert", "Meadow", "Tundra", "Hell"};
constexpr int kLabels[DestinationPanel::kChoices] = {364, 366, 367, 368, 369};

Destinations::Choice ChoiceAt(size_t k) {
    return static_cast<Destinations::Choice>(k);
}

bool Offered(Destinations::Choice c) {
    return Destinations::IsOn(c, GlobalVars::MaxStage, GlobalVars::CurrentStage);
}
}  // namespace

DestinationPanel::DestinationPanel() {
    role = PanelRole::Destinations;
}

void DestinationPanel::Awake() {
    StageDialog::Awake();
    GameObject* root = gameObject;
    slab_ = Picture(root, "Frame", UiArt::Panel, 7, UiArt::PanelBorder);
    text_ = Text(root, "Text", 32, TextAlign::Center, 8);
    for (size_t k = 0; k < choices_.size(); ++k) {
        Button* b = SlabButton(root, kNames[k], 8);
        b->onClick = [this, k] { Choose(ChoiceAt(k)); };
        choices_[k] = b;
    }
    for (size_t k = 0; k < emblems_.size(); ++k) {
        Button* camp = choices_[k + 1];
        camp->labelHeight = 26;
        emblems_[k] = Picture(camp->gameObject, "Emblem", HudArt::BiomePrefix + std::to_string(k), 9);
    }
    close_ = IconButton(root, "CloseBtn", HudArt::CloseBtn);
    close_->order = 8;
    close_->onClick = [this] { Stay(); };
    mainWidget = choices_[Destinations::Current];
    UpdateTexts();
}

void DestinationPanel::Update() {
    // Looked at while the panel holds the world still.
    Refresh();
}

void DestinationPanel::Refresh() {
    for (size_t k = 0; k < emblems_.size(); ++k) {
        const bool on = Offered(ChoiceAt(k + 1));
        Button* b = choices_[k + 1];
        b->alpha = on ? 1.f : 0.2f;
        b->labelColor = on ? Color{1, 0.9f, 0.6f, 1} : Color{0.29f, 0.27f, 0.21f, 1};
        emblems_[k]->color = {1, 1, 1, on ? 1.f : 0.2f};
    }
}

bool DestinationPanel::ManageClick(Vec2 p) {
    // A camp that is not offered lets the press through.
    for (size_t k = 1; k < choices_.size(); ++k)
        if (choices_[k]->Hit(p) && !Offered(ChoiceAt(k))) return false;
    return StageDialog::ManageClick(p);
}

std::vector<Widget*> DestinationPanel::Focusables() const {
    std::vector<Widget*> out;
    for (size_t k = 0; k < choices_.size(); ++k)
        if (choices_[k]->Visible() && Offered(ChoiceAt(k))) out.push_back(choices_[k]);
    if (close_->Visible()) out.push_back(close_);
    return out;
}

void DestinationPanel::Choose(Destinations::Choice c) {
    if (!Offered(c)) return;
    if (PlayerManager* hero = Hero()) hero->ChangeStage(Destinations::Target(c, GlobalVars::MaxStage));
    Travel();
}

void DestinationPanel::UpdateTexts() {
    if (!text_) return;
    text_->text = GlobalVars::SetText(363);
    for (size_t k = 0; k < choices_.size(); ++k) choices_[k]->label = GlobalVars::SetText(kLabels[k]);
    // Placed again now, though hidden: they show with these labels when the panel opens.
    for (Button* b : choices_) b->Sync();
}

void DestinationPanel::Layout(float width) {
    if (!close_) return;
    const float W = width;
    constexpr float kBtn = 96;
    const Rect choose{W / 2 - 440, 96, 880, 520};
    Place(slab_, choose);
    Place(text_, {choose.x + 120, choose.y + 28, choose.width - 240, 90});
    Place(close_, {choose.x + choose.width - kBtn - 18, choose.y + 18, kBtn, kBtn});
    Place(choices_[Destinations::Current], {W / 2 - 280, choose.y + 140, 560, kBtn});
    for (size_t k = 0; k < emblems_.size(); ++k) {
        const Rect r{W / 2 + (k % 2 == 0 ? -420.f : 10.f), choose.y + 264 + static_cast<float>(k / 2) * 116,
                     410, kBtn};
        Place(choices_[k + 1], r);
        Place(emblems_[k], {r.x + 14, r.y + 22, 52, 52});
    }
}
