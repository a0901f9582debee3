/*
 * Draws a sprite at its object's position, scale and rotation, and works out the world-space box
 * around it. Draw uses that box to skip sprites outside the camera's view, then passes the pivot's
 * screen position and signed scales to the target. The box and the drawing must agree on
 * mirroring, or visible sprites could be skipped.
 */
#include "platform/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Draw.h"
#include "platform/GameObject.h"

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f.Field("sprite", sprite);
    f.Field("flipX", flipX);
}

bool SpriteRenderer::GetBounds(Bounds& out) const {
    if (!sprite || !gameObject) return false;
    Vec3 s = gameObject->LossyScale();
    float ppu = sprite->pixelsPerUnit;
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    // A negative x scale and flipX cancel each other out.
    bool mirrored = (s.x < 0) != flipX;
    // Corners relative to the pivot, in world units.
    float left = -sprite->pivotX / ppu, right = (sprite->width - sprite->pivotX) / ppu;
    // Mirroring happens about the pivot: edges at -0.2 and 0.8 become -0.8 and 0.2.
    if (mirrored) std::swap(left, right), left = -left, right = -right;
    float bottom = -sprite->pivotY / ppu, top = (sprite->height - sprite->pivotY) / ppu;
    left *= sx, right *= sx, bottom *= sy, top *= sy;
    float rot = gameObject->Rotation();
    float lo_x = left, hi_x = right, lo_y = bottom, hi_y = top;
    // The box stays axis-aligned, so it is refitted around the four turned corners. A 2 by 1
    // sprite with a centred pivot, turned 90 degrees, gets extents 0.5 and 1.
    if (rot != 0) {
        float c = std::cos(rot * 3.14159265f / 180), sn = std::sin(rot * 3.14159265f / 180);
        lo_x = lo_y = 1e30f;
        hi_x = hi_y = -1e30f;
        for (float px : {left, right})
            for (float py : {bottom, top}) {
                float rx = px * c - py * sn, ry = px * sn + py * c;
                lo_x = std::min(lo_x, rx), hi_x = std::max(hi_x, rx);
                lo_y = std::min(lo_y, ry), hi_y = std::max(hi_y, ry);
            }
    }
    Vec3 p = gameObject->Position();
    out.center = {p.x + (lo_x + hi_x) / 2, p.y + (lo_y + hi_y) / 2, p.z};
    out.extents = {(hi_x - lo_x) / 2, (hi_y - lo_y) / 2, 0};
    return true;
}

Bounds SpriteRenderer::WorldBounds() const {
    Bounds b;
    // Without a sprite the box still sits at the object's position, or at the origin when there is
    // no object.
    if (!GetBounds(b)) b.center = gameObject ? gameObject->Position() : Vec3{};
    return b;
}

void SpriteRenderer::Draw(DrawTarget& target, const Camera& camera) {
    if (!sprite || !sprite->image || color.a <= 0) return;
    Bounds b;
    GetBounds(b);
    // Skip what lies wholly outside the view: a stage has far more pieces than the screen shows.
    float ppu = camera.PixelsPerUnit();
    // Screen y grows downwards, so the world's top-left corner gives the smallest screen
    // coordinates.
    Vec2 lo = camera.WorldToScreen({b.center.x - b.extents.x, b.center.y + b.extents.y, 0});
    Vec2 hi = camera.WorldToScreen({b.center.x + b.extents.x, b.center.y - b.extents.y, 0});
    if (hi.x < 0 || hi.y < 0 || lo.x > static_cast<float>(target.Width()) ||
        lo.y > static_cast<float>(target.Height()))
        return;
    Vec3 s = gameObject->LossyScale();
    Vec2 at = camera.WorldToScreen(gameObject->Position());
    // Converts sprite pixels to screen pixels: at 72 camera pixels per unit and 100 sprite pixels
    // per unit, k is 0.72.
    float k = ppu / sprite->pixelsPerUnit;
    target.Sprite(*sprite, at.x, at.y, s.x * k * (flipX ? -1.f : 1.f), s.y * k, gameObject->Rotation(),
                  color);
}
