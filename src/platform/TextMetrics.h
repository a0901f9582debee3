#pragma once
// How much room a text takes, measured with the font the screen draws it in, for code that lays text
// out before it is drawn (wrapping to a width). Without a display (scene-graph tests, tools) an
// estimate by code points stands in.
#include <functional>
#include <string_view>

#include "platform/Math.h"

namespace TextMetrics {
// Width and height in logical pixels of UTF-8 text at a line height; '\n' starts a new line.
Vec2 Measure(std::string_view utf8, float pixelHeight);

// The display's side: the measuring call of the font in use (empty: the estimate).
using Measurer = std::function<Vec2(std::string_view, float)>;
void SetMeasurer(Measurer m);
}  // namespace TextMetrics
