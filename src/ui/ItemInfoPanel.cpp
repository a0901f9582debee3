#include "ui/ItemInfoPanel.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
constexpr float kPad = 16;
}

Color RarityColor(int rare) {
    switch (rare) {
        case 1:
            return {0.2f, 0.6f, 1, 1};
        case 2:
            return {1, 1, 0, 1};
        case 3:
            return {0, 0.8f, 0, 1};
        case 4:
            return {0.8f, 0.2f, 1, 1};
        default:
            return {1, 1, 1, 1};
    }
}

TextBox* ItemInfoPanel::Text(const char* name, float pixelHeight, int order) {
    GameObject* o = World::Current().Create(name, gameObject);
    auto* t = o->AddComponent<TextBox>();
    t->useRect = true;
    t->pixelHeight = pixelHeight;
    t->align = TextAlign::Left;
    t->valign = VAnchor::Top;
    t->sortingOrder = order;
    return t;
}

void ItemInfoPanel::Build(int order, bool equippedHeader) {
    // A dark backing: the frame's stone is translucent and the character panel lies beneath.
    backing_ = World::Current().Create("Fond", gameObject)->AddComponent<UiImage>();
    backing_->sprite = Resources::LoadSprite("Art/Menus/Fade");
    backing_->useRect = true;
    backing_->color = {1, 1, 1, 0.92f};
    backing_->sortingOrder = order - 1;
    frame_ = gameObject->AddComponent<UiImage>();
    frame_->sprite = Resources::LoadSprite(UiArt::Panel);
    frame_->border = UiArt::PanelBorder;
    frame_->useRect = true;
    frame_->sortingOrder = order;
    if (equippedHeader) {
        header_ = Text("EquippedTxt", 20, order + 1);
        header_->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    }
    title_ = Text("TitreTxt", 24, order + 1);
    main_ = Text("MainTxt", 21, order + 1);
    special_ = Text("SpecialTxt", 20, order + 1);
    special_->color = {0.75f, 0.85f, 1, 1};
    price_ = Text("PriceTxt", 20, order + 1);
    price_->color = {1, 0.85f, 0.3f, 1};
    if (!equippedHeader) {
        GameObject* t = World::Current().Create("Trash", gameObject);
        trash_ = t->AddComponent<Button>();
        trash_->order = order + 2;
        trash_->label = "X";
        trash_->labelColor = {1, 0.45f, 0.35f, 1};
        trash_->box.size = {64, 64};
        GameObject* s = World::Current().Create("Star", gameObject);
        star_ = s->AddComponent<Toggle>();
        star_->order = order + 2;
        star_->box.size = {64, 64};
        star_->normal = star_->pressed = nullptr;
        star_->onLook = Resources::LoadSprite("Art/UI/Star");
        star_->offLook = Resources::LoadSprite("Art/UI/StarEmpty");
    }
    UpdateTexts();
    Hide();
}

void ItemInfoPanel::UpdateTexts() {
    if (header_) header_->text = GlobalVars::SetText(59);
}

void ItemInfoPanel::SetInfo(const Dropped& item, Vec2 topLeft, bool trash) {
    gameObject->SetActive(true);
    const float inner = Width - 2 * kPad;
    float y = kPad;
    auto place = [&](TextBox* t, const std::string& text) {
        t->text = text;
        t->enabled = !text.empty();
        if (text.empty()) return;
        t->rect = {0, 0, inner, 1000};
        const float h = t->BlockHeight();
        t->rect = {topLeft.x + kPad, topLeft.y + y, inner, h};
        y += h + 6;
    };
    if (header_) place(header_, header_->text);
    title_->color = RarityColor(item.GetRare());
    place(title_, item.GetTitre());
    place(main_, item.GetMain());
    std::string special = item.GetSpecial();
    while (!special.empty() && special.back() == '\n') special.pop_back();
    place(special_, special);
    place(price_, GlobalVars::SetText(77) + " : " + std::to_string(item.GetPrice()));
    if (trash) y += 64;
    height_ = y + kPad;
    // Kept on the screen: moved up when it would run off the bottom.
    const float bottom = 720 - 8;
    if (topLeft.y + height_ > bottom) {
        const float dy = topLeft.y + height_ - bottom;
        for (TextBox* t : {header_, title_, main_, special_, price_})
            if (t) t->rect.y -= dy;
        topLeft.y -= dy;
    }
    frame_->rect = {topLeft.x, topLeft.y, Width, height_};
    backing_->rect = {topLeft.x + 8, topLeft.y + 8, Width - 16, height_ - 16};
    if (trash_) {
        trash_->gameObject->SetActive(trash);
        star_->gameObject->SetActive(trash);
        const float by = topLeft.y + height_ - kPad - 32;
        trash_->box.SetAnchor("top-left");
        trash_->box.offset = {topLeft.x + Width - kPad - 64, by - 32};
        star_->box.SetAnchor("top-left");
        star_->box.offset = {topLeft.x + kPad, by - 32};
        if (trash) SetFavorite(item.GetFavorite());
    }
}

void ItemInfoPanel::SetFavorite(bool on) {
    if (star_) star_->SetOn(on);
}

void ItemInfoPanel::Hide() {
    gameObject->SetActive(false);
}

bool ItemInfoPanel::Shown() const {
    return gameObject->activeSelf;
}
