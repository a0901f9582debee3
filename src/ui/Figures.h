#pragma once
// Numbers as the HUD and the character sheet write them: whole, and short enough for their boxes
// whatever the value (a debug hero's billion of life, a damaged save's infinity).
#include <string>

namespace Figures {
// `v` toward zero; from a million on in thousands ("k"), millions ("M") and so on, at most six
// digits before the unit; not a number shows as 0.
std::string Whole(double v);
// The same, rounded to the nearest whole number first.
std::string Rounded(double v);
}  // namespace Figures
