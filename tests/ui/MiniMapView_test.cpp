// The mini-map shows the cells round the hero large enough to read (five pixels or more a cell in
// the HUD's 204-pixel square, however large the board), keeps the hero's cell inside its square
// wherever he stands, and shows a mark only when its cell lies in the window shown.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Image.h"
#include "ui/MiniMapView.h"

namespace {
bool Inside(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
}  // namespace

TEST(MiniMapView, CellsAreLargeAndTheHeroStaysInTheSquareOnEveryBoard) {
    struct Case {
        int rows, cols;
    };
    for (const Case c : {Case{12, 12}, Case{40, 40}, Case{90, 70}, Case{30, 120}}) {
        MiniMapView view;
        view.rect = {1000, 30, 204, 204};
        view.picture = std::make_shared<Image>(3 * c.cols, 3 * c.rows);
        const float cell = 3 * view.Scale();
        EXPECT_GE(cell, 5.f) << c.rows << " x " << c.cols;
        for (int i : {0, c.rows / 2, c.rows - 1})
            for (int j : {0, c.cols / 2, c.cols - 1}) {
                view.row = i, view.column = j;
                EXPECT_TRUE(view.Shows(i, j)) << i << ", " << j;
                EXPECT_TRUE(
                    Inside(view.rect, view.CellOnScreen(static_cast<float>(i), static_cast<float>(j))))
                    << c.rows << " x " << c.cols << " at " << i << ", " << j;
            }
    }
}

TEST(MiniMapView, AMarkShowsOnlyInsideTheWindowRoundTheHero) {
    MiniMapView view;
    view.rect = {0, 0, 204, 204};
    view.picture = std::make_shared<Image>(3 * 100, 3 * 100);
    view.row = 50, view.column = 50;
    EXPECT_TRUE(view.Shows(50 + MiniMapView::kWindow / 2 - 1, 50));
    EXPECT_FALSE(view.Shows(50 + MiniMapView::kWindow, 50));
    EXPECT_FALSE(view.Shows(50, 50 - MiniMapView::kWindow));
    // At the board's corner the window stops at the edge rather than showing nothing beyond it.
    view.row = 0, view.column = 0;
    EXPECT_TRUE(view.Shows(MiniMapView::kWindow - 1, MiniMapView::kWindow - 1));
    EXPECT_FALSE(view.Shows(MiniMapView::kWindow, 0));
}
