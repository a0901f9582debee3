#pragma once
// A question the stage asks the player at a portal (go on to the next stage; which camp to travel
// to). It is a full-screen panel above the HUD: it holds the world while it asks, it alone hears
// presses, and Escape means "stay".
//
// The answers end it in one of two ways. Staying lets the game run at once (the 9-frame input lock
// keeps the answering tap from the hero). Travelling keeps the world held: the stage change that
// follows lets it go once the next stage is in.
#include "ui/Panel.h"

namespace PanelRole {
inline constexpr const char* NextStage = "nextStage";
inline constexpr const char* Destinations = "destinations";
}  // namespace PanelRole

class StageDialog : public Panel {
public:
    StageDialog();
    bool ManageKey(Key key) override;
    // The question is taken back unanswered (the town portal replaces it); the world stays held for
    // the journey that follows.
    void Withdraw();

protected:
    void Stay();
    void Travel();
};
