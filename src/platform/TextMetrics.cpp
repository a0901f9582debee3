#include "platform/TextMetrics.h"

#include <algorithm>
#include <utility>

namespace {
TextMetrics::Measurer g_measurer;

// DejaVu Sans averages a little over half its line height per letter, Latin and Cyrillic alike.
Vec2 Estimate(std::string_view utf8, float pixelHeight) {
    float widest = 0, width = 0;
    int lines = 1;
    for (unsigned char c : utf8) {
        if (c == '\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {  // one per code point, not per byte
            width += pixelHeight * 0.55f;
        }
    }
    return {std::max(widest, width), pixelHeight * 1.15f * static_cast<float>(lines)};
}
}  // namespace

namespace TextMetrics {
Vec2 Measure(std::string_view utf8, float pixelHeight) {
    return g_measurer ? g_measurer(utf8, pixelHeight) : Estimate(utf8, pixelHeight);
}
void SetMeasurer(Measurer m) {
    g_measurer = std::move(m);
}
}  // namespace TextMetrics
