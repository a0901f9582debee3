#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"

void Camera::Describe(Fields& f) {
    f.Field("orthographicSize", orthographicSize);
    f.Field("background", background);
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vec3 Camera::Center() const {
    return gameObject ? gameObject->Position() : Vec3{};
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(Screen::Height()) / (2 * orthographicSize);
}

Vec3 Camera::ScreenToWorld(Vec2 s) const {
    float ppu = PixelsPerUnit();
    Vec3 c = Center();
    return {c.x + (s.x - Screen::Width() / 2.f) / ppu, c.y + (Screen::Height() / 2.f - s.y) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
    float ppu = PixelsPerUnit();
    Vec3 c = Center();
    return {Screen::Width() / 2.f + (w.x - c.x) * ppu, Screen::Height() / 2.f - (w.y - c.y) * ppu};
}

Camera& Camera::Fallback() {
    static Camera cam;
    return cam;
}

const Camera& Camera::Main() {
    if (World::HasCurrent())
        if (Camera* c = World::Current().MainCamera()) return *c;
    return Fallback();
}
