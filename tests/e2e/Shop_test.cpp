// The camp's shop through real frames: the blacksmith's stock for the hero, buying, selling back,
// selling everything but the favourite, the healer's potions, and the rewarded video paying once per
// completed view and nothing when it fails to load or is closed early.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "actors/Quest.h"
#include "app/RunningStage.h"
#include "items/Dropped.h"
#include "platform/Ads.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "shop/ShopArt.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

namespace {
Shop& TheShop() {
    return *PanelManager::FindAs<Shop>(PanelRole::Shop);
}
Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
void Tap(GameRun& g, Vec2 p) {
    g.TapScreen(p);
    g.Frames(11);  // the press, then the input lock
}
bool Visit(GameRun& g, Ref<GameObject>& seller) {
    g.TapWorld(seller->Position());
    for (int k = 0; k < 120 && !TheShop().IsOpen(); ++k) g.Frames(1);
    g.Frames(10);
    if (!TheShop().IsOpen()) return false;
    // The one-time bubble over the screen goes at the first touch on it, for good.
    if (!TheShop().TutoOK) {
        EXPECT_TRUE(TheShop().TutoShop()->gameObject->activeSelf);
        Tap(g, Centre(TheShop().TutoFrame()));
        EXPECT_TRUE(TheShop().TutoOK);
        EXPECT_FALSE(TheShop().TutoShop()->gameObject->activeSelf);
    }
    return true;
}
int InBag(ItemKind kind) {
    int n = 0;
    for (const auto& d : RunningStage::Bag()->Package)
        if (d && d->GetItemKind() == kind) ++n;
    return n;
}
// The first stock entry that is equipment with a price.
int FirstArticle() {
    const auto& stock = TheShop().Stock();
    for (size_t j = 0; j < stock.size(); ++j)
        if (stock[j] && ClassOf(stock[j]->GetItemKind()) != ItemClass::Dropped && stock[j]->Price > 0)
            return static_cast<int>(j);
    return -1;
}
void BuyEntry(GameRun& g, int j) {
    Tap(g, Centre(TheShop().StockCell(static_cast<size_t>(j))->box.OnScreen()));
    ASSERT_TRUE(TheShop().Article()->Shown());
    Tap(g, Centre(TheShop().Article()->BuyBtn->box.OnScreen()));
}
int BagCellOf(const Dropped* item) {
    auto& p = TheShop().Package;
    for (size_t k = 0; k < p.size(); ++k)
        if (p[k].get() == item) return static_cast<int>(k);
    return -1;
}
}  // namespace

TEST(ShopE2E, BlacksmithBuySellBackAndSellAllKeepsTheFavourite) {
    GameRun g("Warrior", 0, 12, 21);
    g.Hero().purse.Gold = 100000;
    ASSERT_TRUE(Visit(g, g.Stage().townsfolk.Blacksmith));
    EXPECT_EQ(TheShop().Type, SpriteKind::Blacksmith);
    const auto& stock = TheShop().Stock();
    ASSERT_GE(stock.size(), 14u);
    for (const auto& d : stock) {
        ASSERT_TRUE(d);
        const ItemKind k = d->GetItemKind();
        EXPECT_TRUE(k == ItemKind::Armor || k == ItemKind::Boots || k == ItemKind::Helmet ||
                    k == ItemKind::Sword || k == ItemKind::Shield || k == ItemKind::Axe)
            << "a warrior's blacksmith sells " << ItemKindName(k);
    }

    const int j = FirstArticle();
    ASSERT_GE(j, 0);
    Dropped* article = stock[static_cast<size_t>(j)].get();
    const ItemKind kind = article->GetItemKind();
    const int price = article->Price, before = InBag(kind), gold = g.Hero().purse.Gold;
    Tap(g, Centre(TheShop().StockCell(static_cast<size_t>(j))->box.OnScreen()));
    ASSERT_TRUE(TheShop().Article()->Shown());
    const std::string shown = TheShop().Article()->PriceTxt->text;
    Tap(g, Centre(TheShop().Article()->BuyBtn->box.OnScreen()));
    EXPECT_EQ(g.Hero().purse.Gold, gold - 10 * price);
    EXPECT_EQ(shown, std::to_string(gold - g.Hero().purse.Gold))
        << "the article's panel shows what buying it takes";
    EXPECT_EQ(InBag(kind), before + 1);
    EXPECT_FALSE(TheShop().Stock()[static_cast<size_t>(j)]) << "the article left the stock";

    // Sold back: a touch selects it, a second one sells it for its price.
    const int cell = BagCellOf(article);
    ASSERT_GE(cell, 0);
    Tap(g, Centre(TheShop().BagCell(static_cast<size_t>(cell))->box.OnScreen()));
    Tap(g, Centre(TheShop().BagCell(static_cast<size_t>(cell))->box.OnScreen()));
    EXPECT_EQ(g.Hero().purse.Gold, gold - 10 * price + price);
    EXPECT_EQ(InBag(kind), before);

    // Two more bought; one marked favourite; sell-all keeps it and sells the rest.
    BuyEntry(g, FirstArticle());
    BuyEntry(g, FirstArticle());
    int keep = -1;
    for (size_t k = 0; k < TheShop().Package.size(); ++k)
        if (TheShop().Package[k]) keep = static_cast<int>(k);
    ASSERT_GE(keep, 0);
    Tap(g, Centre(TheShop().BagCell(static_cast<size_t>(keep))->box.OnScreen()));
    Tap(g, Centre(TheShop().Article()->Star->box.OnScreen()));
    EXPECT_TRUE(RunningStage::Bag()->Package[static_cast<size_t>(keep)]->Favorite);
    Tap(g, Centre(TheShop().SellAllBtn()->box.OnScreen()));
    int left = 0;
    for (const auto& d : RunningStage::Bag()->Package) left += d ? 1 : 0;
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(RunningStage::Bag()->Package[static_cast<size_t>(keep)]);

    Tap(g, Centre(TheShop().CloseBtn()->box.OnScreen()));
    EXPECT_FALSE(TheShop().IsOpen());
    EXPECT_TRUE(TheShop().Stock().empty()) << "the stock goes with the closing";
}

TEST(ShopE2E, HealerSellsPotionsAndPoints) {
    GameRun g("Archer", 0, 5, 8);
    g.Hero().purse.Gold = 12000;
    ASSERT_TRUE(Visit(g, g.Stage().townsfolk.Healer));
    EXPECT_EQ(TheShop().Type, SpriteKind::Healer);
    auto find = [&](ItemKind k) {
        const auto& s = TheShop().Stock();
        for (size_t j = 0; j < s.size(); ++j)
            if (s[j] && s[j]->GetItemKind() == k) return static_cast<int>(j);
        return -1;
    };
    const int life = find(ItemKind::PotionLife), magic = find(ItemKind::PotionMagic);
    ASSERT_GE(life, 0);
    ASSERT_GE(magic, 0);
    const int potions = g.Hero().purse.PotionLife, points = g.Hero().progress.MagicPoints;
    BuyEntry(g, life);
    EXPECT_EQ(g.Hero().purse.PotionLife, potions + 1);
    EXPECT_EQ(g.Hero().purse.Gold, 12000 - 20);
    EXPECT_TRUE(TheShop().Stock()[static_cast<size_t>(life)]) << "potions stay in the stock";
    BuyEntry(g, magic);
    EXPECT_EQ(g.Hero().progress.MagicPoints, points + 1);
    EXPECT_EQ(g.Hero().purse.Gold, 12000 - 20 - 10000);
    // Too poor now for a second magic potion: the sign instead of the button, and no sale.
    Tap(g, Centre(TheShop().StockCell(static_cast<size_t>(magic))->box.OnScreen()));
    EXPECT_FALSE(TheShop().Article()->BuyBtn->gameObject->activeSelf);
    EXPECT_TRUE(TheShop().Article()->Expensive->gameObject->activeSelf);
}

// The open article's button follows the purse without being selected again: a purchase that leaves
// too little shows the sign at once, the video's gold brings the button back, a full belt of potions
// shows neither.
TEST(ShopE2E, TheOpenArticlesButtonFollowsTheGoldAtEveryChange) {
    GameRun g("Archer", 0, 5, 8);
    g.Hero().purse.Gold = 15000;
    ASSERT_TRUE(Visit(g, g.Stage().townsfolk.Healer));
    const auto& stock = TheShop().Stock();
    int magic = -1, life = -1;
    for (size_t j = 0; j < stock.size(); ++j) {
        if (stock[j] && stock[j]->GetItemKind() == ItemKind::PotionMagic) magic = static_cast<int>(j);
        if (stock[j] && stock[j]->GetItemKind() == ItemKind::PotionLife) life = static_cast<int>(j);
    }
    ASSERT_GE(magic, 0);
    ASSERT_GE(life, 0);
    const ArticleInfo& a = *TheShop().Article();
    BuyEntry(g, magic);  // 10,000 of 15,000: the potion stays selected
    ASSERT_EQ(g.Hero().purse.Gold, 5000);
    ASSERT_TRUE(a.Shown());
    EXPECT_FALSE(a.BuyBtn->gameObject->activeSelf);
    EXPECT_TRUE(a.Expensive->gameObject->activeSelf);
    // Why, in red: the gold.
    const Color plain = ShopArt::TextColor();
    EXPECT_NE(TheShop().GoldTxt()->color, plain);
    EXPECT_EQ(TheShop().LifeTxt()->color, plain);

    for (int k = 0; k < 80 && !TheShop().VideoReady; ++k) g.Frames(1);
    ASSERT_TRUE(TheShop().VideoReady);
    TheShop().HandleUserEarnedReward();
    g.Frames(1);
    ASSERT_EQ(g.Hero().purse.Gold, 5000 + Shop::VideoGold);
    ASSERT_TRUE(a.Shown());
    EXPECT_TRUE(a.BuyBtn->gameObject->activeSelf);
    EXPECT_FALSE(a.Expensive->gameObject->activeSelf);

    g.Hero().purse.PotionLife = 15;
    Tap(g, Centre(TheShop().StockCell(static_cast<size_t>(life))->box.OnScreen()));
    ASSERT_TRUE(a.Shown());
    EXPECT_FALSE(a.BuyBtn->gameObject->activeSelf) << "a full belt takes no potion";
    EXPECT_FALSE(a.Expensive->gameObject->activeSelf) << "the gold is not what stops it";
    EXPECT_NE(TheShop().LifeTxt()->color, plain) << "the life potions' count says why";
    EXPECT_EQ(TheShop().GoldTxt()->color, plain);
    g.Hero().purse.PotionLife = 14;
    g.Frames(1);
    EXPECT_TRUE(a.BuyBtn->gameObject->activeSelf);
    EXPECT_EQ(TheShop().LifeTxt()->color, plain);
}

TEST(ShopE2E, TheVideoPaysOncePerCompletedViewAndNothingWhenItFailsOrIsClosedEarly) {
    GameRun g("Necro", 0, 3, 4);
    g.Hero().purse.Gold = 0;
    ASSERT_TRUE(Visit(g, g.Stage().townsfolk.Blacksmith));
    EXPECT_EQ(TheShop().rewardedAd->LastRequest().Extra("npa"), "1") << "no consent: no personalised ads";
    for (int k = 0; k < 80 && !TheShop().VideoReady; ++k) g.Frames(1);
    ASSERT_TRUE(TheShop().VideoReady);
    auto watch = [&] {
        g.Frames(2);  // the button lights up on the shop's next frame
        ASSERT_TRUE(TheShop().VideoBtn()->interactable);
        Tap(g, Centre(TheShop().VideoBtn()->box.OnScreen()));
        EXPECT_TRUE(TheShop().VideoShowing());
        g.Frames(Ads::LocalClipFrames + 5);
    };
    watch();
    EXPECT_EQ(g.Hero().purse.Gold, Shop::VideoGold);
    EXPECT_FALSE(TheShop().VideoShowing());
    // A new video is asked for after each showing; the next full view pays again, once.
    for (int k = 0; k < 80 && !TheShop().VideoReady; ++k) g.Frames(1);
    ASSERT_TRUE(TheShop().VideoReady);
    watch();
    EXPECT_EQ(g.Hero().purse.Gold, 2 * Shop::VideoGold);
    TheShop().HandleUserEarnedReward();
    EXPECT_EQ(g.Hero().purse.Gold, 2 * Shop::VideoGold) << "a late reward callback pays nothing";

    // Closed with its button before the end: nothing.
    for (int k = 0; k < 80 && !TheShop().VideoReady; ++k) g.Frames(1);
    g.Frames(2);
    Tap(g, Centre(TheShop().VideoBtn()->box.OnScreen()));
    ASSERT_TRUE(TheShop().VideoShowing());
    g.Frames(20);
    g.TapScreen({static_cast<float>(Screen::Width()) - 70, 70});
    g.Frames(3);
    EXPECT_FALSE(TheShop().VideoShowing());
    g.Frames(Ads::LocalClipFrames);
    EXPECT_EQ(g.Hero().purse.Gold, 2 * Shop::VideoGold);

    // Closed early by the backend's setting: nothing.
    Settings::SetInt(Ads::LocalCloseAtKey, 60);
    for (int k = 0; k < 80 && !TheShop().VideoReady; ++k) g.Frames(1);
    g.Frames(2);
    Tap(g, Centre(TheShop().VideoBtn()->box.OnScreen()));
    g.Frames(Ads::LocalClipFrames + 5);
    EXPECT_EQ(g.Hero().purse.Gold, 2 * Shop::VideoGold);
    Settings::DeleteKey(Ads::LocalCloseAtKey);

    // No video to load: the button stays greyed and pays nothing.
    Settings::SetInt(Ads::LocalFailKey, 1);
    TheShop().VideoReady = false;
    TheShop().CreateAndLoadRewardedAd();
    g.Frames(100);
    EXPECT_FALSE(TheShop().VideoReady);
    EXPECT_FALSE(TheShop().VideoBtn()->interactable);
    Tap(g, Centre(TheShop().VideoBtn()->box.OnScreen()));
    g.Frames(Ads::LocalClipFrames + 5);
    EXPECT_EQ(g.Hero().purse.Gold, 2 * Shop::VideoGold);
    Settings::DeleteKey(Ads::LocalFailKey);
}

// The healer's dark necklace comes once seven quests are done: the shop counts them on the quest
// giver the director handed it.
TEST(Shop, TheDarkNecklaceIsSoldOnceSevenQuestsAreDone) {
    for (int done : {6, 7}) {
        GameRun g("Warrior", 0);
        ASSERT_NE(g.Director().QuestGiver(), nullptr);
        g.Director().QuestGiver()->QuestNum = done;
        Shop& shop = TheShop();
        shop.TutoOK = true;
        shop.Open(SpriteKind::Healer);
        g.Frames(3);
        bool dark = false;
        for (const auto& d : shop.Stock())
            dark = dark || (d && d->GetItemKind() == ItemKind::Necklace && d->GetRare() == 4);
        EXPECT_EQ(dark, done >= 7) << done << " quests done";
    }
}
