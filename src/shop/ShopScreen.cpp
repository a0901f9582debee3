// The shop's screen: what it shows each frame, where a press lands, its texts.
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "shop/ArticleInfo.h"
#include "shop/BagAccess.h"
#include "shop/Shop.h"
#include "shop/ShopArt.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

namespace {
std::shared_ptr<SpriteAsset> Icon(const Ref<Dropped>& d) {
    if (!d) return nullptr;
    auto* r = d->gameObject->GetComponent<SpriteRenderer>();
    return r ? r->sprite : nullptr;
}

// The tutorial's lines were indented for icons drawn beside them; the bubble lays them out itself.
std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}
}  // namespace

Shop::Shop() {
    role = PanelRole::Shop;
    priority = PanelPriority::Shop;
    pausesWorld = true;
}

Shop::~Shop() = default;

void Shop::Awake() {
    Panel::Awake();
    // The stock and the bag's copy are items with pictures of their own: far from the camera.
    GameObject* h = World::Current().Create("ShopItems");
    h->localPosition = {1000, 1000, 0};
    holder_ = h;
    Build();
    mainWidget = stockGrid_.front();
    Unselect();
    UpdateTexts();
    CreateAndLoadRewardedAd();
}

void Shop::OnDestroy() {
    rewardedAd.reset();
    retired_.reset();
    if (GameObject* h = holder_.get()) World::Current().DestroyImmediate(h);
    Panel::OnDestroy();
}

void Shop::PlayCoin() {
    if (coin_ && GlobalVars::Effects) coin_->Play();
}

void Shop::Update() {
    if (!IsOpen()) return;
    if (TutoOK && tutoShop_->gameObject->activeSelf) tutoShop_->gameObject->SetActive(false);
    Refresh();
}

void Shop::OnScreenResized() {
    if (article_ && article_->Shown()) article_->MoveTo({article_->Area.x, article_->Area.y});
}

void Shop::Refresh() {
    const PlayerManager* hero = Hero();
    goldTxt_->text = GlobalVars::SetText(232, std::to_string(hero ? hero->purse.Gold : 0));
    lifeTxt_->text = ": " + std::to_string(hero ? hero->purse.PotionLife : 0);
    ManaTxt->text = ": " + std::to_string(hero ? hero->purse.PotionMana : 0);
    videoBtn_->interactable = VideoReady;
    videoBtn_->alpha = VideoReady ? 1.f : 0.35f;
    const auto& stock = Stock();
    for (int i = 0; i < StockCells; ++i)
        stockGrid_[static_cast<size_t>(i)]->SetIcon(
            i < static_cast<int>(stock.size()) ? Icon(stock[static_cast<size_t>(i)]) : nullptr);
    for (int i = 0; i < BagCells; ++i)
        bagGrid_[static_cast<size_t>(i)]->SetIcon(
            i < static_cast<int>(Package.size()) ? Icon(Package[static_cast<size_t>(i)]) : nullptr);
    // The article's button follows the purse at every change: a video's gold, a purchase, a sale. What
    // stops a purchase is said in red: the gold short of the price, or the full belt of that potion.
    bool shortGold = false, fullLife = false, fullMana = false;
    if (SelectedInStock && SelectedObj >= 0 && SelectedObj < static_cast<int>(stock.size()))
        if (const Dropped* article = stock[static_cast<size_t>(SelectedObj)].get()) {
            const bool cannot = CannotTake(*article);
            const long long gold = hero ? hero->purse.Gold : 0;
            article_->SetPurse(cannot, gold);
            shortGold = !cannot && gold < BuyPrice(*article);
            fullLife = hero && article->GetItemKind() == ItemKind::PotionLife &&
                       hero->purse.PotionLife >= PotionsCarried;
            fullMana = hero && article->GetItemKind() == ItemKind::PotionMana &&
                       hero->purse.PotionMana >= PotionsCarried;
        }
    const Color plain = ShopArt::TextColor(), refused{1, 0.35f, 0.3f, 1};
    goldTxt_->color = shortGold ? refused : plain;
    lifeTxt_->color = fullLife ? refused : plain;
    ManaTxt->color = fullMana ? refused : plain;
    Portrait->sprite =
        Resources::LoadSprite(Type == SpriteKind::Healer ? "Art/Decors/Healer#0" : "Art/Decors/Blacksmith#0");
    tutoShop_->at = {static_cast<float>(Screen::Width()) / 2 - tutoShop_->width / 2, 230};
}

void Shop::UpdateTexts() {
    if (!ShopLbl) return;
    ShopLbl->text = GlobalVars::SetText(230);
    InventoryLbl->text = GlobalVars::SetText(231);
    videoBtn_->label = GlobalVars::SetText(233);
    tutoShop_->title = GlobalVars::SetText(310);
    // With the pad in the lead the bubble names its A instead of a tap.
    const bool pad = GameUI::PadTexts();
    tutoShop_->body = Trimmed(GlobalVars::SetText(pad ? 420 : 322)) + "\n" +
                      Trimmed(GlobalVars::SetText(pad ? 421 : 323)) + "\n" +
                      Trimmed(GlobalVars::SetText(pad ? 422 : 324));
    for (auto* list : {&Package, &BlacksmithLst, &HealerLst})
        for (auto& d : *list)
            if (d) d->UpdateTexts();
    // An open description is written again in the new language.
    if (SelectedObj >= 0) {
        const int j = SelectedObj;
        const bool stock = SelectedInStock;
        const Vec2 at{article_->Area.x - 48, article_->Area.y + 40};
        stock ? SelectStock(j, at) : SelectBag(j, at);
    }
}

void Shop::OnOpenTuto() {
    tutoShop_->gameObject->SetActive(!TutoOK);
}

bool Shop::ManageClick(Vec2 p) {
    if (VideoShowing()) return true;  // the clip covers the shop and takes its own presses
    if (tutoShop_->gameObject->activeSelf && tutoShop_->Frame().Contains(p)) {
        tutoShop_->gameObject->SetActive(false);
        TutoOK = true;
        return true;
    }
    if (Panel::ManageClick(p)) return true;  // buy, sell, favourite, sell-all, video, close
    for (int j = 0; j < BagCells && j < static_cast<int>(Package.size()); ++j) {
        if (!Package[static_cast<size_t>(j)] || !bagGrid_[static_cast<size_t>(j)]->box.OnScreen().Contains(p))
            continue;
        if (j == SelectedObj && !SelectedInStock)
            Sell(j);  // a second touch on the selected item sells it
        else
            SelectBag(j, p);
        return true;
    }
    Unselect();
    const auto& stock = Stock();
    for (int j = 0; j < StockCells && j < static_cast<int>(stock.size()); ++j) {
        if (!stock[static_cast<size_t>(j)] || !stockGrid_[static_cast<size_t>(j)]->box.OnScreen().Contains(p))
            continue;
        SelectStock(j, p);  // a touch never buys: only the buy button does
        return true;
    }
    return false;
}

std::vector<Widget*> Shop::Focusables() const {
    std::vector<Widget*> out;
    if (VideoShowing()) return out;
    const auto& stock = Type == SpriteKind::Healer ? HealerLst : BlacksmithLst;
    for (size_t j = 0; j < stockGrid_.size() && j < stock.size(); ++j)
        if (stock[j] && stockGrid_[j]->Visible()) out.push_back(stockGrid_[j]);
    for (size_t j = 0; j < bagGrid_.size() && j < Package.size(); ++j)
        if (Package[j] && bagGrid_[j]->Visible()) out.push_back(bagGrid_[j]);
    for (Widget* b : Panel::Focusables()) out.push_back(b);
    return out;
}

bool Shop::PressFocused() {
    if (tutoShop_->gameObject->activeSelf) {
        tutoShop_->gameObject->SetActive(false);
        TutoOK = true;
        return true;
    }
    return Panel::PressFocused();
}

Widget* Shop::FocusPrompt() const {
    if (!article_ || !article_->Shown()) return nullptr;
    for (Button* b : {article_->BuyBtn, article_->SellBtn})
        if (b && b->Visible() && b->interactable) return b;
    return nullptr;
}

void Shop::SelectBag(int j, Vec2 at) {
    Unselect();
    Dropped* item = Package[static_cast<size_t>(j)].get();
    if (!item) return;
    Selected->box.offset = bagGrid_[static_cast<size_t>(j)]->box.offset;
    Selected->gameObject->SetActive(true);
    article_->SetInfo(*item, at, ArticleInfo::Mode::Sell, BagAccess(Bag()).Full(), 0);
    SelectedObj = j;
    SelectedInStock = false;
}

void Shop::SelectStock(int j, Vec2 at) {
    Unselect();
    Dropped* item = Stock()[static_cast<size_t>(j)].get();
    if (!item) return;
    const PlayerManager* hero = Hero();
    Selected->box.offset = stockGrid_[static_cast<size_t>(j)]->box.offset;
    Selected->gameObject->SetActive(true);
    article_->SetInfo(*item, at, ArticleInfo::Mode::Buy, CannotTake(*item), hero ? hero->purse.Gold : 0);
    // What the hero wears in that place, on the side away from the article, to compare.
    if (Dropped* worn = BagAccess(Bag()).Worn(item->GetItemKind())) {
        equipInfo_->SetInfo(*worn, at, ArticleInfo::Mode::Worn, false, 0);
        const Rect a = article_->Area;
        const bool right = a.x + a.width / 2 > static_cast<float>(Screen::Width()) / 2;
        equipInfo_->MoveTo({right ? a.x - ArticleInfo::Width - 12 : a.x + a.width + 12, a.y});
    }
    SelectedObj = j;
    SelectedInStock = true;
}

void Shop::ToggleFavorite() {
    if (SelectedInStock || SelectedObj < 0 || SelectedObj >= static_cast<int>(Package.size())) return;
    Dropped* item = Package[static_cast<size_t>(SelectedObj)].get();
    if (!item) return;
    item->SetFavorite();
    BagAccess(Bag()).ToggleFavorite(SelectedObj);
    article_->SetFavorite(item->Favorite);
}

Rect Shop::TutoFrame() const {
    return tutoShop_->Frame();
}
