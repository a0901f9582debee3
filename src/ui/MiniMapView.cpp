#include "ui/MiniMapView.h"

#include <algorithm>
#include <cmath>

#include "platform/Draw.h"
#include "ui/UiImage.h"

namespace {
constexpr float kRad = 3.14159265f / 180;
constexpr int kCell = 3;  // picture pixels a cell
}  // namespace

MiniMapView::Window MiniMapView::Shown() const {
    if (!picture) return {};
    const int cols = picture->Width() / kCell, rows = picture->Height() / kCell;
    const int wc = std::min(kWindow, cols), hc = std::min(kWindow, rows);
    const int j0 = std::clamp(column - wc / 2, 0, std::max(0, cols - wc));
    const int i0 = std::clamp(row - hc / 2, 0, std::max(0, rows - hc));
    return {kCell * j0, kCell * i0, kCell * wc, kCell * hc};
}

float MiniMapView::Scale() const {
    const Window win = Shown();
    if (win.w == 0 || win.h == 0) return 0;
    const float w = static_cast<float>(win.w), h = static_cast<float>(win.h);
    const float c = std::fabs(std::cos(kTurn * kRad)), s = std::fabs(std::sin(kTurn * kRad));
    // The turned window's bounding box must fit the square.
    const float bw = w * c + h * s, bh = w * s + h * c;
    return std::min(rect.width / bw, rect.height / bh);
}

bool MiniMapView::Shows(int i, int j) const {
    const Window win = Shown();
    return j * kCell >= win.x && j * kCell < win.x + win.w && i * kCell >= win.y && i * kCell < win.y + win.h;
}

Vec2 MiniMapView::CellOnScreen(float i, float j) const {
    const float k = Scale();
    if (k == 0 || !picture) return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    const Window win = Shown();
    // Picture pixels with y up from the window's centre (cell rows count up from the bottom row),
    // turned, then to the screen with y down.
    const float x = kCell * j + 1.5f - (static_cast<float>(win.x) + static_cast<float>(win.w) / 2);
    const float y = kCell * i + 1.5f - (static_cast<float>(win.y) + static_cast<float>(win.h) / 2);
    const float c = std::cos(kTurn * kRad), s = std::sin(kTurn * kRad);
    const float tx = x * c - y * s, ty = x * s + y * c;
    return {rect.x + rect.width / 2 + k * tx, rect.y + rect.height / 2 - k * ty};
}

void MiniMapView::Draw(DrawTarget& target, const Camera& /*camera*/) {
    // An opaque ground: no floor of the stage shows through the map.
    target.FillRect(rect, ground);
    const float k = Scale();
    if (k <= 0) return;
    const Window win = Shown();
    if (spriteOf_ != picture.get() || spriteWindow_.x != win.x || spriteWindow_.y != win.y ||
        spriteWindow_.w != win.w || spriteWindow_.h != win.h) {
        // The frame counts rows from the top of the picture, the window from its bottom.
        sprite_ = SpriteAsset::Create(picture, win.x, picture->Height() - win.y - win.h, win.w, win.h,
                                      {0.5f, 0.5f}, 100);
        spriteOf_ = picture.get();
        spriteWindow_ = win;
    }
    target.Sprite(*sprite_, rect.x + rect.width / 2, rect.y + rect.height / 2, k, k, kTurn, color);
    for (const Mark& m : marks) {
        if (!m.sprite || !Shows(m.row, m.column)) continue;
        const Vec2 at = CellOnScreen(static_cast<float>(m.row), static_cast<float>(m.column));
        DrawSpriteOver(target, *m.sprite, {at.x - markSize / 2, at.y - markSize / 2, markSize, markSize},
                       {1, 1, 1, 1});
    }
    if (!dot) return;
    const Vec2 at = CellOnScreen(static_cast<float>(row), static_cast<float>(column));
    DrawSpriteOver(target, *dot, {at.x - dotSize / 2, at.y - dotSize / 2, dotSize, dotSize}, {1, 1, 1, 1});
}
