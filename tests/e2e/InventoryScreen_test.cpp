// Loot to the bag to the hero: chests spill equipment, the hero walks onto it, the inventory opens
// with I, a tap on the bag item and one on its slot equip it, the character panel's figures follow,
// closing saves it. A full bag leaves the item on the floor, a warrior's hands refuse a bow, and the
// pick-up hint comes with the first drop only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameRun.h"
#include "app/RunningStage.h"
#include "items/InvDatas.h"
#include "items/LootRolls.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "ui/InventoryMenu.h"
#include "ui/ItemInfoPanel.h"
#include "ui/PanelManager.h"
#include "ui/SkillMenu.h"
#include "world/ChestManager.h"

namespace {

InventoryMenu& Menu() {
    auto* m = dynamic_cast<InventoryMenu*>(PanelManager::Find(PanelRole::Inventory));
    EXPECT_NE(m, nullptr);
    return *m;
}

Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void Tap(GameRun& g, Vec2 p) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                                std::to_string(static_cast<int>(p.x)) + " " +
                                std::to_string(static_cast<int>(p.y)));
    g.Frames(12);  // the tap, then the input lock
}

void PressKey(GameRun& g, const char* key) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " key " + key);
    g.Frames(12);
}

// Walks the hero onto an item: it is laid on an open cell beside him and tapped.
void WalkOnto(GameRun& g, Dropped& item) {
    StageGrid::Cell c;
    ASSERT_TRUE(g.FindOpenCell(1, c));
    item.gameObject->SetPosition(g.CellWorld(c.i, c.j));
    g.TapWorld(item.gameObject->Position());
    g.Frames(60);
}

std::vector<Dropped*> Equipment(GameRun& g) {
    std::vector<Dropped*> out;
    for (auto& d : g.Cast().DroppedList)
        if (d && d->Class() != ItemClass::Dropped) out.push_back(d.get());
    return out;
}

// An item of a kind in the bag, rolled as the game rolls it.
Dropped* AddToBag(ItemKind kind, int rare = 1) {
    Loot::Drop d{kind};
    d.rare = rare;
    Dropped* rolled = Loot::Make(d, {});
    Dropped* copy = RunningStage::Bag()->Add(*rolled);
    World::Current().DestroyImmediate(rolled->gameObject);
    return copy;
}

}  // namespace

TEST(InventoryScreen, ChestLootIsPickedUpEquippedAndSaved) {
    GameRun g("Warrior", 3, 1, 5);
    g.ClearEnemies();
    Board& board = g.Stage();
    ChestManager* small = nullptr;
    ChestManager* big = nullptr;
    for (auto& c : board.ChestList) {
        if (!c) continue;
        if (c->IsBig() && !big) big = c.get();
        if (!c->IsBig() && !small) small = c.get();
    }
    ASSERT_TRUE(big) << "stage 3 has a guarded chest";
    // The big chest: three pieces (never basic) or potions, each with its rarity circle on the floor.
    for (ChestManager* chest : {small, big})
        if (chest) chest->Action();
    ASSERT_FALSE(g.Cast().DroppedList.empty());
    for (auto& d : g.Cast().DroppedList) {
        if (d->Class() == ItemClass::Dropped) continue;
        EXPECT_TRUE(d->Circle) << d->Type();
        EXPECT_TRUE(d->IsFloor());
    }
    // Until equipment comes out, more big chests are opened (a chest can hold potions).
    for (int tries = 0; Equipment(g).empty() && tries < 20; ++tries) big->Action();
    std::vector<Dropped*> loot = Equipment(g);
    ASSERT_FALSE(loot.empty());
    Ref<Dropped> first = loot[0];
    WalkOnto(g, *first);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsFloor());
    ASSERT_EQ(RunningStage::Bag()->BagItem(0), first.get());

    PressKey(g, "I");
    InventoryMenu& menu = Menu();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(GlobalVars::Pause, 10);
    // Weapons of the warrior, armour of all: everything a chest gives him fits somewhere (a shield
    // beside his sword).
    const auto slot = Inventory::SlotFor(first->GetItemKind());
    ASSERT_TRUE(slot);
    int slotIndex = 0;
    while (kEquipSlots[static_cast<size_t>(slotIndex)] != *slot) ++slotIndex;
    // Two attribute points to spend first: their panel covers the slots until they are spent.
    g.Hero().progress.CaracPoints = 2;
    const int strength = g.Hero().stats.Strength;
    g.Frames(1);
    Tap(g, Centre(menu.PlusArea(0)));
    EXPECT_EQ(g.Hero().stats.Strength, strength + 1);
    EXPECT_EQ(menu.Figure("StrengthTxt"), std::to_string(strength + 1 + RunningStage::Bag()->GetBonusStr()));
    Tap(g, Centre(menu.PlusArea(0)));
    EXPECT_EQ(g.Hero().progress.CaracPoints, 0);
    const std::string defenceBefore = menu.Figure("DefenseTxt");
    const std::string damageBefore = menu.Figure("DamageTxt");
    Tap(g, Centre(menu.CellArea(0)));
    EXPECT_EQ(RunningStage::Bag()->SelectedObj, 0);
    EXPECT_TRUE(menu.ObjectInfo()->Shown());
    Tap(g, Centre(menu.SlotArea(slotIndex)));
    ASSERT_EQ(RunningStage::Bag()->SlotItem(*slot), first.get());
    g.Frames(2);
    // The panel shows the total defence (or, for a weapon, the hero's damage) with the new piece.
    Inventory& inv = *RunningStage::Bag();
    EXPECT_EQ(menu.Figure("DefenseTxt"), std::to_string(inv.GetTotalDef()));
    if (*slot == EquipSlot::Right) {
        EXPECT_NE(menu.Figure("DamageTxt"), damageBefore);
    } else if (*slot != EquipSlot::Neck) {
        EXPECT_NE(menu.Figure("DefenseTxt"), defenceBefore);
    }

    Tap(g, Centre(menu.CloseArea()));
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(inv.IsOpen());
    auto bytes = Files::Read("0Inventory.dat");
    ASSERT_TRUE(bytes);
    std::string error;
    auto saved = InvDatas::Read(*bytes, &error);
    ASSERT_TRUE(saved) << error;
    const std::optional<ItemsDatas>* fields[] = {&saved->Head,  &saved->Neck, &saved->Chest,
                                                 &saved->Right, &saved->Left, &saved->Foots};
    const auto& rec = *fields[slotIndex];
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->Type, first->Type());
    EXPECT_EQ(rec->Price, first->Price);
}

TEST(InventoryScreen, AFullBagLeavesTheItemOnTheFloor) {
    GameRun g("Necro", 2, 1, 3);
    g.ClearEnemies();
    for (int k = 0; k < Inventory::BagSize; ++k) ASSERT_TRUE(AddToBag(ItemKind::Helmet));
    EXPECT_TRUE(RunningStage::Bag()->IsFull());
    Loot::Drop d{ItemKind::Boots};
    Ref<Dropped> boots = Loot::Make(d, {});
    boots->gameObject->SetParent(g.Stage().boardHolder, true);
    g.Cast().AddDroppedObj(boots.get());
    WalkOnto(g, *boots);
    ASSERT_TRUE(boots);
    EXPECT_TRUE(boots->IsFloor());
    EXPECT_EQ(g.Cast().DroppedList.size(), 1u);
    EXPECT_EQ(RunningStage::Bag()->Package.size(), 28u);
    // A hole made by discarding takes the next item, the others staying where they are.
    Dropped* third = RunningStage::Bag()->BagItem(3);
    RunningStage::Bag()->Remove(2);
    Dropped* again = AddToBag(ItemKind::Armor);
    EXPECT_EQ(RunningStage::Bag()->BagItem(2), again);
    EXPECT_EQ(RunningStage::Bag()->BagItem(3), third);
}

TEST(InventoryScreen, AWarriorCannotHoldABowAndTheTrashThrowsAnItemAway) {
    GameRun g("Warrior", 2, 1, 3);
    g.ClearEnemies();
    Dropped* bow = AddToBag(ItemKind::Bow);
    Dropped* axe = AddToBag(ItemKind::Axe);
    Arme* sword = RunningStage::Bag()->equipped.Right.get();
    ASSERT_TRUE(bow && axe && sword);
    PressKey(g, "I");
    InventoryMenu& menu = Menu();
    const int right = 3;  // the weapon slot in the order of kEquipSlots
    Tap(g, Centre(menu.CellArea(0)));
    Tap(g, Centre(menu.SlotArea(right)));
    EXPECT_EQ(RunningStage::Bag()->equipped.Right.get(), sword);
    EXPECT_EQ(RunningStage::Bag()->BagItem(0), bow);
    // The axe goes into his hand and the sword takes its cell.
    Tap(g, Centre(menu.CellArea(1)));
    Tap(g, Centre(menu.SlotArea(right)));
    EXPECT_EQ(RunningStage::Bag()->equipped.Right.get(), axe);
    EXPECT_EQ(RunningStage::Bag()->BagItem(1), sword);
    // The bow is thrown away with the description's cross.
    Tap(g, Centre(menu.CellArea(0)));
    ASSERT_TRUE(menu.ObjectInfo()->Shown());
    Tap(g, Centre(menu.TrashArea()));
    EXPECT_EQ(RunningStage::Bag()->BagItem(0), nullptr);
    PressKey(g, "Escape");
    EXPECT_FALSE(menu.IsOpen());
}

TEST(InventoryScreen, ThePickUpHintComesWithTheFirstDropOnly) {
    GameRun g("Archer", 2, 1, 9);
    ASSERT_GE(g.Cast().EnemyList.size(), 2u);
    EXPECT_FALSE(g.Cast().TutoOK);
    auto kill = [&](EnemyManager& e) { e.Touched(1e6f, DamageKind::Shock, 0, 0, 0, 0); };
    kill(*g.Cast().EnemyList[0]);
    ASSERT_TRUE(g.Cast().TutoPickUp);
    // The enemy that shows the hint always leaves a piece of equipment.
    std::vector<Dropped*> loot = Equipment(g);
    ASSERT_EQ(loot.size(), 1u);
    g.ClearEnemies();
    WalkOnto(g, *loot[0]);
    EXPECT_FALSE(g.Cast().TutoPickUp);
    EXPECT_TRUE(g.Cast().TutoOK);
    // Later drops come without it.
    Random::Seed(4);
    for (int k = 0; k < 30; ++k) g.Cast().DropObject({0.5f, 0.5f, 0}, 1);
    EXPECT_FALSE(g.Cast().TutoPickUp);
}

// Screenshots of the screen at three widths and in three languages, when asked for:
//   STONECRAWL_SHOTS=/tmp/shots build/default/bin/tests_e2e --gtest_filter='*Screenshots*'
// I and C turn the open screen to their page, as its page buttons do; the bag's Info bubble, left
// open by Escape, is not drawn over the skills page and comes back with the inventory page.
TEST(InventoryScreen, TheKeysTurnThePagesAndTheBagBubbleStaysOnTheInventoryPage) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    ASSERT_TRUE(AddToBag(ItemKind::Helmet));
    Inventory& inv = *RunningStage::Bag();
    PressKey(g, "I");
    ASSERT_TRUE(Menu().IsOpen());
    ASSERT_TRUE(Menu().TutoDrawn(1)) << "the bubble about selecting a bag item";
    PressKey(g, "C");
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(inv.Page, InventoryPage::Skills);
    EXPECT_TRUE(PanelManager::Find(SkillMenu::Role)->IsOpen());
    EXPECT_FALSE(Menu().TutoDrawn(1));
    PressKey(g, "I");
    EXPECT_EQ(inv.Page, InventoryPage::Inventory);
    EXPECT_FALSE(PanelManager::Find(SkillMenu::Role)->IsOpen());
    EXPECT_TRUE(Menu().TutoDrawn(1));
    PressKey(g, "Escape");
    ASSERT_FALSE(Menu().IsOpen());
    PressKey(g, "C");
    ASSERT_TRUE(Menu().IsOpen());
    EXPECT_EQ(inv.Page, InventoryPage::Skills);
    EXPECT_TRUE(inv.TutoShown[1]) << "kept for the inventory page";
    EXPECT_FALSE(Menu().TutoDrawn(1));
}

TEST(InventoryScreen, Screenshots) {
    const char* dir = std::getenv("STONECRAWL_SHOTS");
    if (!dir) GTEST_SKIP() << "set STONECRAWL_SHOTS to a folder to write them";
    for (int width : {1280, 1600, 960})
        for (const char* lang : {"fr", "en", "ru"}) {
            GameRun g("Warrior", 3, 9, 5, width);
            g.ClearEnemies();
            GlobalVars::Language = lang;
            PanelManager::RefreshTexts();
            for (ItemKind k :
                 {ItemKind::Necklace, ItemKind::Armor, ItemKind::Axe, ItemKind::Shield, ItemKind::Boots})
                AddToBag(k, 2);
            AddToBag(ItemKind::Helmet, 3);
            PressKey(g, "I");
            InventoryMenu& menu = Menu();
            Tap(g, Centre(menu.CellArea(1)));
            g.Frames(2);
            g.Platform()->SaveScreenshot(std::string(dir) + "/inv-" + std::to_string(width) + "-" + lang +
                                         ".png");
        }
    // A big chest's loot on the floor, and the hero in a full set of exceptional pieces.
    GameRun g("Warrior", 3, 1, 5);
    g.ClearEnemies();
    for (auto& c : g.Stage().ChestList)
        if (c && c->IsBig()) {
            c->gameObject->SetPosition({0.9f, 0.1f, 0});
            for (int k = 0; k < 3 && Equipment(g).size() < 3; ++k) c->Action();
            break;
        }
    g.Frames(3);
    g.Platform()->SaveScreenshot(std::string(dir) + "/bigchest.png");
    Inventory& inv = *RunningStage::Bag();
    for (ItemKind k : {ItemKind::Helmet, ItemKind::Armor, ItemKind::Boots, ItemKind::Necklace,
                       ItemKind::Shield, ItemKind::Axe}) {
        AddToBag(k, 2);
        inv.Equip(inv.GetEmptyPos() == 0 ? 0 : static_cast<int>(inv.Package.size()) - 1);
    }
    for (int k = 0; k < Inventory::BagSize; ++k)
        if (inv.BagItem(k)) inv.Equip(k);
    inv.OpenInventory();
    g.Frames(2);
    g.Platform()->SaveScreenshot(std::string(dir) + "/fullset-inventory.png");
    inv.Close();
    g.Frames(12);
    g.Platform()->SaveScreenshot(std::string(dir) + "/fullset.png");
}
