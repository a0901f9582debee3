#include "world/Sprite.h"

#include "platform/GameObject.h"

void Sprite::Describe(Fields& f) {
    f.Field("Type", Type);
}

Vec3 Sprite::Position() const {
    return gameObject ? gameObject->Position() : Vec3{};
}
