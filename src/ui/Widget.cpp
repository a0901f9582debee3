#include "ui/Widget.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

void Widget::Describe(Fields& f) {
    f.Field("anchor", anchor_);
    f.Field("offset", box.offset);
    f.Field("size", box.size);
    f.Field("layer", layer);
    f.Field("order", order);
}

void Widget::Awake() {
    if (!anchor_.empty()) box.SetAnchor(anchor_);
}

bool Widget::Visible() const {
    return IsAlive() && enabled && gameObject && gameObject->ActiveInHierarchy();
}

UiImage* Widget::AddImage(int orderAbove) {
    auto* img = gameObject->AddComponent<UiImage>();
    img->sortingLayer = layer;
    img->sortingOrder = order + orderAbove;
    img->useRect = true;
    return img;
}

TextBox* Widget::AddText(int orderAbove) {
    auto* t = gameObject->AddComponent<TextBox>();
    t->sortingLayer = layer;
    t->sortingOrder = order + orderAbove;
    t->useRect = true;
    return t;
}

std::shared_ptr<SpriteAsset> Widget::Load(std::string_view path) {
    return path.empty() ? nullptr : Resources::LoadSprite(path);
}
