/*
 * Picks the bot's next tap in a camp: VisitShop chooses a shopkeeper to walk to, ShopChore works
 * the screen once it is open. Both start with Follow, which wipes the shared visit record when the
 * stage or the game run changes. ShopChore ticks off the seller whose shop is open and VisitShop
 * one who takes too long to reach, so he is not walked to again in that visit. ShopChore's potion
 * step counts on the caller's list being empty on entry.
 */
#include "app/BotShop.h"

#include "actors/PlayerManager.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "world/Board.h"
#include "world/StageKind.h"

namespace Bot {
namespace {

// The potions the bot keeps in stock, and the gold it keeps for the next camp after buying.
constexpr int kLifePotions = 8;
constexpr int kManaPotions = 4;
// Frames a shopkeeper is walked to before the bot gives him up for this visit of the camp.
constexpr int kWalkFrames = 600;
// Decisions in a row on the shop that changed nothing before the bot closes it.
constexpr int kFruitless = 6;

// Kept between calls: since is the frame the present walk began, seen the frame of the last
// Follow, signature a digest of the shop's state at the last ShopChore, fruitless the calls in a
// row that left it unchanged.
struct Visit {
    int stage = -1000;                        // the camp being visited (another stage ends the visit)
    bool healer = false, blacksmith = false;  // called on (or given up) this visit
    SpriteKind walkingTo = SpriteKind::None;
    int since = 0;
    long signature = 0;
    int fruitless = 0;
    int seen = 0;
};
Visit visit;

// A new game run starts the frame count again, and a stage change ends the camp's visit.
void Follow() {
    const int now = Time::FrameCount();
    if (now < visit.seen || visit.stage != GlobalVars::CurrentStage) {
        visit = {};
        // The wipe resets the stage too; without this line every call would wipe the record again.
        visit.stage = GlobalVars::CurrentStage;
    }
    visit.seen = now;
}

// Callers use the board, the hero and the bag without testing them again, so this check must come
// first.
bool InCamp() {
    return Scenes::ActiveName() == "Game" && RunningStage::StageBoard() &&
           RunningStage::StageBoard()->boardHolder && RunningStage::Hero() && RunningStage::Bag() &&
           ShopScreen() && Hud() && StageKind::IsCampType(RunningStage::StageBoard()->GetLvlType());
}

bool Sellable() {
    for (const auto& d : RunningStage::Bag()->Package)
        if (d && !d->GetFavorite()) return true;
    return false;
}

// Potions cost little: a visit is worth it with some gold.
constexpr int kPotionGold = 100;

bool WantsPotions(const PlayerManager& hero) {
    return (hero.purse.PotionLife < kLifePotions || hero.purse.PotionMana < kManaPotions) &&
           hero.purse.Gold >= kPotionGold;
}

bool& Done(SpriteKind seller) {
    return seller == SpriteKind::Healer ? visit.healer : visit.blacksmith;
}

// Buying takes two decisions: the first taps the potion's cell to select it, the next taps the buy
// button once that cell is selected and its article shows.
void BuyPotion(std::vector<Target>& out, Shop& shop, ItemKind kind) {
    const auto& stock = shop.Stock();
    for (int j = 0; j < Shop::StockCells && j < static_cast<int>(stock.size()); ++j) {
        const Dropped* item = stock[static_cast<size_t>(j)].get();
        if (!item || item->GetItemKind() != kind) continue;
        // Too dear: no tap is added, which lets ShopChore go on to the other potion or to closing.
        if (RunningStage::Hero()->purse.Gold < Shop::BuyPrice(*item)) return;
        const Button* buy = shop.Article() ? shop.Article()->BuyBtn : nullptr;
        if (shop.SelectedInStock && shop.SelectedObj == j && shop.Article()->Shown() && buy && buy->Visible())
            out.push_back({Centre(buy->box.OnScreen()), 600});
        else
            out.push_back({Centre(shop.StockCell(static_cast<size_t>(j))->box.OnScreen()), 610});
        return;
    }
}

}  // namespace

void VisitShop(std::vector<Target>& out) {
    Follow();
    if (!InCamp() || GlobalVars::IsPaused() || PanelManager::TopFullScreen()) return;
    const PlayerManager& hero = *RunningStage::Hero();
    const GameUI* hud = Hud();
    if (!hud || hero.IsDead() || hud->NextLevelOpen() || hud->ChooseLevelOpen()) return;
    const int now = Time::FrameCount();
    // A walk begun at frame 1000 is given up at frame 1601.
    if (visit.walkingTo != SpriteKind::None && now - visit.since > kWalkFrames) {
        Done(visit.walkingTo) = true;
        visit.walkingTo = SpriteKind::None;
    }
    const Board& board = *RunningStage::StageBoard();
    struct Seller {
        SpriteKind kind;
        GameObject* actor;
        bool business;
    };
    const Seller sellers[] = {
        {SpriteKind::Healer, board.townsfolk.Healer.get(), Sellable() || WantsPotions(hero)},
        {SpriteKind::Blacksmith, board.townsfolk.Blacksmith.get(), Sellable()}};
    for (const Seller& s : sellers) {
        if (!s.actor || Done(s.kind) || !s.business) continue;
        const Vec2 at = Camera::Main().WorldToScreen(s.actor->Position());
        if (!Tappable(at)) continue;
        // The clock starts only when the seller changes; restarting it at each tap would put off
        // the limit for good.
        if (visit.walkingTo != s.kind) visit.walkingTo = s.kind, visit.since = now;
        out.push_back({at, IdOf(s.actor)});
        return;
    }
}

void ShopChore(std::vector<Target>& out) {
    Follow();
    Shop* shop = ShopScreen();
    if (!InCamp() || !shop || !shop->IsOpen() || shop->VideoShowing()) return;
    PlayerManager& hero = *RunningStage::Hero();
    Done(shop->Type) = true;
    visit.walkingTo = SpriteKind::None;
    // The weights differ so that changes rarely cancel out: a life potion bought for 10 gold moves
    // the sum by 131 - 70 = 61.
    const long signature = hero.purse.Gold * 7L + hero.purse.PotionLife * 131L +
                           hero.purse.PotionMana * 1031L + shop->SelectedObj * 3L +
                           (shop->SelectedInStock ? 1 : 0) +
                           static_cast<long>(shop->Package.size()) * 10007L + (Sellable() ? 5 : 0);
    visit.fruitless = signature == visit.signature ? visit.fruitless + 1 : 0;
    visit.signature = signature;
    // The first decision on a state counts 0, so the seventh in a row on it reaches 6 and closes
    // the shop.
    if (visit.fruitless >= kFruitless) {
        if (shop->CloseBtn()) out.push_back({Centre(shop->CloseBtn()->HitArea()), 1});
        return;
    }
    if (shop->TutoShop() && shop->TutoShop()->gameObject->activeSelf) {
        out.push_back({Centre(shop->TutoFrame()), 2});
        return;
    }
    if (Sellable() && shop->SellAllBtn() && shop->SellAllBtn()->Visible()) {
        out.push_back({Centre(shop->SellAllBtn()->HitArea()), 3});
        return;
    }
    if (shop->Type == SpriteKind::Healer) {
        if (hero.purse.PotionLife < kLifePotions) BuyPotion(out, *shop, ItemKind::PotionLife);
        // Mana gets its turn only when life added no tap: enough are held, none is in stock, or
        // the price is too high.
        if (out.empty() && hero.purse.PotionMana < kManaPotions) BuyPotion(out, *shop, ItemKind::PotionMana);
        if (!out.empty()) return;
    }
    if (shop->CloseBtn()) out.push_back({Centre(shop->CloseBtn()->HitArea()), 1});
}

}  // namespace Bot
