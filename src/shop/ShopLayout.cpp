// The shop's widgets: one centred frame of 940 x 680 that fits the narrowest screen (960 x 720).
// The stock's 7 x 5 cells on the left, the bag's 4 x 7 on the right, both at the inventory's pitch;
// under the stock the seller, the purse and potions, and the video button; under the bag the
// sell-all button; the close button in the corner. Buttons are 96 high (48 dp). The description
// panels open over the grids, above everything else of the screen.
#include <string>

#include "core/GlobalVars.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "shop/ShopArt.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/HudArt.h"
#include "ui/IconCell.h"
#include "ui/PauseArt.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
// Sorting orders: above the HUD, the inventory and the quest screen, below the pause screen.
constexpr int kVeil = 40, kFrame = 41, kText = 43, kWidget = 44, kSelected = 48, kInfo = 50, kTuto = 56;
constexpr float kPitch = 76, kCell = 72;
const Color kGold = ShopArt::TextColor();

ScreenBox Centred(Vec2 offset, Vec2 size) {
    ScreenBox b;
    b.SetAnchor("center");
    b.offset = offset;
    b.size = size;
    return b;
}

GameObject* Child(GameObject* parent, const std::string& name) {
    return World::Current().Create(name, parent);
}

TextBox* Text(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size, float height,
              TextAlign align) {
    auto* t = Child(parent, name)->AddComponent<TextBox>();
    t->box = Centred(offset, size);
    t->pixelHeight = height;
    t->align = align;
    t->color = kGold;
    t->sortingOrder = kText;
    return t;
}

UiImage* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 offset,
                 Vec2 size, int order) {
    auto* i = Child(parent, name)->AddComponent<UiImage>();
    i->sprite = Resources::LoadSprite(sprite);
    i->box = Centred(offset, size);
    i->sortingOrder = order;
    return i;
}
}  // namespace

// The centres of the grids' first cells, from the screen's centre.
Vec2 ShopStockOrigin() {
    return {-420, -236};
}
Vec2 ShopBagOrigin() {
    return {196, -236};
}

void Shop::Build() {
    GameObject* root = gameObject;
    Picture(root, "Veil", PauseArt::Veil, {0, 0}, {8000, 2400}, kVeil);
    order = kFrame;
    // 712 high: the buttons under the grids keep inside the rim (its inner edge 328 below the centre).
    SetFrame(Centred({0, 0}, {940, 712}));

    GameObject* inv = Child(root, "Inventory");
    ShopLbl = Text(inv, "ShopLbl", {-192, -298}, {520, 44}, 34, TextAlign::Center);
    InventoryLbl = Text(inv, "InventoryLbl", {310, -298}, {300, 44}, 34, TextAlign::Center);

    auto cell = [&](const std::string& name, Vec2 at) {
        auto* c = Child(root, name)->AddComponent<IconCell>();
        c->box = Centred(at, {kCell, kCell});
        c->order = kWidget;
        return c;
    };
    const Vec2 s0 = ShopStockOrigin(), b0 = ShopBagOrigin();
    for (int i = 0; i < StockCells; ++i)
        stockGrid_[static_cast<size_t>(i)] =
            cell("Stock" + std::to_string(i), {s0.x + kPitch * static_cast<float>(i % StockColumns),
                                               s0.y + kPitch * static_cast<float>(i / StockColumns)});
    for (int i = 0; i < BagCells; ++i)
        bagGrid_[static_cast<size_t>(i)] =
            cell("Bag" + std::to_string(i), {b0.x + kPitch * static_cast<float>(i % BagColumns),
                                             b0.y + kPitch * static_cast<float>(i / BagColumns)});
    Selected = Picture(root, "Selected", UiArt::CellHighlight, {0, 0}, {kCell + 12, kCell + 12}, kSelected);
    Selected->border = UiArt::CellBorder;

    // Under the stock: the seller, the purse and the potions, the video.
    Portrait = Picture(root, "Portrait", "Art/Decors/Blacksmith#0", {-400, 230}, {120, 120}, kWidget);
    goldTxt_ = Text(root, "GoldTxt", {-170, 150}, {300, 36}, 28, TextAlign::Left);
    Picture(root, "LifeIcon", HudArt::LifeBtn, {-300, 206}, {52, 52}, kWidget);
    lifeTxt_ = Text(root, "LifeTxt", {-230, 206}, {80, 36}, 26, TextAlign::Left);
    Picture(root, "ManaIcon", HudArt::ManaBtn, {-160, 206}, {52, 52}, kWidget);
    ManaTxt = Text(root, "ManaTxt", {-90, 206}, {80, 36}, 26, TextAlign::Left);
    videoBtn_ = Child(root, "VideoTxt")->AddComponent<Button>();
    videoBtn_->box = Centred({-110, 278}, {400, 88});
    videoBtn_->order = kWidget;
    videoBtn_->labelHeight = 22;
    videoBtn_->onClick = [this] { WatchVideo(); };
    Picture(videoBtn_->gameObject, "VideoSign", ShopArt::Video, {-270, 278}, {52, 52}, kWidget + 3);

    sellAllBtn_ = Child(root, "SellAll")->AddComponent<Button>();
    // Between the bag's last row (its cells end 256 below the centre) and the rim, 8 pixels off each.
    sellAllBtn_->box = Centred({310, 293}, {160, 58});
    sellAllBtn_->order = kWidget;
    sellAllBtn_->normal = Resources::LoadSprite(ShopArt::SellAll);
    sellAllBtn_->pressed = Resources::LoadSprite(std::string(ShopArt::SellAll) + ShopArt::PressedSuffix);
    sellAllBtn_->onClick = [this] { SellAll(); };

    closeBtn_ = Child(root, "Close")->AddComponent<Button>();
    closeBtn_->box = Centred({116, -300}, {64, 64});
    closeBtn_->order = kWidget;
    closeBtn_->label = "X";
    closeBtn_->onClick = [this] { Close(); };

    auto info = [&](const char* name, bool buttons) {
        auto* a = Child(root, name)->AddComponent<ArticleInfo>();
        a->Build(kInfo, buttons);
        return a;
    };
    article_ = info("ArticleInfo", true);
    article_->BuyBtn->onClick = [this] {
        if (SelectedInStock) Buy(SelectedObj);
    };
    article_->SellBtn->onClick = [this] {
        if (!SelectedInStock) Sell(SelectedObj);
    };
    article_->Star->onClick = [this] { ToggleFavorite(); };
    equipInfo_ = info("EquipInfo", false);

    tutoShop_ = Child(root, "TutoShop")->AddComponent<Bubble>();
    tutoShop_->order = kTuto;
    tutoShop_->width = 560;
    tutoShop_->at = {0, 0};

    coin_ = Child(root, "Coin")->AddComponent<AudioSource>();
    coin_->clip = Resources::LoadClip(ShopArt::CoinSound);
}
