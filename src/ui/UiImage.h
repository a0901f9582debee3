#pragma once
// A picture on the screen: a sprite stretched over a screen box, or drawn in nine pieces when it has
// a border (the corners keep their size, the edges stretch along one axis, the middle along both),
// so one frame picture serves panels of every size. Drawn with the other renderers by sorting layer
// and order, so texts of the same layer and a higher order come out on top of it.
#include <array>
#include <memory>
#include <string>

#include "platform/Image.h"
#include "platform/Renderer.h"
#include "ui/ScreenBox.h"

class UiImage : public Renderer {
public:
    COMPONENT(UiImage)
    UiImage() { sortingLayer = "GUI"; }

    std::shared_ptr<SpriteAsset> sprite;
    ScreenBox box;
    // Pixels of the picture kept unstretched at each side; 0 stretches the whole picture.
    int border = 0;
    // When set, `box` is ignored and the picture covers this rectangle (widgets that compute theirs).
    bool useRect = false;
    Rect rect;

    void Describe(Fields& f) override;
    void Awake() override;
    void Draw(DrawTarget& target, const Camera& camera) override;
    // The screen rectangle it covers this frame.
    Rect Area() const;

private:
    std::string anchor_;
    // The nine pieces of `sprite`, cut once per sprite and border.
    std::array<std::shared_ptr<SpriteAsset>, 9> pieces_;
    const SpriteAsset* cutFrom_ = nullptr;
    int cutBorder_ = -1;
    void Cut();
};

// Draws a sprite over a screen rectangle (pivot and size taken care of).
void DrawSpriteOver(DrawTarget& target, const SpriteAsset& s, const Rect& r, Color tint);
