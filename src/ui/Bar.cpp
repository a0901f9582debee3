#include "ui/Bar.h"

#include <cmath>

#include "ui/UiArt.h"
#include "ui/UiImage.h"

Bar::Bar() {
    frame = Load(UiArt::BarFrame);
    fill = Load(UiArt::BarFill);
    fillUp = Load(UiArt::BarFillUp);
    border = UiArt::BarBorder;
    box.size = {300, 36};
}

void Bar::Describe(Fields& f) {
    Widget::Describe(f);
    f.Field("frame", frame);
    f.Field("fill", fill);
    f.Field("fillUp", fillUp);
    f.Field("border", border);
    f.Field("fillColor", fillColor);
    f.Field("vertical", vertical);
    f.Field("inset", inset);
    f.Field("ratio", ratio_);
}

float Bar::Clamp01(float ratio) {
    if (!(ratio > 0)) return 0;  // NaN fails every comparison, so it lands here too
    return ratio < 1 ? ratio : 1;
}

void Bar::SetRatio(float ratio) {
    ratio_ = Clamp01(ratio);
    Sync();
}

void Bar::SetValue(float value, float maximum) {
    SetRatio(maximum > 0 ? value / maximum : 0.f);
}

Rect Bar::FillArea(const Rect& in, float ratio, bool vert) {
    const float k = Clamp01(ratio);
    if (vert) {
        const float h = in.height * k;
        return {in.x, in.y + in.height - h, in.width, h};
    }
    return {in.x, in.y, in.width * k, in.height};
}

Rect Bar::FillArea() const {
    const Rect r = Area();
    const float i = std::fmin(inset, std::fmin(r.width, r.height) / 2);
    return FillArea({r.x + i, r.y + i, r.width - 2 * i, r.height - 2 * i}, ratio_, vertical);
}

void Bar::Start() {
    ratio_ = Clamp01(ratio_);
    Sync();
}

void Bar::Sync() {
    if (!frame_) {
        frame_ = AddImage(0);  // the trough, with the fill laid inside its rim
        fill_ = AddImage(1);
    }
    frame_->sprite = frame;
    frame_->border = border;
    frame_->rect = Area();
    frame_->sortingLayer = fill_->sortingLayer = layer;
    frame_->sortingOrder = order;
    fill_->sortingOrder = order + 1;
    fill_->sprite = vertical && fillUp ? fillUp : fill;
    fill_->color = fillColor;
    fill_->rect = FillArea();
    fill_->enabled = ratio_ > 0;
}
