#pragma once
// The camp's shop: the blacksmith's or the healer's stock beside a copy of the hero's bag. Each
// opening draws a fresh stock for the hero's class and level; the hero buys articles for ten times
// their price and sells bag items for their price; the healer also sells potions and points. The
// screen shows the selected entry's description with its buy, sell and favourite buttons, the worn
// item of the same kind beside it for comparison, the gold and potion counters, a one-time tutorial
// bubble, and a button that plays a rewarded video for 5000 gold. Closing destroys the stock; the
// shop itself keeps nothing.
//
// One class over several files, one concept each:
//   ShopStock.cpp   the stock: CreateArticles, CreateObj, Place
//   ShopTrade.cpp   Open, Buy, Sell, SellAll, Close, Unselect, the gold arithmetic
//   ShopScreen.cpp  the frame's work, presses, texts
//   ShopLayout.cpp  the widgets
//   ShopVideo.cpp   the rewarded video's cycle
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/HeroClass.h"
#include "items/ItemKind.h"
#include "platform/Object.h"
#include "ui/Panel.h"
#include "world/SpriteKind.h"

class ArticleInfo;
class AudioSource;
class Bubble;
class Button;
class Dropped;
class IconCell;
class Quest;
class RewardedAd;
class TextBox;
class UiImage;

class Shop : public Panel {
public:
    COMPONENT(Shop)
    static constexpr int StockCells = 35;  // 7 columns, 5 rows
    static constexpr int StockColumns = 7;
    static constexpr int BagCells = 28;  // 4 columns, 7 rows, as the hero's bag
    static constexpr int BagColumns = 4;
    static constexpr int VideoGold = 5000;
    static constexpr int PotionsCarried = 15;  // of each kind of potion

    // --- Trade ---
    SpriteKind Type = SpriteKind::None;
    int SelectedObj = -1;
    bool SelectedInStock = false;
    // The shop's copy of the hero's bag, cell for cell; empty cells stay empty.
    std::vector<Ref<Dropped>> Package;

    // --- Screen ---
    bool TutoOK = false;
    bool VideoReady = false;
    std::unique_ptr<RewardedAd> rewardedAd;

    Shop();
    ~Shop() override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateTexts() override;
    // The article's card stays beside where it was, inside the new screen.
    void OnScreenResized() override;
    bool ManageClick(Vec2 screenPoint) override;
    // The articles, the bag's items and the buttons shown.
    std::vector<Widget*> Focusables() const override;
    // Buy (or Sell) once an entry is chosen.
    Widget* FocusPrompt() const override;
    // The first press takes the one-time bubble away, as a touch on it does.
    bool PressFocused() override;

    // --- Stock (ShopStock.cpp) ---
    // The stock of the current mode for the hero's class and level and the quests completed.
    void CreateArticles();
    Dropped* CreateObj(int Level, int Rare, int Aspect, ItemKind kind);
    // Appends to Package a copy of one bag entry (an empty entry stays empty).
    void Place(const Dropped* entry);
    std::vector<Ref<Dropped>>& Stock();

    // --- Trade (ShopTrade.cpp) ---
    void Open(SpriteKind seller);
    void Buy(int Num);
    void Sell(int Num);
    // Sells every bag entry not marked favourite, from the first cell up.
    void SellAll();
    void Unselect();
    bool IsOpen() const { return Panel::IsOpen(); }
    // 10 x the article's price: what it costs here, what its panel shows and what the bot budgets;
    // what a bag item sells for is its price.
    static long long BuyPrice(const Dropped& article);
    // Whatever the gold, the hero cannot take this article now: a full bag, or a full belt of that
    // potion.
    bool CannotTake(const Dropped& article) const;

    // --- Screen (ShopScreen.cpp) ---
    void SelectStock(int j, Vec2 at);
    void SelectBag(int j, Vec2 at);
    void ToggleFavorite();
    void Refresh();

    // --- Rewarded video (ShopVideo.cpp) ---
    void CreateAndLoadRewardedAd();
    void WatchVideo();
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    // The video on screen: the shop's presses go to it.
    bool VideoShowing() const;

    // The quest giver, whose finished quests unlock articles (the director hands it over when the
    // scene starts).
    void SetQuest(Quest* quest);

    // --- The pieces tests and the bot look at and press (read only) ---
    const Button* CloseBtn() const { return closeBtn_; }
    const Button* SellAllBtn() const { return sellAllBtn_; }
    const Button* VideoBtn() const { return videoBtn_; }
    const TextBox* GoldTxt() const { return goldTxt_; }
    const TextBox* LifeTxt() const { return lifeTxt_; }
    const Bubble* TutoShop() const { return tutoShop_; }
    // Where the tutorial bubble is drawn (and pressed) this frame.
    Rect TutoFrame() const;
    // The selected article's card, and the worn item's beside it.
    const ArticleInfo* Article() const { return article_; }
    const ArticleInfo* EquipInfo() const { return equipInfo_; }
    const IconCell* StockCell(size_t j) const { return stockGrid_[j]; }
    const IconCell* BagCell(size_t j) const { return bagGrid_[j]; }

protected:
    void OnOpen() override { OnOpenTuto(); }
    void OnClose() override;

private:
    // The stocks of the two sellers (the one of the current mode is shown).
    std::vector<Ref<Dropped>> HealerLst;
    std::vector<Ref<Dropped>> BlacksmithLst;
    Button* closeBtn_ = nullptr;
    Button* sellAllBtn_ = nullptr;
    Button* videoBtn_ = nullptr;
    UiImage* Portrait = nullptr;
    TextBox* ShopLbl = nullptr;
    TextBox* InventoryLbl = nullptr;
    TextBox* goldTxt_ = nullptr;
    TextBox* lifeTxt_ = nullptr;
    TextBox* ManaTxt = nullptr;
    Bubble* tutoShop_ = nullptr;
    UiImage* Selected = nullptr;
    ArticleInfo* article_ = nullptr;
    ArticleInfo* equipInfo_ = nullptr;
    std::array<IconCell*, StockCells> stockGrid_{};
    std::array<IconCell*, BagCells> bagGrid_{};
    Ref<GameObject> holder_;
    Ref<Quest> quest_;
    AudioSource* coin_ = nullptr;
    void PlayCoin();  // where the stock and the bag's copy hang, away from the world's view
    std::unique_ptr<RewardedAd> retired_;
    void Build();
    void ClearLists();
    void OnOpenTuto();
};
