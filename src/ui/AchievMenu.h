#pragma once
// The achievements screen: the eight badges, each shown when unlocked and as a lock otherwise.
#include <array>

#include "ui/FrontScreen.h"

class Button;
class TextBox;
class UiImage;

class AchievMenu : public FrontScreen {
public:
    COMPONENT(AchievMenu)
    void Awake() override;
    void UpdateTexts() override;
    void BackBtn();
    // Whether achievement k (1 to 8) shows its badge rather than the lock.
    bool Shown(int k) const;

protected:
    bool Back() override;

private:
    TextBox* title_ = nullptr;
    Button* back_ = nullptr;
    std::array<UiImage*, 8> badges_{}, locks_{};
    std::array<TextBox*, 8> names_{};
};
