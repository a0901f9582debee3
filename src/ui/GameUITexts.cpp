// The HUD's texts in the current language, written at set-up and again after a language change;
// the things lying on the stage whose texts the player reads (floor items, the pick-up hint) are
// re-texted with them. Enemy descriptions are looked up each frame, so they follow by themselves.
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/Input.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/TextBox.h"

namespace {
// Body text of each tutorial bubble; all share the title 310 ("Info").
constexpr int kTutoBody[GameUI::kTutorials] = {315, 311, 316, 313, 312, 321, 318};
// The same while a gamepad is played: they name its buttons instead of a tap.
constexpr int kTutoPadBody[GameUI::kTutorials] = {410, 311, 411, 412, 413, 414, 415};
}  // namespace

bool GameUI::PadTexts() {
    return Input::PadConnected() && Input::FrameState().padLeads;
}

void GameUI::UpdateTexts() {
    if (!NextLevelTxt) return;
    NextLevelTxt->text = GlobalVars::SetText(360);
    YesBtn->label = GlobalVars::SetText(361);
    NoBtn->label = GlobalVars::SetText(362);
    ChooseLevelTxt->text = GlobalVars::SetText(363);
    CurrentBtn->label = GlobalVars::SetText(364);
    DesertBtn->label = GlobalVars::SetText(366);
    MeadowBtn->label = GlobalVars::SetText(367);
    TundraBtn->label = GlobalVars::SetText(368);
    HellBtn->label = GlobalVars::SetText(369);
    for (int i = 0; i < kTutorials; ++i) {
        Bubble* b = Tutorials[static_cast<size_t>(i)];
        b->title = GlobalVars::SetText(310);
        b->body = GlobalVars::SetText(PadTexts() ? kTutoPadBody[i] : kTutoBody[i]);
    }
    // Widgets that are not shown now are placed again when they next show.
    for (Button* b : {YesBtn, NoBtn, CurrentBtn, DesertBtn, MeadowBtn, TundraBtn, HellBtn}) b->Sync();
    if (GlobalVars::Actors) GlobalVars::Actors->UpdateTexts();
}
