#pragma once
// An item's description on the inventory screen: its title in its rarity's colour, its main line
// (damage, defence or a potion's effect), its bonus lines and its price, on a frame that grows with
// the text. The panel for a bag item also has the discard button and the favourite star; the one for
// the worn item beside it is headed "Equipped".
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Button;
class Dropped;
class TextBox;
class Toggle;
class UiImage;

class ItemInfoPanel : public Behaviour {
public:
    COMPONENT(ItemInfoPanel)
    static constexpr float Width = 310;

    // Builds the frame and texts under this object, drawn from `order` up.
    void Build(int order, bool equippedHeader);
    // Shows the item with its top-left corner at `topLeft` (kept on the screen); `trash` adds the
    // discard button and the star.
    void SetInfo(const Dropped& item, Vec2 topLeft, bool trash);
    void Hide();
    bool Shown() const;
    // The panel's height after the last SetInfo.
    float Height() const { return height_; }
    void SetFavorite(bool on);
    // The language changed: the "Equipped" header again.
    void UpdateTexts();

    Button* Trash() const { return trash_; }
    Toggle* Star() const { return star_; }

private:
    UiImage* frame_ = nullptr;
    UiImage* backing_ = nullptr;
    TextBox* header_ = nullptr;
    TextBox* title_ = nullptr;
    TextBox* main_ = nullptr;
    TextBox* special_ = nullptr;
    TextBox* price_ = nullptr;
    Button* trash_ = nullptr;
    Toggle* star_ = nullptr;
    float height_ = 0;
    TextBox* Text(const char* name, float pixelHeight, int order);
};

// The colour of an item's title by rarity: white, blue, yellow, green, violet.
Color RarityColor(int rare);
