// The mini-map: three by three pixels per cell, each cell's mark kept in MMAlpha, hidden (alpha 0)
// until the HUD reveals it as the hero walks by.
#include <cmath>

#include "platform/Image.h"
#include "world/Board.h"

namespace {
// Marks: 0 nothing, 1 floor, 2 road or column, 3 chest or boss, 4 exit, 5 building.
Color HiddenColor(int mark) {
    switch (mark) {
        case 2:
            return {0.5f, 0.5f, 0.5f, 0};
        case 3:
            return {1, 0.92f, 0.01f, 0};
        case 4:
            return {0, 1, 0, 0};
        case 5:
            return {0, 0, 0, 0};
        default:
            return {0.8f, 0.8f, 0.8f, 0};
    }
}

Color RevealedColor(int mark) {
    switch (mark) {
        case 2:
            return {0.5f, 0.5f, 0.5f, 1};
        case 3:
            return {1, 0.92f, 0.01f, 1};
        case 4:
            return {0, 1, 0, 1};
        case 5:
            return {0, 0, 0, 1};
        default:
            return {0.7f, 0.7f, 0.7f, 1};
    }
}

void PaintCell(Image& img, int i, int j, Color c) {
    for (int y = 3 * i; y < 3 * i + 3; ++y)
        for (int x = 3 * j; x < 3 * j + 3; ++x) img.SetPixel(x, y, c);
}
}  // namespace

void Board::AddMiniMap(int PosI, int PosJ, int mmType) {
    if (!MMAlpha.Contains(PosI, PosJ)) return;
    if (MiniMap) PaintCell(*MiniMap, PosI, PosJ, HiddenColor(mmType));
    MMAlpha(PosI, PosJ) = mmType;
}

void Board::RedrawMiniMap() {
    if (!MiniMap) return;
    for (int i = 0; i < MMAlpha.Rows(); ++i)
        for (int j = 0; j < MMAlpha.Cols(); ++j) {
            int v = MMAlpha(i, j);
            int mark = v >= 10 ? v - 10 : v;
            Color c{1, 1, 1, 0};
            if (v != 0 && mark >= 1 && mark <= 5) {
                c = RevealedColor(mark);
                if (v < 10) c.a = 0;
            }
            PaintCell(*MiniMap, i, j, c);
        }
}

bool Board::RevealMiniMap(int row, int col) {
    // Only cells in the square around the hero can be nearer than the radius.
    constexpr int kRadius = 6;
    bool changed = false;
    for (int i = row - kRadius; i <= row + kRadius; ++i)
        for (int j = col - kRadius; j <= col + kRadius; ++j) {
            if (!MMAlpha.Contains(i, j)) continue;
            const int v = MMAlpha(i, j);
            if (v < 1 || v > 9) continue;
            const float di = static_cast<float>(row - i), dj = static_cast<float>(col - j);
            if (std::sqrt(di * di + dj * dj) >= kRadius) continue;
            if (MiniMap) PaintCell(*MiniMap, i, j, RevealedColor(v));
            MMAlpha(i, j) = v + 10;
            changed = true;
        }
    if (changed && MiniMap) MiniMap->Apply();
    return changed;
}

void Board::ShowMiniMap() {
    // The HUD draws the picture from here on screen, as the hero's surroundings are revealed; the
    // board's part is to hand it over up to date.
    if (MiniMap) MiniMap->Apply();
}
