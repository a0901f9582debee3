#pragma once
// The orthographic camera: a view 2 × half-height world units high, as wide as the screen's aspect
// ratio makes it. Screen points are logical pixels with y downward.
#include "platform/Component.h"
#include "platform/Math.h"

class Camera : public Component {
public:
    COMPONENT(Camera)
    float orthographicSize = 3.6f;  // half-height in world units; 3.6 shows sprites 1:1 at 720 pixels
    Color background{0, 0, 0, 1};
    bool enabled = true;
    void Describe(Fields& f) override;

    float HalfHeight() const { return orthographicSize; }
    float Aspect() const;
    Vec3 Center() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // The camera of the scene, or a default one at the origin when the scene has none.
    static const Camera& Main();
    // Fixes the values when there is no scene object (tests, tools).
    static Camera& Fallback();
};
