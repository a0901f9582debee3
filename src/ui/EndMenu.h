#pragma once
// The end of a cycle of stages ("End"): congratulations, then on into the next cycle (the slot is
// continued from its saved highest stage) or back to the title.
#include "ui/FrontScreen.h"

class Button;
class TextBox;

class EndMenu : public FrontScreen {
public:
    COMPONENT(EndMenu)
    void Awake() override;
    void UpdateTexts() override;
    void ContinueBtn();
    void MainMenuBtn();

private:
    TextBox *title_ = nullptr, *body_ = nullptr;
    Button *continue_ = nullptr, *main_ = nullptr;
};
