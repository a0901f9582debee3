#include "ui/NextStagePanel.h"

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "ui/Button.h"
#include "ui/HudParts.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

using namespace HudParts;

namespace {
constexpr int kCycle = GlobalVars::NbStage * 5;
}  // namespace

NextStagePanel::NextStagePanel() {
    role = PanelRole::NextStage;
}

void NextStagePanel::Awake() {
    StageDialog::Awake();
    GameObject* root = gameObject;
    slab_ = Picture(root, "Frame", UiArt::Panel, 7, UiArt::PanelBorder);
    text_ = Text(root, "Text", 32, TextAlign::Center, 8);
    yes_ = SlabButton(root, "YesBtn", 8);
    no_ = SlabButton(root, "NoBtn", 8);
    yes_->onClick = [this] { Yes(); };
    no_->onClick = [this] { Stay(); };
    mainWidget = yes_;
    UpdateTexts();
}

void NextStagePanel::Yes() {
    if (GlobalVars::CurrentStage % kCycle == kCycle - 1) {
        Stay();
        if (onCycleEnd) onCycleEnd();
        return;
    }
    if (PlayerManager* hero = Hero()) hero->NextStage();
    Travel();
}

void NextStagePanel::UpdateTexts() {
    if (!text_) return;
    text_->text = GlobalVars::SetText(360);
    yes_->label = GlobalVars::SetText(361);
    no_->label = GlobalVars::SetText(362);
    // Placed again now, though hidden: they show with these labels when the question is asked.
    for (Button* b : {yes_, no_}) b->Sync();
}

void NextStagePanel::Layout(float width) {
    if (!yes_) return;
    const float W = width;
    const Rect next{W / 2 - 300, 190, 600, 320};
    Place(slab_, next);
    Place(text_, {next.x + 30, next.y + 36, next.width - 60, 130});
    Place(yes_, {W / 2 - 230, next.y + 190, 200, 96});
    Place(no_, {W / 2 + 30, next.y + 190, 200, 96});
}
