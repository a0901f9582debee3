#pragma once
// Small builders for screens laid out in code around the screen's centre: a box at an offset from
// the centre, a child object, a text box and a picture on it. Each screen keeps its own sorting
// orders and passes them in.
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/ScreenBox.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

namespace LayoutKit {

inline ScreenBox Centred(Vec2 offset, Vec2 size) {
    ScreenBox b;
    b.SetAnchor("center");
    b.offset = offset;
    b.size = size;
    return b;
}

inline GameObject* Child(GameObject* parent, const std::string& name) {
    return World::Current().Create(name, parent);
}

inline TextBox* Text(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size, float height,
                     TextAlign align, Color color, int order) {
    auto* t = Child(parent, name)->AddComponent<TextBox>();
    t->box = Centred(offset, size);
    t->pixelHeight = height;
    t->align = align;
    t->color = color;
    t->sortingOrder = order;
    return t;
}

inline UiImage* Picture(GameObject* parent, const std::string& name, const char* sprite, Vec2 offset,
                        Vec2 size, int border, int order) {
    auto* i = Child(parent, name)->AddComponent<UiImage>();
    i->sprite = Resources::LoadSprite(sprite);
    i->border = border;
    i->box = Centred(offset, size);
    i->sortingOrder = order;
    return i;
}

}  // namespace LayoutKit
