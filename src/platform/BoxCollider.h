#pragma once
// A 2-D box attached to an object: tap and hit tests.
#include "platform/Component.h"
#include "platform/Math.h"

class BoxCollider : public Component {
public:
    COMPONENT(BoxCollider)
    Vec2 offset;
    Vec2 size{1, 1};
    bool enabled = true;
    void Describe(Fields& f) override;
    // World box: the offset moves with the object's scale; sizes scale by its absolute scale.
    Bounds GetBounds() const;
    Vec2 WorldSize() const;
    bool Intersects(const BoxCollider& other) const { return GetBounds().Intersects(other.GetBounds()); }
    bool Contains(Vec3 worldPoint) const;
};
