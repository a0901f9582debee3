#pragma once
// The pause screen's own pictures (drawn by tools/artgen/PauseArt.cpp). Its frame, buttons, the
// switches' slabs, the statistics plates and the ring round the chosen flag are the shared
// interface art of ui/UiArt.h.
namespace PauseArt {
// A dark veil stretched over the whole screen behind the frame: the frozen game shows through.
inline constexpr const char* Veil = "Art/Pause/Veil";
// The lamp at the left of the music and sound switches, 44 x 44: an ember while the option is on.
inline constexpr const char* LampOn = "Art/Pause/LampOn";
inline constexpr const char* LampOff = "Art/Pause/LampOff";
// The language flags, 120 x 84 in a bronze frame, each with a pushed look ("...Pressed").
inline constexpr const char* FlagFr = "Art/Pause/FlagFr";
inline constexpr const char* FlagEn = "Art/Pause/FlagEn";
inline constexpr const char* FlagRu = "Art/Pause/FlagRu";
inline constexpr const char* FlagPressedSuffix = "Pressed";
}  // namespace PauseArt
