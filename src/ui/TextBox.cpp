#include "ui/TextBox.h"

#include <algorithm>

#include "platform/TextMesh.h"
#include "platform/TextMetrics.h"
#include "ui/TextWrap.h"

void TextBox::Describe(Fields& f) {
    Renderer::Describe(f);
    f.Field("text", text);
    f.Field("anchor", anchor_);
    f.Field("offset", box.offset);
    f.Field("size", box.size);
    f.Field("pixelHeight", pixelHeight);
    f.Field("alignment", alignName_);
    f.Field("valign", valignName_);
    f.Field("wrap", wrap);
}

void TextBox::Awake() {
    if (!anchor_.empty()) box.SetAnchor(anchor_);
    if (!alignName_.empty()) align = ParseAlign(alignName_);
    if (valignName_ == "top") valign = VAnchor::Top;
    if (valignName_ == "bottom") valign = VAnchor::Bottom;
}

Rect TextBox::Area() const {
    return useRect ? rect : box.OnScreen();
}

void TextBox::Layout() {
    const float w = Area().width;
    if (laidText_ == text && laidWidth_ == w && laidHeight_ == pixelHeight && laidWrap_ == wrap) return;
    laidText_ = text;
    laidWidth_ = w;
    laidHeight_ = pixelHeight;
    laidWrap_ = wrap;
    const float h = pixelHeight;
    if (wrap)
        lines_ = TextWrap::Wrap(text, w, [h](std::string_view s) { return TextMetrics::Measure(s, h).x; });
    else
        lines_ = TextWrap::Wrap(text, 1e9f, [](std::string_view) { return 0.f; });
    joined_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) joined_ += '\n';
        joined_ += lines_[i];
    }
}

const std::vector<std::string>& TextBox::Lines() {
    Layout();
    return lines_;
}

float TextBox::BlockHeight() {
    Layout();
    return joined_.empty() ? 0.f : TextMetrics::Measure(joined_, pixelHeight).y;
}

void TextBox::Draw(DrawTarget& target, const Camera&) {
    if (text.empty() || color.a <= 0) return;
    Layout();
    const Rect r = Area();
    const float blockH = target.MeasureText(joined_, pixelHeight).y;
    const float x = align == TextAlign::Left    ? r.x
                    : align == TextAlign::Right ? r.x + r.width
                                                : r.x + r.width / 2;
    const float y = valign == VAnchor::Top      ? r.y + blockH / 2
                    : valign == VAnchor::Bottom ? r.y + r.height - blockH / 2
                                                : r.y + r.height / 2;
    if (outline.a > 0) DrawOutline(target, joined_, x, y, pixelHeight, align, outline);
    target.Text(joined_, x, y, pixelHeight, align, color);
}

void DrawOutline(DrawTarget& target, std::string_view text, float x, float y, float pixelHeight,
                 TextAlign align, Color rim) {
    // Eight copies a tenth of the letter height round the place (2 pixels at 20): a rim as wide as
    // a stroke, dark on pale sand and snow, seen against dark floors by the letters' own colour.
    const float d = std::max(1.5f, pixelHeight / 10);
    static constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                          {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const auto& k : kDirs) target.Text(text, x + k[0] * d, y + k[1] * d, pixelHeight, align, rim);
}
