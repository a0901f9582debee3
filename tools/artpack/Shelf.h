#pragma once
// Places rectangles on as few pages as it can, row by row (tallest first). Pages are at most 2048
// pixels on a side, or 4096 when a rectangle needs it; no page is ever wider or taller than 4096.
#include <vector>

struct ShelfBox {
    int w = 0, h = 0;            // in: size (0 x 0 boxes take no room)
    int page = 0, x = 0, y = 0;  // out: where it went
};
struct ShelfPage {
    int w = 0, h = 0;
};
constexpr int kMaxPage = 4096;

// Boxes larger than kMaxPage on a side are refused (false, nothing placed).
bool ShelfPack(std::vector<ShelfBox>& boxes, std::vector<ShelfPage>& pages, int padding = 1);
