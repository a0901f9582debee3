#pragma once
// The HUD's and its dialogs' builders: a child object with one widget on it, placed later by a screen
// rectangle (the HUD lays itself out in code for the screen's width every frame).
#include <string>

#include "platform/Draw.h"
#include "ui/TextBox.h"

class Bar;
class Button;
class GameObject;
class UiImage;
class Widget;

namespace HudParts {
// The dark rim of texts with the world under them, so they hold on sand and snow as on stone.
inline constexpr Color TextRim{0.05f, 0.04f, 0.03f, 0.95f};

GameObject* Child(GameObject* parent, const char* name);
UiImage* Picture(GameObject* parent, const char* name, const std::string& art, int order, int border = 0);
TextBox* Text(GameObject* parent, const char* name, float height, TextAlign align, int order);
// A square button whose picture is its icon (its pushed twin named with the suffix).
Button* IconButton(GameObject* parent, const char* name, const char* art);
// A button on the shared slab, for the dialogs.
Button* SlabButton(GameObject* parent, const char* name, int order);
Bar* MakeBar(GameObject* parent, const char* name, Color fill, int order);

// Pins a widget, a text or a picture to a screen rectangle (logical pixels, y downward).
void Place(Widget* w, Rect r);
void Place(TextBox* t, Rect r);
void Place(UiImage* img, Rect r);
}  // namespace HudParts
