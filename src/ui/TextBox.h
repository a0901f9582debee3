#pragma once
// Text in a screen box, wrapped to the box's width with the font it is drawn in: panel bodies, item
// descriptions, button labels. Any language of the game's text table (French accents and Cyrillic
// included) wraps between whole letters. Drawn with the other renderers by sorting layer and order.
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/Renderer.h"
#include "ui/ScreenBox.h"

class TextBox : public Renderer {
public:
    COMPONENT(TextBox)
    TextBox() { sortingLayer = "GUI"; }

    std::string text;
    ScreenBox box;
    float pixelHeight = 28;
    TextAlign align = TextAlign::Center;
    // Where the block of lines sits inside the box vertically.
    VAnchor valign = VAnchor::Center;
    bool wrap = true;
    // A dark rim round every letter (alpha 0: none), for text drawn over the world, where any floor
    // may lie under it: see docs/ui.md, "Text".
    Color outline{0, 0, 0, 0};
    // When set, `box` is ignored and the text sits in this rectangle (widgets that compute theirs).
    bool useRect = false;
    Rect rect;

    void Describe(Fields& f) override;
    void Awake() override;
    void Draw(DrawTarget& target, const Camera& camera) override;

    Rect Area() const;
    // The lines as they are drawn: wrapped to the box's width (measured by the platform's font).
    const std::vector<std::string>& Lines();
    // Height of the wrapped block in pixels (for a panel that grows with its text).
    float BlockHeight();

private:
    std::string anchor_, alignName_, valignName_;
    std::vector<std::string> lines_;
    std::string joined_;
    // What the lines were made from, so they are wrapped again only when that changes.
    std::string laidText_;
    float laidWidth_ = -1, laidHeight_ = -1;
    bool laidWrap_ = false;
    void Layout();
};

// The dark rim of a text over the world (TextBox::outline), drawn before the text itself.
void DrawOutline(DrawTarget& target, std::string_view text, float x, float y, float pixelHeight,
                 TextAlign align, Color rim);
