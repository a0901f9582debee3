#pragma once
// The three options the player sets on the title screen and on the pause screen: the sound effects,
// the music and the language. Both screens and a save write them here, so they land in GlobalVars and
// in the settings store under the same keys and in the same form ("1"/"0", the language's code).
#include <string_view>

namespace Options {
// A change from a screen: GlobalVars and the store, flushed at once so a crash keeps the choice.
void SetEffects(bool on);
void SetMusic(bool on);
// The language's code ("en", "fr", "ru"); the screens redraw their texts themselves.
void SetLanguage(std::string_view code);
// The two sound options as GlobalVars holds them, into the store without flushing: the first step of
// a save, which flushes at its end.
void WriteSound();
}  // namespace Options
