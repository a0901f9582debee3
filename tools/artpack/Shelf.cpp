/*
 * Lays boxes left to right in rows, tallest first, and opens another page when a row would pass
 * the height limit. Sorting is done on indices, so the boxes keep their order and a caller can
 * match results by position.
 */
#include "Shelf.h"

#include <algorithm>
#include <numeric>

bool ShelfPack(std::vector<ShelfBox>& boxes, std::vector<ShelfPage>& pages, int padding) {
    pages.clear();
    long long area = 0;
    int widest = 0;
    for (const ShelfBox& b : boxes) {
        if (b.w > kMaxPage || b.h > kMaxPage) return false;
        area += static_cast<long long>(b.w + padding) * (b.h + padding);
        widest = std::max(widest, b.w);
    }
    // The narrowest power of two that holds the widest box and, roughly, a square of everything.
    int width = 64;
    // The extra eighth allows for gaps: an area of 4000 counts as 4500, more than 64 x 64 = 4096,
    // so the width becomes 128.
    while (width < widest || (width < 2048 && static_cast<long long>(width) * width < area * 9 / 8))
        width *= 2;
    const int limit = width > 2048 ? kMaxPage : std::max(width, 2048);
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return boxes[a].h != boxes[b].h ? boxes[a].h > boxes[b].h : boxes[a].w > boxes[b].w;
    });
    int x = 0, y = 0, shelf = 0;
    pages.push_back({});
    for (size_t i : order) {
        ShelfBox& b = boxes[i];
        if (b.w == 0 || b.h == 0) {
            b.page = 0, b.x = b.y = 0;
            continue;
        }
        // Padding goes between boxes only, so a box may end exactly at the page edge.
        if (x > 0 && x + b.w > width) y += shelf + padding, x = 0, shelf = 0;
        if (y + b.h > limit) {
            pages.push_back({});
            x = y = shelf = 0;
        }
        b.page = static_cast<int>(pages.size()) - 1, b.x = x, b.y = y;
        ShelfPage& p = pages.back();
        p.w = std::max(p.w, x + b.w);
        p.h = std::max(p.h, y + b.h);
        x += b.w + padding;
        shelf = std::max(shelf, b.h);
    }
    // A page that received no boxes still gets a size of 1 x 1.
    for (ShelfPage& p : pages) p.w = std::max(p.w, 1), p.h = std::max(p.h, 1);
    return true;
}
