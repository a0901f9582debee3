#pragma once
// The logical screen the game draws on: 720 pixels high, as wide as the display's aspect ratio.

namespace Screen {
int Width();
int Height();
// Set by the display backend when the window or the phone screen changes size.
void SetLogicalSize(int width, int height);
}  // namespace Screen
