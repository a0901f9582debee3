/*
 * A renderer component that holds one shared sprite asset and a flip flag; the sprite starts out
 * null, so code using it must expect that.
 */
#pragma once
#include <memory>

#include "platform/Image.h"
#include "platform/Renderer.h"

class SpriteRenderer : public Renderer {
public:
    COMPONENT(SpriteRenderer)
    std::shared_ptr<SpriteAsset> sprite;
    bool flipX = false;
    void Describe(Fields& f) override;
    void Draw(DrawTarget& target, const Camera& camera) override;
    // World box of the sprite (empty sprite: false).
    bool GetBounds(Bounds& out) const override;
    Bounds WorldBounds() const;
};
