#pragma once
// The mini-map on the screen: the board's picture (three pixels a cell, unseen cells clear) turned
// a little under a quarter round so the stage's diagonals run as the player sees them, fitted in a
// square, with the hero's dot on his cell.
#include <memory>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Renderer.h"

class MiniMapView : public Renderer {
public:
    COMPONENT(MiniMapView)
    MiniMapView() { sortingLayer = "GUI"; }

    static constexpr float kTurn = -42;  // degrees, counter-clockwise
    // The square the turned picture fits in (screen pixels).
    Rect rect;
    std::shared_ptr<Image> picture;
    std::shared_ptr<SpriteAsset> dot;
    float dotSize = 14;
    // The hero's cell: row i, column j of the stage matrix.
    int row = 0, column = 0;

    void Draw(DrawTarget& target, const Camera& camera) override;
    // Screen pixels per picture pixel, so the turned picture fits the square.
    float Scale() const;
    // Where the centre of cell (i, j) is drawn.
    Vec2 CellOnScreen(float i, float j) const;

private:
    std::shared_ptr<SpriteAsset> sprite_;
    const Image* spriteOf_ = nullptr;
};
