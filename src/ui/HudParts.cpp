#include "ui/HudParts.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Bar.h"
#include "ui/Button.h"
#include "ui/HudArt.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace HudParts {

GameObject* Child(GameObject* parent, const char* name) {
    return World::Current().Create(name, parent);
}

UiImage* Picture(GameObject* parent, const char* name, const std::string& art, int order, int border) {
    auto* img = Child(parent, name)->AddComponent<UiImage>();
    img->sprite = Resources::LoadSprite(art);
    img->border = border;
    img->useRect = true;
    img->sortingOrder = order;
    return img;
}

TextBox* Text(GameObject* parent, const char* name, float height, TextAlign align, int order) {
    auto* t = Child(parent, name)->AddComponent<TextBox>();
    t->useRect = true;
    t->pixelHeight = height;
    t->align = align;
    t->sortingOrder = order;
    t->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    return t;
}

Button* IconButton(GameObject* parent, const char* name, const char* art) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->normal = Resources::LoadSprite(art);
    b->pressed = Resources::LoadSprite(std::string(art) + HudArt::PressedSuffix);
    b->border = 0;
    b->order = 1;
    b->box.size = {96, 96};
    return b;
}

Button* SlabButton(GameObject* parent, const char* name, int order) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->order = order;
    b->labelHeight = 28;
    return b;
}

Bar* MakeBar(GameObject* parent, const char* name, Color fill, int order) {
    auto* b = Child(parent, name)->AddComponent<Bar>();
    b->fillColor = fill;
    b->order = order;
    return b;
}

void Place(Widget* w, Rect r) {
    w->box.h = HAnchor::Left;
    w->box.v = VAnchor::Top;
    w->box.offset = {r.x, r.y};
    w->box.size = {r.width, r.height};
}

void Place(TextBox* t, Rect r) {
    if (!t) return;
    t->useRect = true;
    t->rect = r;
}

void Place(UiImage* img, Rect r) {
    if (!img) return;
    img->useRect = true;
    img->rect = r;
}

}  // namespace HudParts
