#pragma once
// The description panel of one shop entry: title in its rarity's colour, main and special texts, the
// price, and (for an article) the buy button or the "too expensive" sign, (for a bag item) the sell
// button and the favourite star. The same panel without buttons shows the worn item of the same kind
// for comparison. It is laid out next to the touched cell and kept inside the screen.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Button;
class Dropped;
class TextBox;
class UiImage;

class ArticleInfo : public Behaviour {
public:
    COMPONENT(ArticleInfo)
    enum class Mode { Buy, Sell, Worn };

    UiImage* Fond = nullptr;
    TextBox* HeaderTxt = nullptr;  // "Equipped" on the comparison panel
    TextBox* TitreTxt = nullptr;
    TextBox* MainTxt = nullptr;
    TextBox* SpecialTxt = nullptr;
    TextBox* PriceTxt = nullptr;
    UiImage* Coin = nullptr;
    Button* BuyBtn = nullptr;
    Button* SellBtn = nullptr;
    Button* Star = nullptr;  // the favourite mark, set or not
    UiImage* Expensive = nullptr;
    // The panel's box on the screen once laid out (logical pixels, y downward).
    Rect Area;
    static constexpr float Width = 360;

    // Builds the widgets at the sorting order given (the frame there, texts and buttons above).
    void Build(int order, bool withButtons);
    // Lays the panel out for an entry next to screen point `at`.
    void SetInfo(const Dropped& item, Vec2 at, Mode mode, bool fullBag, long long gold);
    // Shows the buy button or the "too expensive" sign for what the hero can do now: called again at
    // every change of the purse, so the panel never offers a purchase that would be refused. `full`:
    // nothing of this kind can be taken (a full bag for an item, a full belt for a potion).
    void SetPurse(bool full, long long gold);
    // Places the laid-out panel with its top-left corner at `topLeft`, kept on the screen.
    void MoveTo(Vec2 topLeft);
    void SetFavorite(bool favorite);
    void Hide();
    bool Shown() const;

private:
    Mode mode_ = Mode::Buy;
    long long price_ = 0;
    float height_ = 0;
    bool favorite_ = false;
    void Layout();
};
