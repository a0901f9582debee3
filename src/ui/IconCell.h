#pragma once
// One cell of an icon grid (bag slots, skill icons, shop stock): a frame, an optional icon drawn
// inside it, an optional short label in its lower-right corner (a count, a price) and a highlight
// (the selected item, the active skill).
#include <memory>
#include <string>

#include "ui/Widget.h"

class IconCell : public Widget {
public:
    COMPONENT(IconCell)
    std::shared_ptr<SpriteAsset> frame;
    std::shared_ptr<SpriteAsset> highlightLook;
    std::shared_ptr<SpriteAsset> icon;
    int border = 0;
    std::string label;
    float labelHeight = 22;
    Color labelColor{1, 1, 1, 1};
    Color iconColor{1, 1, 1, 1};
    bool highlighted = false;
    // Pixels between the frame's outline and the icon.
    float padding = 8;

    IconCell();
    void Describe(Fields& f) override;
    void Start() override;
    void Sync() override;

    void SetIcon(std::shared_ptr<SpriteAsset> s);
    // A count shown as a number, none when it is 1 or less (a single item needs no number).
    void SetCount(int count);
    void SetLabel(std::string text);
    void SetHighlight(bool on);
    // Where the icon is drawn: the inside of the cell, the icon's proportions kept.
    Rect IconArea() const;

private:
    UiImage* frame_ = nullptr;
    UiImage* icon_ = nullptr;
    UiImage* glow_ = nullptr;
    TextBox* text_ = nullptr;
};
