#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/GameObject.h"

void BoxCollider::Describe(Fields& f) {
    f.Field("offset", offset);
    f.Field("size", size);
    f.Field("enabled", enabled);
}

Vec2 BoxCollider::WorldSize() const {
    Vec3 s = gameObject ? gameObject->LossyScale() : Vec3{1, 1, 1};
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Bounds BoxCollider::GetBounds() const {
    Bounds b;
    b.center = gameObject ? gameObject->TransformPoint({offset.x, offset.y, 0}) : Vec3{offset.x, offset.y, 0};
    b.center.z = 0;
    Vec2 ws = WorldSize();
    b.extents = {ws.x / 2, ws.y / 2, 0};
    return b;
}

bool BoxCollider::Contains(Vec3 p) const {
    p.z = 0;
    return GetBounds().Contains(p);
}
