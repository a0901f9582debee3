#include "ui/Button.h"

#include "core/GlobalVars.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "ui/Panel.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

Button::Button() {
    normal = Load(UiArt::ButtonNormal);
    pressed = Load(UiArt::ButtonPressed);
    border = UiArt::ButtonBorder;
    clickSound = UiArt::ClickSound;
    box.size = {240, 96};
}

void Button::Describe(Fields& f) {
    Widget::Describe(f);
    f.Field("normal", normal);
    f.Field("pressed", pressed);
    f.Field("border", border);
    f.Field("label", label);
    f.Field("labelHeight", labelHeight);
    f.Field("labelColor", labelColor);
    f.Field("clickSound", clickSound);
    f.Field("interactable", interactable);
    f.Field("message", message);
}

void Button::EnsureParts() {
    if (image_) return;
    image_ = AddImage(0);
    text_ = AddText(1);
    sound_ = gameObject->AddComponent<AudioSource>();
}

void Button::Start() {
    Sync();
}

void Button::Update() {
    if (pressedLeft_ > 0) --pressedLeft_;
}

const std::shared_ptr<SpriteAsset>& Button::Look() const {
    return pressedLeft_ > 0 && pressed ? pressed : normal;
}

void Button::Sync() {
    EnsureParts();
    const Rect r = Area();
    image_->sprite = Look();
    image_->border = border;
    image_->rect = r;
    image_->sortingLayer = layer;
    image_->sortingOrder = order;
    const float dim = interactable ? 1.f : 0.45f;
    image_->color = {dim, dim, dim, 1};
    text_->text = label;
    text_->pixelHeight = labelHeight;
    // The label sinks with the pressed picture, as the face of a pushed stone would.
    text_->rect = {r.x + 8, r.y + (IsPressed() ? 3.f : 0.f), r.width - 16, r.height};
    text_->sortingLayer = layer;
    text_->sortingOrder = order + 1;
    text_->color = {labelColor.r * dim, labelColor.g * dim, labelColor.b * dim, labelColor.a};
}

Rect Button::HitArea() const {
    return Inflated(Area(), MinTouchSize);
}

bool Button::Hit(Vec2 p) const {
    return Visible() && interactable && HitArea().Contains(p);
}

bool Button::Press(Vec2 p) {
    if (!Hit(p)) return false;
    EnsureParts();
    pressedLeft_ = pressedFrames;
    ++clicks_;
    if (GlobalVars::Effects && !clickSound.empty()) {
        if (sound_->clipPath != clickSound) {
            sound_->clipPath = clickSound;
            sound_->clip = nullptr;
        }
        sound_->Play();
    }
    Act();
    Sync();
    return true;
}

void Button::Act() {
    if (onClick) onClick();
    if (message.empty()) return;
    for (GameObject* o = gameObject->Parent(); o; o = o->Parent())
        if (o->GetComponent<Panel>()) {
            o->SendMessage(message);
            return;
        }
}
