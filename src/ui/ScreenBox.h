#pragma once
// Where a piece of the interface sits on the screen, independent of its width. The logical screen is
// 720 pixels high and 960 (4:3) to 1560 (20:9) or more wide, so a box is pinned to an edge, a corner
// or the centre: the box's own point of the same name sits at that point of the screen, moved by
// `offset` (logical pixels, x to the right, y downward). A box pinned "top-right" with offset
// (-24, 24) keeps 24 pixels from the right and top edges at every width.
#include <string>
#include <string_view>

#include "platform/Math.h"

enum class HAnchor { Left, Center, Right };
enum class VAnchor { Top, Center, Bottom };

struct ScreenBox {
    HAnchor h = HAnchor::Center;
    VAnchor v = VAnchor::Center;
    Vec2 offset;
    Vec2 size{100, 100};

    // The rectangle (y downward) inside `area`, normally the whole screen.
    Rect Resolve(const Rect& area) const;
    Rect OnScreen() const;

    // "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
    // "bottom-right" (also "centre"); an unknown name leaves the anchor as it was and returns false.
    bool SetAnchor(std::string_view name);
    std::string AnchorName() const;
};

// The whole logical screen as a rectangle.
Rect ScreenRect();
// `r` grown around its centre to at least `minSize` on each axis (touch targets).
Rect Inflated(const Rect& r, float minSize);
