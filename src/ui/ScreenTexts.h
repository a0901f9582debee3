#pragma once
// Texts of the front-end screens that the numbered text table has no row for (the privacy panel, the
// erase confirmation, the story of the intro, the names of the achievements), in the three languages,
// by name. They follow GlobalVars::Language like every text.
#include <string>
#include <string_view>

namespace ScreenTexts {
// The text of `key` in the current language; the key itself when there is none (a missing text
// shows up on screen instead of a blank).
std::string Get(std::string_view key);
}  // namespace ScreenTexts
