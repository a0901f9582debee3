#pragma once
// Screen overlays drawn from OnGUI: a picture stretched over a screen rectangle at a depth (lower
// depths are drawn in front), like the fade overlay.
#include <memory>

#include "platform/Image.h"
#include "platform/Math.h"

namespace Gui {
void DrawTexture(const Rect& screen, std::shared_ptr<Image> image, Color tint, int depth);
struct Item {
    Rect screen;
    std::shared_ptr<Image> image;
    Color tint;
    int depth;
    int sequence;
};
// The frame loop's side: takes this frame's items, back to front.
std::vector<Item> TakeItems();
}  // namespace Gui
