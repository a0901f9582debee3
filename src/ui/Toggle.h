#pragma once
// An on/off switch: a button with one look for each state that flips at each press (music, sound).
#include <functional>
#include <memory>

#include "ui/Button.h"

class Toggle : public Button {
public:
    COMPONENT(Toggle)
    std::shared_ptr<SpriteAsset> onLook;
    std::shared_ptr<SpriteAsset> offLook;
    bool isOn = false;
    std::function<void(bool)> onChanged;

    Toggle();
    void Describe(Fields& f) override;
    // Sets the state without acting (a screen showing a stored option).
    void SetOn(bool on);

protected:
    void Act() override;
    const std::shared_ptr<SpriteAsset>& Look() const override;
};
