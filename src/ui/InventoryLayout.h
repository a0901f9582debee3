#pragma once
// Where the inventory screen's parts sit, in logical pixels from the screen's centre (y downward).
// Everything fits the narrowest screen (960 x 720) and stays centred on wider ones. Bag cells are
// 84 pixels apart (7.3 mm on a 5-inch phone) so that 28 of them fit the height; every button keeps
// the 96-pixel touch size and 96 pixels from its neighbours.
#include <array>

#include "platform/Math.h"
#include "platform/Screen.h"

namespace InventoryLayout {
inline constexpr int kOrder = 40;
inline constexpr float kPanelW = 944, kPanelH = 706;

// The character panel's column.
// Labels start 14 pixels inside the frame's rim (the frame reaches -472, its rim 28 wide).
inline constexpr float kLabelX = -350, kLabelW = 160, kValueX = -215, kValueW = 124;
inline constexpr float kRowTop = -262, kRowStep = 29.5f;

// The hero's figure and the six slots, in the order of kEquipSlots (head, neck, chest, weapon,
// shield, boots).
inline constexpr Vec2 kFigureCentre{-30, -40}, kFigureSize{300, 470};
inline constexpr float kSlotSize = 88;
inline constexpr std::array<Vec2, 6> kSlotCentres = {Vec2{-30, -245}, Vec2{75, -175}, Vec2{-30, -110},
                                                     Vec2{-135, -20}, Vec2{75, -20},  Vec2{-30, 120}};
inline constexpr Vec2 kPageButton{-30, 262}, kPageButtonSize{230, 80};

// The bag: four columns, seven rows.
inline constexpr float kCellSize = 80, kCellStep = 84;
inline constexpr Vec2 kFirstCell{165, -212};
inline constexpr Vec2 kBagTitle{249, -295};
inline Vec2 CellCentre(int cell) {
    return {kFirstCell.x + kCellStep * static_cast<float>(cell % 4),
            kFirstCell.y + kCellStep * static_cast<float>(cell / 4)};
}

inline constexpr Vec2 kClose{428, -302};
inline constexpr float kCloseSize = 72;

// The descriptions open over the character panel, the worn item's under the bag item's.
inline constexpr Vec2 kInfoTopLeft{-464, -344};

// The attribute points panel covers the figure while points are left.
inline constexpr Vec2 kLevelUpCentre{-30, -35}, kLevelUpSize{300, 540};
inline constexpr float kLevelUpRowTop = -205, kLevelUpRowStep = 112;

// The bubbles: attribute points and selecting an item, placing it below the figure.
// The first two sit on the bag's lowest rows (empty when they come), clear of the character panel's
// figures; five lines of 20 pixels fit each.
inline constexpr std::array<Vec2, 3> kTutoCentres = {Vec2{291, 230}, Vec2{291, 230}, Vec2{-30, 225}};
inline constexpr Vec2 kTutoSize{340, 180};

// A plain dark picture laid under translucent frames so the game does not show through them.
inline constexpr const char* kBacking = "Art/Menus/Fade";

// The screen's centre in screen pixels.
inline Vec2 ScreenOrigin() {
    return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
}
}  // namespace InventoryLayout
