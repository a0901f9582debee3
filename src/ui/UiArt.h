#pragma once
// The shared interface art (drawn by tools/artgen) and how much of each picture is border.
namespace UiArt {
inline constexpr const char* Panel = "Art/UI/Panel";
inline constexpr int PanelBorder = 28;
inline constexpr const char* ButtonNormal = "Art/UI/ButtonNormal";
inline constexpr const char* ButtonPressed = "Art/UI/ButtonPressed";
inline constexpr int ButtonBorder = 18;
inline constexpr const char* ToggleOn = "Art/UI/ToggleOn";
inline constexpr const char* ToggleOff = "Art/UI/ToggleOff";
inline constexpr const char* BarFrame = "Art/UI/BarFrame";
inline constexpr int BarBorder = 10;
inline constexpr const char* BarFill = "Art/UI/BarFill";
inline constexpr const char* BarFillUp = "Art/UI/BarFillUp";
inline constexpr const char* Cell = "Art/UI/Cell";
inline constexpr const char* CellHighlight = "Art/UI/CellHighlight";
inline constexpr int CellBorder = 14;
// The ring round the widget the pad's focus is on.
inline constexpr const char* FocusRing = "Art/UI/FocusRing";
inline constexpr int FocusRingBorder = 24;
inline constexpr const char* ClickSound = "Sounds/UiClick";
// The gold of the game's titles, for labels on the dark panels.
inline constexpr float LabelR = 0.96f, LabelG = 0.86f, LabelB = 0.62f;
}  // namespace UiArt
