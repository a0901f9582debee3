#pragma once
// The mini-map on the screen: the board's picture (three pixels a cell, unseen cells clear) turned
// a little under a quarter round so the stage's diagonals run as the player sees them, on an opaque
// ground in a square. It shows the cells round the hero (a window of kWindow cells a side, so a
// cell is five or six screen pixels, not the whole board at three), his dot on his cell and the
// marks of the exit and the portals where they lie in the window.
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Renderer.h"

class MiniMapView : public Renderer {
public:
    COMPONENT(MiniMapView)
    MiniMapView() { sortingLayer = "GUI"; }

    static constexpr float kTurn = -42;  // degrees, counter-clockwise
    static constexpr int kWindow = 26;   // cells a side shown round the hero
    // The square the turned picture fits in (screen pixels).
    Rect rect;
    std::shared_ptr<Image> picture;
    std::shared_ptr<SpriteAsset> dot;
    float dotSize = 16;
    // The hero's cell: row i, column j of the stage matrix.
    int row = 0, column = 0;
    // A place worth finding: the exit, a portal (a cell and its mark's picture).
    struct Mark {
        int row = 0, column = 0;
        std::shared_ptr<SpriteAsset> sprite;
    };
    std::vector<Mark> marks;
    float markSize = 22;
    Color ground{0.05f, 0.06f, 0.09f, 1};

    void Draw(DrawTarget& target, const Camera& camera) override;
    // Screen pixels per picture pixel, so the turned window fits the square.
    float Scale() const;
    // Where the centre of cell (i, j) is drawn.
    Vec2 CellOnScreen(float i, float j) const;
    // Whether cell (i, j) lies in the window shown.
    bool Shows(int i, int j) const;

private:
    // The window of the picture shown, in picture pixels, y from the bottom row.
    struct Window {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Window Shown() const;
    std::shared_ptr<SpriteAsset> sprite_;
    const Image* spriteOf_ = nullptr;
    Window spriteWindow_;
};
