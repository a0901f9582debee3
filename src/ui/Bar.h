#pragma once
// A gauge: a frame and a fill covering `Ratio()` of the inside, from the left (horizontal) or from
// the bottom (vertical): life, mana, experience, a loading or cooldown bar.
#include <memory>

#include "ui/Widget.h"

class Bar : public Widget {
public:
    COMPONENT(Bar)
    std::shared_ptr<SpriteAsset> frame;
    std::shared_ptr<SpriteAsset> fill;
    std::shared_ptr<SpriteAsset> fillUp;  // the fill of a vertical bar
    int border = 0;
    Color fillColor{0.78f, 0.12f, 0.10f, 1};
    bool vertical = false;
    // Pixels between the frame's outline and the fill.
    float inset = 6;

    Bar();
    void Describe(Fields& f) override;
    void Start() override;
    void Sync() override;

    // 0 to 1; anything above or below is held at the end, a value that is not a number counts as 0
    // (a maximum of 0 makes life / max NaN or infinite).
    void SetRatio(float ratio);
    // value / maximum with the same care; a maximum of 0 or less shows an empty bar.
    void SetValue(float value, float maximum);
    float Ratio() const { return ratio_; }

    static float Clamp01(float ratio);
    // The part of `inside` the fill covers.
    static Rect FillArea(const Rect& inside, float ratio, bool vertical);
    Rect FillArea() const;

private:
    float ratio_ = 1;
    UiImage* frame_ = nullptr;
    UiImage* fill_ = nullptr;
};
