#include "ui/IconCell.h"

#include <algorithm>

#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

IconCell::IconCell() {
    frame = Load(UiArt::Cell);
    highlightLook = Load(UiArt::CellHighlight);
    border = UiArt::CellBorder;
    box.size = {96, 96};
}

void IconCell::Describe(Fields& f) {
    Widget::Describe(f);
    f.Field("frame", frame);
    f.Field("highlightLook", highlightLook);
    f.Field("icon", icon);
    f.Field("border", border);
    f.Field("label", label);
    f.Field("labelHeight", labelHeight);
    f.Field("highlighted", highlighted);
    f.Field("padding", padding);
}

void IconCell::Start() {
    Sync();
}

void IconCell::SetIcon(std::shared_ptr<SpriteAsset> s) {
    icon = std::move(s);
    Sync();
}

void IconCell::SetCount(int count) {
    SetLabel(count > 1 ? std::to_string(count) : std::string());
}

void IconCell::SetLabel(std::string text) {
    label = std::move(text);
    Sync();
}

void IconCell::SetHighlight(bool on) {
    highlighted = on;
    Sync();
}

Rect IconCell::IconArea() const {
    const Rect r = Area();
    const Rect in{r.x + padding, r.y + padding, std::max(0.f, r.width - 2 * padding),
                  std::max(0.f, r.height - 2 * padding)};
    if (!icon || icon->width <= 0 || icon->height <= 0) return in;
    const float k =
        std::min(in.width / static_cast<float>(icon->width), in.height / static_cast<float>(icon->height));
    const float w = static_cast<float>(icon->width) * k, h = static_cast<float>(icon->height) * k;
    return {in.x + (in.width - w) / 2, in.y + (in.height - h) / 2, w, h};
}

void IconCell::Sync() {
    if (!frame_) {
        frame_ = AddImage(0);
        icon_ = AddImage(1);
        glow_ = AddImage(2);
        text_ = AddText(3);
    }
    const Rect r = Area();
    for (UiImage* img : {frame_, icon_, glow_}) img->sortingLayer = layer;
    text_->sortingLayer = layer;
    frame_->sortingOrder = order;
    icon_->sortingOrder = order + 1;
    glow_->sortingOrder = order + 2;
    text_->sortingOrder = order + 3;
    frame_->sprite = frame;
    frame_->border = border;
    frame_->rect = r;
    icon_->sprite = icon;
    icon_->color = iconColor;
    icon_->rect = IconArea();
    glow_->sprite = highlightLook;
    glow_->border = border;
    glow_->rect = r;
    glow_->enabled = highlighted;
    text_->text = label;
    text_->pixelHeight = labelHeight;
    text_->color = labelColor;
    text_->align = TextAlign::Right;
    text_->valign = VAnchor::Bottom;
    text_->wrap = false;
    text_->rect = {r.x + 4, r.y + 2, r.width - 10, r.height - 6};
}
