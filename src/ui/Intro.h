#pragma once
// The two story screens ("Intro1", "Intro2"): an illustration and a few lines. The first leads on to
// the second or skips to the game; the second leads to the game.
#include <string>

#include "ui/FrontScreen.h"

class Button;
class TextBox;

class Intro : public FrontScreen {
public:
    COMPONENT(Intro)
    // Which page this scene is: 1 or 2 (set in the scene file).
    int page = 1;

    void Describe(Fields& f) override;
    void Awake() override;
    void UpdateTexts() override;
    void NextBtn();
    void SkipBtn();

private:
    TextBox* story_ = nullptr;
    Button *next_ = nullptr, *skip_ = nullptr;
};
