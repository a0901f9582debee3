#pragma once
// The question at a stage's exit: go on to the next stage, or stay. At the last stage of a cycle
// "Yes" runs the end sequence the HUD is given instead.
#include <functional>

#include "ui/StageDialog.h"

class Button;
class TextBox;
class UiImage;

class NextStagePanel : public StageDialog {
public:
    COMPONENT(NextStagePanel)
    // The end of a cycle (the HUD's end sequence, which must outlive this panel's object).
    std::function<void()> onCycleEnd;

    NextStagePanel();
    void Awake() override;
    void UpdateTexts() override;
    // Centred on a screen `width` pixels wide.
    void Layout(float width);

    const Button* YesBtn() const { return yes_; }
    const Button* NoBtn() const { return no_; }
    const TextBox* Question() const { return text_; }

private:
    void Yes();

    UiImage* slab_ = nullptr;
    TextBox* text_ = nullptr;
    Button* yes_ = nullptr;
    Button* no_ = nullptr;
};
