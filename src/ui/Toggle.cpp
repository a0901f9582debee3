#include "ui/Toggle.h"

#include "ui/UiArt.h"

Toggle::Toggle() {
    onLook = Load(UiArt::ToggleOn);
    offLook = Load(UiArt::ToggleOff);
    border = 0;
    box.size = {112, 64};
}

void Toggle::Describe(Fields& f) {
    Button::Describe(f);
    f.Field("onLook", onLook);
    f.Field("offLook", offLook);
    f.Field("isOn", isOn);
}

void Toggle::SetOn(bool on) {
    isOn = on;
    Sync();
}

void Toggle::Act() {
    isOn = !isOn;
    if (onChanged) onChanged(isOn);
    Button::Act();
}

const std::shared_ptr<SpriteAsset>& Toggle::Look() const {
    return isOn ? onLook : offLook;
}
