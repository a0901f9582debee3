#include "ui/MiniMapView.h"

#include <algorithm>
#include <cmath>

#include "platform/Draw.h"
#include "ui/UiImage.h"

namespace {
constexpr float kRad = 3.14159265f / 180;
}

float MiniMapView::Scale() const {
    if (!picture || picture->Width() == 0 || picture->Height() == 0) return 0;
    const float w = static_cast<float>(picture->Width()), h = static_cast<float>(picture->Height());
    const float c = std::fabs(std::cos(kTurn * kRad)), s = std::fabs(std::sin(kTurn * kRad));
    // The turned picture's bounding box must fit the square.
    const float bw = w * c + h * s, bh = w * s + h * c;
    return std::min(rect.width / bw, rect.height / bh);
}

Vec2 MiniMapView::CellOnScreen(float i, float j) const {
    const float k = Scale();
    if (k == 0 || !picture) return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    // Picture pixels with y up from the centre (cell rows count up from the bottom row), turned,
    // then to the screen with y down.
    const float x = 3 * j + 1.5f - static_cast<float>(picture->Width()) / 2;
    const float y = 3 * i + 1.5f - static_cast<float>(picture->Height()) / 2;
    const float c = std::cos(kTurn * kRad), s = std::sin(kTurn * kRad);
    const float tx = x * c - y * s, ty = x * s + y * c;
    return {rect.x + rect.width / 2 + k * tx, rect.y + rect.height / 2 - k * ty};
}

void MiniMapView::Draw(DrawTarget& target, const Camera& /*camera*/) {
    const float k = Scale();
    if (k <= 0) return;
    if (spriteOf_ != picture.get()) {
        sprite_ = SpriteAsset::Create(picture, {0.5f, 0.5f}, 100);
        spriteOf_ = picture.get();
    }
    target.Sprite(*sprite_, rect.x + rect.width / 2, rect.y + rect.height / 2, k, k, kTurn, color);
    if (!dot) return;
    const Vec2 at = CellOnScreen(static_cast<float>(row), static_cast<float>(column));
    DrawSpriteOver(target, *dot, {at.x - dotSize / 2, at.y - dotSize / 2, dotSize, dotSize}, {1, 1, 1, 1});
}
