#include "ui/ScreenBox.h"

#include <algorithm>

#include "platform/Screen.h"

namespace {
float Fraction(HAnchor a) {
    return a == HAnchor::Left ? 0.f : a == HAnchor::Center ? 0.5f : 1.f;
}
float Fraction(VAnchor a) {
    return a == VAnchor::Top ? 0.f : a == VAnchor::Center ? 0.5f : 1.f;
}
}  // namespace

Rect ScreenBox::Resolve(const Rect& area) const {
    const float fx = Fraction(h), fy = Fraction(v);
    const float ax = area.x + area.width * fx + offset.x;
    const float ay = area.y + area.height * fy + offset.y;
    return {ax - size.x * fx, ay - size.y * fy, size.x, size.y};
}

Rect ScreenBox::OnScreen() const {
    return Resolve(ScreenRect());
}

bool ScreenBox::SetAnchor(std::string_view name) {
    VAnchor nv = VAnchor::Center;
    HAnchor nh = HAnchor::Center;
    std::string_view rest = name;
    if (rest.starts_with("top")) {
        nv = VAnchor::Top;
        rest.remove_prefix(3);
    } else if (rest.starts_with("bottom")) {
        nv = VAnchor::Bottom;
        rest.remove_prefix(6);
    }
    if (rest.starts_with("-")) rest.remove_prefix(1);
    if (rest == "left")
        nh = HAnchor::Left;
    else if (rest == "right")
        nh = HAnchor::Right;
    else if (rest == "center" || rest == "centre" || (rest.empty() && nv != VAnchor::Center))
        nh = HAnchor::Center;
    else
        return false;
    h = nh;
    v = nv;
    return true;
}

std::string ScreenBox::AnchorName() const {
    std::string s = v == VAnchor::Top ? "top" : v == VAnchor::Bottom ? "bottom" : "";
    const char* x = h == HAnchor::Left ? "left" : h == HAnchor::Right ? "right" : "";
    if (!s.empty() && *x) s += "-";
    s += x;
    return s.empty() ? "center" : s;
}

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Inflated(const Rect& r, float minSize) {
    const float w = std::max(r.width, minSize), hgt = std::max(r.height, minSize);
    return {r.x - (w - r.width) / 2, r.y - (hgt - r.height) / 2, w, hgt};
}
