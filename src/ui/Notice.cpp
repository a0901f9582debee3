#include "ui/Notice.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
// Above the HUD and the panels, which draw at orders up to a few hundred.
constexpr int kOrder = 900;
}  // namespace

Notice& Notice::Show(std::string_view text, int frames) {
    Notice* notice = Find();
    if (!notice) notice = World::Current().Create(kObjectName)->AddComponent<Notice>();
    notice->Say(text, frames);
    return *notice;
}

Notice* Notice::Find() {
    GameObject* obj = World::Current().Find(kObjectName);
    return obj ? obj->GetComponent<Notice>() : nullptr;
}

const std::string& Notice::Text() const {
    static const std::string kNone;
    return text_ ? text_->text : kNone;
}

void Notice::Awake() {
    ScreenBox box;
    box.h = HAnchor::Center;
    box.v = VAnchor::Top;
    box.offset = {0, 24};
    box.size = {760, 96};
    back_ = gameObject->AddComponent<UiImage>();
    back_->sprite = Resources::LoadSprite(UiArt::Panel);
    back_->border = UiArt::PanelBorder;
    back_->box = box;
    back_->sortingOrder = kOrder;
    text_ = gameObject->AddComponent<TextBox>();
    box.size = {700, 80};
    box.offset = {0, 32};
    text_->box = box;
    text_->pixelHeight = 26;
    text_->sortingOrder = kOrder + 1;
    text_->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
}

void Notice::Say(std::string_view text, int frames) {
    text_->text = std::string(text);
    framesLeft_ = frames;
    back_->enabled = true;
    text_->enabled = true;
}

void Notice::Update() {
    // Counted in frames of the loop, not of the game: it runs on while the game is paused.
    if (framesLeft_ > 0 && --framesLeft_ == 0) {
        back_->enabled = false;
        text_->enabled = false;
    }
}
