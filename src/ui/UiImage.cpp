#include "ui/UiImage.h"

#include <algorithm>

#include "platform/Draw.h"

void DrawSpriteOver(DrawTarget& target, const SpriteAsset& s, const Rect& r, Color tint) {
    if (s.width <= 0 || s.height <= 0 || r.width <= 0 || r.height <= 0) return;
    const float sx = r.width / static_cast<float>(s.width), sy = r.height / static_cast<float>(s.height);
    // The backend places the sprite by its pivot, counted from the lower-left corner of the piece.
    target.Sprite(s, r.x + s.pivotX * sx, r.y + (static_cast<float>(s.height) - s.pivotY) * sy, sx, sy, 0,
                  tint);
}

void UiImage::Describe(Fields& f) {
    Renderer::Describe(f);
    f.Field("sprite", sprite);
    f.Field("anchor", anchor_);
    f.Field("offset", box.offset);
    f.Field("size", box.size);
    f.Field("border", border);
}

void UiImage::Awake() {
    if (!anchor_.empty()) box.SetAnchor(anchor_);
}

Rect UiImage::Area() const {
    return useRect ? rect : box.OnScreen();
}

void UiImage::Cut() {
    cutFrom_ = sprite.get();
    cutBorder_ = border;
    const SpriteAsset& s = *sprite;
    const int b = std::clamp(border, 0, std::min(s.width, s.height) / 2);
    const int xs[4] = {0, b, s.width - b, s.width};
    const int ys[4] = {0, b, s.height - b, s.height};  // from the top of the piece
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            pieces_[static_cast<size_t>(row * 3 + col)] =
                s.Piece(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
}

void UiImage::Draw(DrawTarget& target, const Camera&) {
    if (!sprite || color.a <= 0) return;
    const Rect r = Area();
    if (border <= 0) {
        DrawSpriteOver(target, *sprite, r, color);
        return;
    }
    if (cutFrom_ != sprite.get() || cutBorder_ != border) Cut();
    // Corners at their own size, unless the box is smaller than two of them.
    const float b = static_cast<float>(pieces_[0]->width);
    const float bx = std::min(b, r.width / 2), by = std::min(b, r.height / 2);
    const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
    const float ys[4] = {r.y, r.y + by, r.y + r.height - by, r.y + r.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            DrawSpriteOver(target, *pieces_[static_cast<size_t>(row * 3 + col)],
                           {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, color);
}
