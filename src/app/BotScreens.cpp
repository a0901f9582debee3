#include "app/BotScreens.h"

#include <array>

#include "actors/PlayerManager.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "items/SkillTree.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/InventoryMenu.h"
#include "ui/PanelManager.h"
#include "ui/SkillMenu.h"
#include "world/Board.h"

namespace Bot {
namespace {

// Decisions on the screen in a row that changed nothing it shows before the bot gives up on it
// (a tap the screen did not take: a bubble over a button, a rule the bot does not know).
constexpr int kFruitless = 6;
// Frames the screen is left alone after the bot gave up on it.
constexpr int kCoolDown = 3000;
// Frames between two taps on a skill's icon.
constexpr int kSkillEvery = 600;

// How much each attribute (strength, dexterity, intelligence, vitality) is worth to a class: every
// blow's damage grows with strength, dexterity quickens the blows, intelligence feeds the spells,
// vitality keeps the hero standing.
std::array<int, 4> AttributeWeights(HeroClass c) {
    switch (c) {
        case HeroClass::Warrior:
            return {3, 1, 0, 2};
        case HeroClass::Archer:
            return {2, 2, 0, 1};
        case HeroClass::Wizard:
            return {1, 0, 3, 2};
        case HeroClass::Necro:
            return {2, 0, 2, 2};
    }
    return {1, 1, 1, 1};
}

struct Watch {
    long signature = 0;
    int fruitless = 0;
    int restUntil = 0;
    int lastSkill = -kSkillEvery;
    int seen = 0;
};
Watch watch;

// The frame count starts again with each game run (tests run several in one process): so does the
// bot's memory of the screen.
void Follow() {
    if (Time::FrameCount() < watch.seen) watch = {};
    watch.seen = Time::FrameCount();
}

bool InGame() {
    return Scenes::ActiveName() == "Game" && RunningStage::StageBoard() &&
           RunningStage::StageBoard()->boardHolder && RunningStage::Hero() && RunningStage::Bag() && Hud();
}

InventoryMenu* Screen() {
    return RunningStage::Bag() ? dynamic_cast<InventoryMenu*>(RunningStage::Bag()->View) : nullptr;
}

void Add(std::vector<Target>& out, Rect r, uintptr_t id) {
    out.push_back({Centre(r), id});
}

// The bag cell worth wearing most: one the hero may wear that is worth more than what its slot
// holds (anything is worth more than an empty slot); -1 for none.
int Upgrade(const Inventory& inv) {
    int best = -1, gain = 0;
    for (int c = 0; c < Inventory::BagSize; ++c) {
        const Dropped* item = inv.BagItem(c);
        if (!item || !inv.MayEquip(*item)) continue;
        const auto slot = Inventory::SlotFor(item->GetItemKind());
        if (!slot) continue;
        const Dropped* worn = inv.SlotItem(*slot);
        const int g = item->GetPrice() - (worn ? worn->GetPrice() : -1);
        if (g > gain) best = c, gain = g;
    }
    return best;
}

// The cheapest item of the bag that is no favourite; -1 for none.
int Cheapest(const Inventory& inv) {
    int cheapest = -1;
    for (int c = 0; c < Inventory::BagSize; ++c) {
        const Dropped* item = inv.BagItem(c);
        if (!item || item->GetFavorite()) continue;
        if (cheapest < 0 || item->GetPrice() < inv.BagItem(cheapest)->GetPrice()) cheapest = c;
    }
    return cheapest;
}

// The skill (0 to 7) can take a point now, by the rules the skills page shows its buttons by.
bool Raisable(const PlayerManager& hero, int index) {
    const int tab = index / 2 + 1;
    return hero.progress.MagicPoints >= 1 && hero.stats.Level >= 4 * tab - 4 &&
           SkillTree::CanRaise(hero.Classe, index, hero.stats.Level, hero.progress.MagicPoints,
                               hero.GetSpells()[static_cast<size_t>(index)]);
}

bool AnyRaisable(const PlayerManager& hero) {
    for (int k = 0; k < SkillTree::Skills; ++k)
        if (Raisable(hero, k)) return true;
    return false;
}

bool FullBag(const Inventory& inv) {
    return inv.IsFull() && Cheapest(inv) >= 0;
}

bool HasChore(const PlayerManager& hero, const Inventory& inv) {
    return hero.progress.CaracPoints > 0 || Upgrade(inv) >= 0 || FullBag(inv) || AnyRaisable(hero);
}

// What the screen shows that a tap can change: when it stays the same decision after decision,
// the taps do not take.
long Signature(const PlayerManager& hero, const Inventory& inv) {
    long s = hero.progress.CaracPoints * 7919L + hero.progress.MagicPoints * 131L + inv.SelectedObj * 17L +
             (inv.Page == InventoryPage::Skills ? 1 : 0);
    for (int c = 0; c < Inventory::BagSize; ++c)
        if (inv.BagItem(c)) s += (c + 1) * 104729L;
    for (EquipSlot slot : kEquipSlots)
        if (const Dropped* worn = inv.SlotItem(slot)) s += worn->GetPrice() * 31L;
    if (const SkillMenu* page = dynamic_cast<const SkillMenu*>(PanelManager::Find(SkillMenu::Role)))
        s += page->SkillTab * 3L;
    return s;
}

void SkillsPageChore(std::vector<Target>& out, const PlayerManager& hero, SkillMenu& page) {
    const int tab = page.SkillTab;
    for (int k = 0; k < 2; ++k) {
        const Button* plus = page.Slots[static_cast<size_t>(k)].PlusBtn;
        if (Raisable(hero, 2 * tab - 2 + k) && plus && plus->Visible()) Add(out, plus->HitArea(), IdOf(plus));
    }
    if (!out.empty()) return;
    for (int t = 1; t <= 4; ++t)
        if (t != tab && (Raisable(hero, 2 * t - 2) || Raisable(hero, 2 * t - 1)))
            if (const Button* b = page.Tabs[static_cast<size_t>(t - 1)]) Add(out, b->HitArea(), IdOf(b));
    if (out.empty() && page.CloseBtn) Add(out, page.CloseBtn->HitArea(), 1);
}

}  // namespace

void OpenInventory(std::vector<Target>& out) {
    Follow();
    if (!InGame() || GlobalVars::IsPaused() || Time::FrameCount() < watch.restUntil) return;
    const PlayerManager& hero = *RunningStage::Hero();
    const GameUI* hud = Hud();
    if (!hud || hero.IsDead() || PanelManager::TopFullScreen() || hud->NextLevelOpen() ||
        hud->ChooseLevelOpen())
        return;
    if (!HasChore(hero, *RunningStage::Bag())) return;
    AddButton(out, hud->InventoryBtn());
    if (!out.empty()) watch.fruitless = 0;
}

void InventoryChore(std::vector<Target>& out) {
    Follow();
    InventoryMenu* screen = Screen();
    if (!InGame() || !screen || !screen->IsOpen()) return;
    const PlayerManager& hero = *RunningStage::Hero();
    Inventory& inv = *RunningStage::Bag();
    const long signature = Signature(hero, inv);
    watch.fruitless = signature == watch.signature ? watch.fruitless + 1 : 0;
    watch.signature = signature;
    const bool giveUp = watch.fruitless >= kFruitless;
    if (giveUp) watch.restUntil = Time::FrameCount() + kCoolDown;

    auto* page = dynamic_cast<SkillMenu*>(PanelManager::Find(SkillMenu::Role));
    const bool skillsPage = inv.Page == InventoryPage::Skills;
    if (skillsPage && page && page->IsOpen()) {
        if (giveUp || hero.progress.CaracPoints > 0 || !AnyRaisable(hero)) {
            if (page->CloseBtn) Add(out, page->CloseBtn->HitArea(), 1);
            return;
        }
        SkillsPageChore(out, hero, *page);
        return;
    }
    if (giveUp) {
        Add(out, screen->CloseArea(), 1);
        return;
    }
    // Attribute points first: while they are left their panel covers the slots.
    if (hero.progress.CaracPoints > 0) {
        const std::array<int, 4> weights = AttributeWeights(hero.Classe);
        for (int a = 0; a < 4; ++a)
            for (int w = 0; w < weights[static_cast<size_t>(a)]; ++w)
                Add(out, screen->PlusArea(a), 10 + static_cast<uintptr_t>(a));
        return;
    }
    if (const int cell = Upgrade(inv); cell >= 0) {
        if (inv.SelectedObj != cell) {
            Add(out, screen->CellArea(cell), 100 + static_cast<uintptr_t>(cell));
            return;
        }
        const auto slot = Inventory::SlotFor(inv.BagItem(cell)->GetItemKind());
        for (size_t s = 0; s < kEquipSlots.size(); ++s)
            if (kEquipSlots[s] == *slot) Add(out, screen->SlotArea(static_cast<int>(s)), 200 + s);
        return;
    }
    if (FullBag(inv)) {
        const int cell = Cheapest(inv);
        if (inv.SelectedObj != cell)
            Add(out, screen->CellArea(cell), 100 + static_cast<uintptr_t>(cell));
        else
            Add(out, screen->TrashArea(), 300);
        return;
    }
    if (AnyRaisable(hero)) {
        Add(out, screen->SkillsButtonArea(), 400);
        return;
    }
    Add(out, screen->CloseArea(), 1);
}

void SkillIcons(std::vector<Target>& out) {
    Follow();
    if (!InGame() || GlobalVars::IsPaused() || Time::FrameCount() < watch.lastSkill + kSkillEvery) return;
    const PlayerManager& hero = *RunningStage::Hero();
    if (hero.IsDead() || !hero.GetCible() || PanelManager::TopFullScreen()) return;
    const auto spells = hero.GetSpells();
    const GameUI* hud = Hud();
    if (!hud) return;
    for (int k = 0; k < GameUI::kSkills; ++k)
        if (const IconCell* icon = hud->Capacity(static_cast<size_t>(k));
            icon && icon->Visible() && spells[static_cast<size_t>(k)] > 0)
            Add(out, icon->Area(), 500 + static_cast<uintptr_t>(k));
    if (!out.empty()) watch.lastSkill = Time::FrameCount();
}

}  // namespace Bot
