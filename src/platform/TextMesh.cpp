/*
 * Draws text in two ways: TextMesh projects its object's position through the camera and scales
 * with the object, while Label works out a screen position without the camera. Both translate
 * their alignment string with ParseAlign.
 */
#include "platform/TextMesh.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

TextAlign ParseAlign(const std::string& s) {
    if (s == "left") return TextAlign::Left;
    if (s == "right") return TextAlign::Right;
    return TextAlign::Center;
}

void TextMesh::Describe(Fields& f) {
    Renderer::Describe(f);
    f.Field("text", text);
    f.Field("characterSize", characterSize);
    f.Field("alignment", alignment);
}

void TextMesh::Draw(DrawTarget& target, const Camera& camera) {
    if (text.empty() || color.a <= 0) return;
    Vec2 at = camera.WorldToScreen(gameObject->Position());
    // Height in pixels: size 0.25 at scale 2 and 100 pixels per unit gives 50; below 1 nothing is
    // drawn.
    float h = characterSize * std::fabs(gameObject->LossyScale().y) * camera.PixelsPerUnit();
    if (h < 1) return;
    target.Text(text, at.x, at.y, h, ParseAlign(alignment), color);
}

bool TextMesh::GetBounds(Bounds& out) const {
    if (!gameObject) return false;
    out.center = gameObject->Position();
    float h = characterSize * std::fabs(gameObject->LossyScale().y);
    // An estimate of 0.6 of the height per byte: 4 bytes at h = 0.25 give a half width of 0.3.
    out.extents = {h * static_cast<float>(text.size()) * 0.3f, h / 2, 0};
    return !text.empty();
}

void Label::Describe(Fields& f) {
    Renderer::Describe(f);
    f.Field("text", text);
    f.Field("anchor", anchor);
    f.Field("offset", offset);
    f.Field("pixelHeight", pixelHeight);
    f.Field("alignment", alignment);
}

void Label::Draw(DrawTarget& target, const Camera&) {
    if (text.empty() || color.a <= 0) return;
    float x = anchor.x * static_cast<float>(Screen::Width()) + offset.x;
    // The anchor counts from the bottom, screen y from the top: height 720, anchor.y 0.25 and
    // offset.y 10 give 530.
    float y = (1 - anchor.y) * static_cast<float>(Screen::Height()) - offset.y;
    target.Text(text, x, y, pixelHeight, ParseAlign(alignment), color);
}
