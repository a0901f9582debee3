#include "ui/Bubble.h"

#include <algorithm>
#include <cmath>

#include "platform/TextMetrics.h"

#include "ui/HudArt.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
constexpr float kPad = 18, kTitle = 30, kTailH = 22, kTailW = 36;
constexpr float kBodyPx = 21, kTitlePx = 24;
}  // namespace

float Bubble::FittingWidth(float most) const {
    // The HUD lays its bubbles out every frame; their texts change with the language only.
    if (body != fittedBody_ || title != fittedTitle_) {
        fittedBody_ = body, fittedTitle_ = title;
        // A text's measure is its widest line; a pixel to spare, as the body's box must hold it.
        fittedNeeded_ = std::ceil(std::max(TextMetrics::Measure(body, kBodyPx).x,
                                           TextMetrics::Measure(title, kTitlePx).x)) +
                        2 * kPad + 1;
    }
    return std::clamp(fittedNeeded_, kWidth, std::max(kWidth, most));
}

Bubble::Bubble() {
    frame_ = Load(HudArt::Bubble);
    tailDown_ = Load(HudArt::BubbleTailDown);
    tailUp_ = Load(HudArt::BubbleTailUp);
    order = 5;
}

void Bubble::Start() {
    Sync();
}

void Bubble::EnsureParts() {
    if (back_) return;
    back_ = AddImage(0);
    tailImg_ = AddImage(0);
    titleTxt_ = AddText(1);
    bodyTxt_ = AddText(1);
}

Rect Bubble::Frame() {
    EnsureParts();
    bodyTxt_->text = body;
    bodyTxt_->pixelHeight = kBodyPx;
    bodyTxt_->rect = {0, 0, width - 2 * kPad, 10};
    const float h = kPad + kTitle + bodyTxt_->BlockHeight() + kPad;
    return {at.x, growUp ? at.y - h : at.y, width, h};
}

void Bubble::Sync() {
    const Rect r = Frame();
    for (UiImage* img : {back_, tailImg_}) {
        img->sortingLayer = layer;
        img->sortingOrder = order;
    }
    back_->sprite = frame_;
    back_->border = HudArt::BubbleBorder;
    back_->rect = r;
    tailImg_->enabled = tail != Tail::None;
    const float tx = std::clamp(tailX - kTailW / 2, r.x + kPad, r.x + r.width - kPad - kTailW);
    if (tail == Tail::Down) {
        tailImg_->sprite = tailDown_;
        tailImg_->rect = {tx, r.y + r.height - 3, kTailW, kTailH};
    } else if (tail == Tail::Up) {
        tailImg_->sprite = tailUp_;
        tailImg_->rect = {tx, r.y - kTailH + 3, kTailW, kTailH};
    }
    titleTxt_->text = title;
    titleTxt_->pixelHeight = kTitlePx;
    titleTxt_->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    titleTxt_->align = TextAlign::Left;
    titleTxt_->rect = {r.x + kPad, r.y + kPad - 4, r.width - 2 * kPad, kTitle};
    titleTxt_->sortingLayer = bodyTxt_->sortingLayer = layer;
    titleTxt_->sortingOrder = bodyTxt_->sortingOrder = order + 1;
    bodyTxt_->align = TextAlign::Left;
    bodyTxt_->valign = VAnchor::Top;
    bodyTxt_->color = {0.93f, 0.93f, 0.97f, 1};
    bodyTxt_->rect = {r.x + kPad, r.y + kPad + kTitle, r.width - 2 * kPad, r.height - 2 * kPad - kTitle};
}
