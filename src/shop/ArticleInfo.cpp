#include "shop/ArticleInfo.h"

#include <algorithm>
#include <string>

#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "shop/ShopArt.h"
#include "ui/Button.h"
#include "ui/ItemInfoPanel.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
constexpr float kPad = 14, kGap = 6, kButtonH = 80, kEdge = 8;

ScreenBox TopLeft(Vec2 at, Vec2 size) {
    ScreenBox b;
    b.SetAnchor("top-left");
    b.offset = at;
    b.size = size;
    return b;
}

TextBox* Line(GameObject* parent, const char* name, float height, Color color, int order) {
    auto* t = World::Current().Create(name, parent)->AddComponent<TextBox>();
    t->pixelHeight = height;
    t->color = color;
    t->valign = VAnchor::Top;
    t->sortingOrder = order;
    t->box = TopLeft({0, 0}, {ArticleInfo::Width - 2 * kPad, 400});
    return t;
}
}  // namespace

void ArticleInfo::Build(int order, bool withButtons) {
    GameObject* root = gameObject;
    Fond = World::Current().Create("Fond", root)->AddComponent<UiImage>();
    Fond->sprite = Resources::LoadSprite(UiArt::Panel);
    Fond->border = UiArt::PanelBorder;
    Fond->sortingOrder = order;
    const Color gold{UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    HeaderTxt = Line(root, "EquippedTxt", 24, gold, order + 1);
    TitreTxt = Line(root, "TitreTxt", 26, {1, 1, 1, 1}, order + 1);
    MainTxt = Line(root, "MainTxt", 20, {0.9f, 0.9f, 0.94f, 1}, order + 1);
    SpecialTxt = Line(root, "SpecialTxt", 20, gold, order + 1);
    PriceTxt = Line(root, "PriceTxt", 24, gold, order + 1);
    Coin = World::Current().Create("Coin", root)->AddComponent<UiImage>();
    Coin->sprite = Resources::LoadSprite(ShopArt::Coin);
    Coin->sortingOrder = order + 1;
    if (withButtons) {
        auto button = [&](const char* name) {
            auto* b = World::Current().Create(name, root)->AddComponent<Button>();
            b->order = order + 2;
            b->labelHeight = 28;
            return b;
        };
        BuyBtn = button("Buy");
        BuyBtn->normal = Resources::LoadSprite(ShopArt::Buy);
        BuyBtn->pressed = Resources::LoadSprite(std::string(ShopArt::Buy) + ShopArt::PressedSuffix);
        SellBtn = button("Sell");
        SellBtn->normal = Resources::LoadSprite(ShopArt::Sell);
        SellBtn->pressed = Resources::LoadSprite(std::string(ShopArt::Sell) + ShopArt::PressedSuffix);
        Star = button("Star");
        Star->normal = Star->pressed = Resources::LoadSprite(ShopArt::StarEmpty);
        Star->border = 0;
        Expensive = World::Current().Create("Expensive", root)->AddComponent<UiImage>();
        Expensive->sprite = Resources::LoadSprite(ShopArt::Expensive);
        Expensive->sortingOrder = order + 2;
    }
    Hide();
}

void ArticleInfo::SetInfo(const Dropped& item, Vec2 at, Mode mode, bool fullBag, long long gold) {
    mode_ = mode;
    gameObject->SetActive(true);
    HeaderTxt->text = mode == Mode::Worn ? GlobalVars::SetText(59) : std::string();
    TitreTxt->text = item.Titre;
    TitreTxt->color = ::RarityColor(item.Rare);
    MainTxt->text = item.Main;
    SpecialTxt->text = item.Special;
    const long long price = mode == Mode::Buy ? Shop::BuyPrice(item) : item.Price;
    PriceTxt->text = std::to_string(price);
    price_ = price;
    if (BuyBtn) {
        SetPurse(fullBag, gold);
        SellBtn->gameObject->SetActive(mode == Mode::Sell);
        Star->gameObject->SetActive(mode == Mode::Sell);
        SetFavorite(item.Favorite);
    }
    // Beside the finger, on the side with room.
    Layout();
    const float W = static_cast<float>(Screen::Width());
    Vec2 p{at.x + 48, at.y - 40};
    if (p.x + Width > W - kEdge) p.x = at.x - 48 - Width;
    MoveTo(p);
}

void ArticleInfo::Layout() {
    float h = kPad;
    for (TextBox* t : {HeaderTxt, TitreTxt, MainTxt, SpecialTxt}) {
        t->gameObject->SetActive(!t->text.empty());
        if (!t->text.empty()) h += t->BlockHeight() + kGap;
    }
    h += PriceTxt->BlockHeight() + kGap;
    if (BuyBtn && mode_ != Mode::Worn) h += kButtonH + kGap;
    height_ = h + kPad;
}

void ArticleInfo::MoveTo(Vec2 topLeft) {
    const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
    topLeft.x = std::clamp(topLeft.x, kEdge, W - kEdge - Width);
    topLeft.y = std::clamp(topLeft.y, kEdge, std::max(kEdge, H - kEdge - height_));
    Area = {topLeft.x, topLeft.y, Width, height_};
    Fond->box = TopLeft(topLeft, {Width, height_});
    float y = topLeft.y + kPad;
    const float x = topLeft.x + kPad;
    for (TextBox* t : {HeaderTxt, TitreTxt, MainTxt, SpecialTxt}) {
        if (t->text.empty()) continue;
        t->box = TopLeft({x, y}, {Width - 2 * kPad, t->BlockHeight() + 4});
        y += t->BlockHeight() + kGap;
    }
    PriceTxt->box = TopLeft({x, y}, {Width - 2 * kPad, PriceTxt->BlockHeight() + 4});
    Coin->box = TopLeft({topLeft.x + Width / 2 + 40, y}, {28, 28});
    y += PriceTxt->BlockHeight() + kGap;
    if (!BuyBtn) return;
    const float by = y + kButtonH / 2;
    BuyBtn->box = TopLeft({topLeft.x + Width / 2 - 100, y}, {200, kButtonH});
    SellBtn->box = TopLeft({topLeft.x + Width - kPad - 200, y}, {200, kButtonH});
    Star->box = TopLeft({topLeft.x + kPad + 8, by - 32}, {64, 64});
    Expensive->box = TopLeft({topLeft.x + Width / 2 - 40, by - 40}, {80, 80});
}

void ArticleInfo::SetPurse(bool full, long long gold) {
    if (!BuyBtn) return;
    // Nothing can be taken: neither the button nor the sign.
    const bool buy = mode_ == Mode::Buy && !full;
    BuyBtn->gameObject->SetActive(buy && gold >= price_);
    Expensive->gameObject->SetActive(buy && gold < price_);
}

void ArticleInfo::SetFavorite(bool favorite) {
    favorite_ = favorite;
    if (!Star) return;
    Star->normal = Star->pressed = Resources::LoadSprite(favorite ? ShopArt::Star : ShopArt::StarEmpty);
}

void ArticleInfo::Hide() {
    gameObject->SetActive(false);
}

bool ArticleInfo::Shown() const {
    return gameObject->activeSelf;
}
