#include "world/Sprite.h"

#include <stdexcept>

#include "platform/GameObject.h"

void Sprite::SetKind(SpriteKind kind) {
    if (kind == SpriteKind::Item) return;
    kind_ = kind;
    type_ = SpriteKindName(kind);
}

void Sprite::SetItemType(std::string_view name) {
    kind_ = SpriteKind::Item;
    type_ = name;
}

void Sprite::Describe(Fields& f) {
    std::string type;
    f.Field("Type", type);
    if (type.empty()) return;
    const auto kind = ParseSpriteKind(type);
    if (!kind) throw std::invalid_argument("\"" + type + "\" is no actor kind");
    SetKind(*kind);
}

Vec3 Sprite::Position() const {
    return gameObject ? gameObject->Position() : Vec3{};
}
