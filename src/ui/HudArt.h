#pragma once
// The HUD's own pictures (drawn by tools/artgen/HudArt.cpp) and the effects its buttons create.
namespace HudArt {
inline constexpr const char* PauseBtn = "Art/HUD/PauseBtn";
inline constexpr const char* LifeBtn = "Art/HUD/LifeBtn";
inline constexpr const char* ManaBtn = "Art/HUD/ManaBtn";
inline constexpr const char* InventoryBtn = "Art/HUD/InventoryBtn";
inline constexpr const char* SkillsBtn = "Art/HUD/SkillsBtn";
inline constexpr const char* TownBtn = "Art/HUD/TownBtn";
inline constexpr const char* CloseBtn = "Art/HUD/CloseBtn";
// Each button picture has its pushed twin, the name + "Pressed".
inline constexpr const char* PressedSuffix = "Pressed";
inline constexpr const char* Bubble = "Art/HUD/Bubble";
inline constexpr int BubbleBorder = 22;
inline constexpr const char* BubbleTailDown = "Art/HUD/BubbleTailDown";
inline constexpr const char* BubbleTailUp = "Art/HUD/BubbleTailUp";
inline constexpr const char* MapFrame = "Art/HUD/MapFrame";
inline constexpr int MapFrameBorder = 30;
inline constexpr const char* HeroDot = "Art/HUD/HeroDot";
inline constexpr const char* MapExit = "Art/HUD/MapExit";
inline constexpr const char* MapPortal = "Art/HUD/MapPortal";
inline constexpr const char* MapRedPortal = "Art/HUD/MapRedPortal";
inline constexpr const char* MarkAttack = "Art/HUD/MarkAttack";
inline constexpr const char* MarkAura = "Art/HUD/MarkAura";
inline constexpr const char* Plus = "Art/HUD/Plus";
inline constexpr const char* Full = "Art/HUD/Full";
inline constexpr const char* Minion = "Art/HUD/Minion";
// Emblems of the four biomes on the destination panel: "Art/HUD/Biome0" to "Art/HUD/Biome3".
inline constexpr const char* BiomePrefix = "Art/HUD/Biome";

inline constexpr const char* HealingEffect = "Effect/Healing";
inline constexpr const char* ManaEffect = "Effect/Mana";
inline constexpr const char* TownPortalEffect = "Effect/TownPortal";
}  // namespace HudArt
