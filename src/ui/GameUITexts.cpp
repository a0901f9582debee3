// The HUD's texts in the current language, written at set-up and again after a language change;
// the things lying on the stage whose texts the player reads (floor items, the pick-up hint) are
// re-texted with them. Enemy descriptions are looked up each frame, so they follow by themselves.
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/Input.h"
#include "ui/Bubble.h"
#include "ui/GameUI.h"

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
    if (!tutorials_[0]) return;
    for (int i = 0; i < kTutorials; ++i) {
        Bubble* b = tutorials_[static_cast<size_t>(i)];
        b->title = GlobalVars::SetText(310);
        b->body = GlobalVars::SetText(PadTexts() ? kTutoPadBody[i] : kTutoBody[i]);
    }
    if (Stage()) Stage()->UpdateTexts();
}
