#pragma once
// The slot screen ("LoadSlot"): three cards with the saved hero of each slot (class title, worn pieces,
// skills) or "Empty". A new game may take any slot; a continued game only a slot in use.
#include <array>

#include "ui/FrontScreen.h"
#include "ui/SlotPreview.h"

class Button;
class TextBox;

class SlotMenu : public FrontScreen {
public:
    COMPONENT(SlotMenu)
    void Awake() override;
    void UpdateTexts() override;

    void SelectSlot0() { SelectSlot(0); }
    void SelectSlot1() { SelectSlot(1); }
    void SelectSlot2() { SelectSlot(2); }
    void SelectSlot(int i);
    void BackBtn();
    // Whether a tap on slot i's card does anything, by the rule above.
    bool CanChoose(int i) const;

protected:
    bool Back() override;

private:
    void BuildCard(int i);
    std::array<SlotPreview, 3> slots_;
    std::array<Button*, 3> cards_{};
    std::array<TextBox*, 3> titles_{};
    TextBox* title_ = nullptr;
    Button* back_ = nullptr;
};
