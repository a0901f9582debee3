// The few calls the front-end screens build their widgets with, in code: each makes a child object of
// a panel with one widget on it, pinned to the screen like every widget (ScreenBox anchors).
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Draw.h"
#include "platform/Math.h"

class Button;
class GameObject;
class TextBox;
class Toggle;
class UiImage;

namespace ScreenKit {
// The gold of the game's titles and the pale text of bodies.
inline constexpr Color Gold{0.96f, 0.86f, 0.62f, 1};
inline constexpr Color Pale{0.92f, 0.92f, 0.95f, 1};
// A choice that cannot be made yet (Load Game without a saved slot): grey, still readable on the slab.
inline constexpr Color Grey{0.55f, 0.55f, 0.55f, 1};

// A stone button with a label; `order` is the order of its picture (its label goes above).
Button* AddButton(GameObject* parent, std::string_view name, std::string_view anchor, Vec2 offset, Vec2 size,
                  std::function<void()> onClick, int order = 30);
// A button drawn as one picture (a flag, a slot card), without the stone slab.
Button* AddPictureButton(GameObject* parent, std::string_view name, std::string_view sprite, int border,
                         std::string_view anchor, Vec2 offset, Vec2 size, std::function<void()> onClick,
                         int order = 30);
Toggle* AddToggle(GameObject* parent, std::string_view name, std::string_view anchor, Vec2 offset, bool on,
                  std::function<void(bool)> onChanged, int order = 30);
TextBox* AddText(GameObject* parent, std::string_view name, std::string_view anchor, Vec2 offset, Vec2 size,
                 float pixelHeight, Color color, int order = 31);
UiImage* AddImage(GameObject* parent, std::string_view name, std::string_view sprite, std::string_view anchor,
                  Vec2 offset, Vec2 size, int order = 25, int border = 0);
}  // namespace ScreenKit
