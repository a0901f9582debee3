// Buying and selling. Gold never goes below zero (nothing is bought that the purse cannot pay) and
// never past what an int holds (a sale into a full purse tops it up to the limit).
#include <algorithm>
#include <climits>
#include <numeric>

#include "actors/PlayerManager.h"
#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "shop/ArticleInfo.h"
#include "shop/BagAccess.h"
#include "shop/Shop.h"
#include "ui/UiImage.h"
#include "world/StageDirector.h"

namespace {
void Earn(PlayerManager& hero, long long amount) {
    const long long room = static_cast<long long>(INT_MAX) - hero.purse.Gold;
    hero.AddGold(static_cast<int>(std::clamp(amount, 0LL, std::max(0LL, room))));
}

void RemoveNow(Ref<Dropped>& d) {
    if (Dropped* item = d.get()) World::Current().DestroyImmediate(item->gameObject);
    d = nullptr;
}

// The first empty entry of a list, or its length.
int FirstFree(const std::vector<Ref<Dropped>>& list) {
    for (size_t k = 0; k < list.size(); ++k)
        if (!list[k]) return static_cast<int>(k);
    return static_cast<int>(list.size());
}

void PutAt(std::vector<Ref<Dropped>>& list, int at, Dropped* item) {
    if (at == static_cast<int>(list.size()))
        list.emplace_back(item);
    else
        list[static_cast<size_t>(at)] = item;
}
}  // namespace

long long Shop::BuyPrice(const Dropped& article) {
    return 10LL * article.Price;
}

bool Shop::CannotTake(const Dropped& article) const {
    const PlayerManager* hero = Hero();
    if (BagAccess(Bag()).Full()) return true;
    if (!hero) return false;
    switch (article.GetItemKind()) {
        case ItemKind::PotionLife:
            return hero->purse.PotionLife >= PotionsCarried;
        case ItemKind::PotionMana:
            return hero->purse.PotionMana >= PotionsCarried;
        default:
            return false;
    }
}

void Shop::Open(SpriteKind seller) {
    if (IsOpen()) return;
    ClearLists();
    Type = seller;
    CreateArticles();
    for (int n = 0; n < BagAccess(Bag()).BagSize(); ++n) Place(BagAccess(Bag()).At(n));
    Unselect();
    Panel::Open();
    Refresh();
}

void Shop::Buy(int Num) {
    auto& stock = Stock();
    PlayerManager* hero = Hero();
    if (!hero || Num < 0 || Num >= static_cast<int>(stock.size()) || !stock[static_cast<size_t>(Num)]) return;
    Dropped* article = stock[static_cast<size_t>(Num)].get();
    const long long cost = BuyPrice(*article);
    if (hero->purse.Gold < cost) return;
    const int pay = static_cast<int>(cost);
    switch (article->GetItemKind()) {
        case ItemKind::PotionLife:
        case ItemKind::PotionMana: {
            const bool life = article->GetItemKind() == ItemKind::PotionLife;
            if ((life ? hero->purse.PotionLife : hero->purse.PotionMana) >= PotionsCarried) return;
            hero->RemoveGold(pay);
            life ? hero->AddPotionLife() : hero->AddPotionMana();
            break;
        }
        case ItemKind::PotionCarac:
            hero->RemoveGold(pay);
            hero->AddCaracPoints();
            break;
        case ItemKind::PotionMagic:
            hero->RemoveGold(pay);
            hero->AddMagicPoints(1);
            break;
        case ItemKind::PotionReset: {
            hero->RemoveGold(pay);
            RemoveNow(stock[static_cast<size_t>(Num)]);  // one reset per opening
            const int spent = std::accumulate(hero->progress.Spells.begin(), hero->progress.Spells.end(), 0);
            hero->ResetSpells();
            hero->AddMagicPoints(spent - 1);
            Unselect();
            break;
        }
        default: {
            const int at = FirstFree(Package);
            if (at > BagCells - 1) return;
            if (!BagAccess(Bag()).Add(*article)) return;
            hero->RemoveGold(pay);
            if (article->Rare == 3 && Director()) Director()->UnlockAchievement(Achievement::HerosItem);
            PutAt(Package, at, article);
            stock[static_cast<size_t>(Num)] = nullptr;
            Unselect();
            break;
        }
    }
    PlayCoin();
    Refresh();
}

void Shop::Sell(int Num) {
    PlayerManager* hero = Hero();
    if (!hero || Num < 0 || Num >= static_cast<int>(Package.size())) return;
    Dropped* item = Package[static_cast<size_t>(Num)].get();
    if (!item) return;
    auto& stock = Stock();
    const int at = FirstFree(stock);
    BagAccess(Bag()).Remove(Num);
    const int price = item->Price;
    if (at >= StockCells) {
        RemoveNow(Package[static_cast<size_t>(Num)]);
    } else {
        PutAt(stock, at, item);  // may be bought back while the shop stays open
        Package[static_cast<size_t>(Num)] = nullptr;
    }
    Earn(*hero, price);
    PlayCoin();
    Unselect();
    Refresh();
}

void Shop::SellAll() {
    for (size_t n = 0; n < Package.size(); ++n)
        if (Package[n] && !Package[n]->Favorite) Sell(static_cast<int>(n));
}

void Shop::Unselect() {
    SelectedObj = -1;
    SelectedInStock = false;
    if (article_) article_->Hide();
    if (equipInfo_) equipInfo_->Hide();
    if (Selected) Selected->gameObject->SetActive(false);
}

void Shop::ClearLists() {
    for (auto* list : {&Package, &BlacksmithLst, &HealerLst}) {
        for (auto& d : *list) RemoveNow(d);
        list->clear();
    }
}

void Shop::OnClose() {
    if (Hero()) Hero()->RePlay();
    ClearLists();
    Unselect();
}
