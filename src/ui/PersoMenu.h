#pragma once
// The class screen ("Perso"): the four heroes side by side; a tap shows that class's panel with its
// eight skills, and "Select" there clears the slot for the new game and goes to the intro.
#include <array>

#include "core/HeroClass.h"
#include "ui/FrontScreen.h"

class Button;
class FrontDialog;
class TextBox;

class PersoMenu : public FrontScreen {
public:
    COMPONENT(PersoMenu)
    void Awake() override;
    void UpdateTexts() override;
    // The cards are spread over the width: a new width places them anew.
    void OnScreenResized() override;

    void SelectArcher() { Select(HeroClass::Archer); }
    void SelectWarrior() { Select(HeroClass::Warrior); }
    void SelectWizard() { Select(HeroClass::Wizard); }
    void SelectNecro() { Select(HeroClass::Necro); }
    void Select(HeroClass c);
    void CloseDesc();
    void SelectPerso();
    void BackBtn();

    // The layout of the four class buttons for a screen W wide: the scale they are drawn at and the
    // horizontal centre of each (screen-centre offsets, Q = W / 4 apart).
    struct Layout {
        float scale = 1;
        std::array<float, 4> x{};
    };
    static Layout LayoutFor(float screenWidth);
    static constexpr float ButtonWidth = 220;

protected:
    bool Back() override;

private:
    struct ClassParts {
        GameObject* card = nullptr;  // the button, the figure and the name
        Button* button = nullptr;
        TextBox* name = nullptr;
        FrontDialog* desc = nullptr;
        TextBox* descTitle = nullptr;
        std::array<TextBox*, 8> capa{};
        Button* select = nullptr;
        Button* back = nullptr;
    };
    void BuildClass(size_t k);
    void BuildCard(size_t k);
    std::array<ClassParts, 4> classes_{};
    TextBox* title_ = nullptr;
    Button* back_ = nullptr;
};
