#include "ui/ScreenKit.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiImage.h"

namespace ScreenKit {
namespace {
GameObject* Child(GameObject* parent, std::string_view name) {
    return World::Current().Create(std::string(name), parent);
}
template <class W>
void Place(W* w, std::string_view anchor, Vec2 offset, Vec2 size, int order) {
    w->box.SetAnchor(anchor);
    w->box.offset = offset;
    w->box.size = size;
    w->order = order;
}
}  // namespace

Button* AddButton(GameObject* parent, std::string_view name, std::string_view anchor, Vec2 offset, Vec2 size,
                  std::function<void()> onClick, int order) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    Place(b, anchor, offset, size, order);
    b->labelHeight = 30;
    b->onClick = std::move(onClick);
    return b;
}

Button* AddPictureButton(GameObject* parent, std::string_view name, std::string_view sprite, int border,
                         std::string_view anchor, Vec2 offset, Vec2 size, std::function<void()> onClick,
                         int order) {
    Button* b = AddButton(parent, name, anchor, offset, size, std::move(onClick), order);
    b->normal = b->pressed = Resources::LoadSprite(sprite);
    b->border = border;
    return b;
}

Toggle* AddToggle(GameObject* parent, std::string_view name, std::string_view anchor, Vec2 offset, bool on,
                  std::function<void(bool)> onChanged, int order) {
    auto* t = Child(parent, name)->AddComponent<Toggle>();
    Place(t, anchor, offset, {112, 64}, order);
    t->SetOn(on);
    t->onChanged = std::move(onChanged);
    return t;
}

TextBox* AddText(GameObject* parent, std::string_view name, std::string_view anchor, Vec2 offset, Vec2 size,
                 float pixelHeight, Color color, int order) {
    auto* t = Child(parent, name)->AddComponent<TextBox>();
    t->box.SetAnchor(anchor);
    t->box.offset = offset;
    t->box.size = size;
    t->pixelHeight = pixelHeight;
    t->color = color;
    t->sortingOrder = order;
    return t;
}

UiImage* AddImage(GameObject* parent, std::string_view name, std::string_view sprite, std::string_view anchor,
                  Vec2 offset, Vec2 size, int order, int border) {
    auto* i = Child(parent, name)->AddComponent<UiImage>();
    i->sprite = sprite.empty() ? nullptr : Resources::LoadSprite(sprite);
    i->box.SetAnchor(anchor);
    i->box.offset = offset;
    i->box.size = size;
    i->border = border;
    i->sortingOrder = order;
    return i;
}
}  // namespace ScreenKit
