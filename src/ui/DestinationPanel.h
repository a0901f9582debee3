#pragma once
// The destination panel of a camp's red portal: back to the dungeon's highest stage, or one of the
// four camps, faded while not offered (such a press goes through to nothing); the close button stays.
#include <array>
#include <vector>

#include "ui/Destinations.h"
#include "ui/StageDialog.h"

class Button;
class TextBox;
class UiImage;

class DestinationPanel : public StageDialog {
public:
    COMPONENT(DestinationPanel)
    static constexpr int kChoices = 5;

    DestinationPanel();
    void Awake() override;
    void Update() override;
    void UpdateTexts() override;
    bool ManageClick(Vec2 screenPoint) override;
    // The camps on offer and the close button; the focus starts on the way back to the dungeon.
    std::vector<Widget*> Focusables() const override;
    // Centred on a screen `width` pixels wide.
    void Layout(float width);
    // The camps' looks for the slot's highest stage and the current one.
    void Refresh();

    const Button* ChoiceBtn(Destinations::Choice c) const { return choices_[static_cast<size_t>(c)]; }
    const Button* CloseBtn() const { return close_; }

private:
    void Choose(Destinations::Choice c);

    UiImage* slab_ = nullptr;
    TextBox* text_ = nullptr;
    // Indexed by Destinations::Choice.
    std::array<Button*, kChoices> choices_{};
    std::array<UiImage*, kChoices - 1> emblems_{};
    Button* close_ = nullptr;
};
