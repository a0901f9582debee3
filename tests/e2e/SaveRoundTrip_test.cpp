// A game saved, continued from its files and saved again writes the same bytes. The saved state
// differs from a new game's in every stored field, so a field that one side drops or misreads shows
// up as a difference; the first file's records are also read back, so a field that is never written
// at all (which would come back equally wrong) shows up as a member left at its default.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "RecordMembers.h"
#include "actors/PlayerDatas.h"
#include "app/RunningStage.h"
#include "items/Dropped.h"
#include "items/InvDatas.h"
#include "items/ItemKind.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "world/ChestManager.h"
#include "world/StageDatas.h"

using recordtest::DefaultMembers;
using recordtest::DifferentMembers;
using Names = std::vector<std::string>;

namespace {
// A dungeon stage: neither a camp (whose enemies are refilled) nor a boss stage (never resumed).
constexpr int kStage = 12;
const std::string kPlayerFile = "0Player.dat";
const std::string kInventoryFile = "0Inventory.dat";
const std::string kStageFile = "0_Stage_" + std::to_string(kStage) + ".dat";

struct SavedFiles {
    Nrbf::Bytes player, inventory, stage;
};

SavedFiles SaveAndRead(GameRun& g) {
    g.Director().Save();
    SavedFiles f;
    for (auto [name, bytes] :
         {std::pair{&kPlayerFile, &f.player}, {&kInventoryFile, &f.inventory}, {&kStageFile, &f.stage}}) {
        auto read = Files::Read(*name);
        EXPECT_TRUE(read) << *name;
        if (read) *bytes = *read;
    }
    return f;
}

// The same data folder opened again as a continued game, with nothing left over in memory.
void Continue(GameRun& g) {
    StageManager::HasDebugStart = false;
    PlayerManager::DebugStartLevel = 0;
    GlobalVars::Reset();
    GlobalVars::Load = true;
    g.Platform()->StartScene("Game");
    g.Frames(1);
}

// --- Items whose every stored field has its own value, 100 * n + a number per field. ---

void SetCommon(Dropped& d, const std::string& type, int n) {
    const int b = 100 * n;
    ASSERT_TRUE(d.SetItemKind(ParseItemKind(type).value()));
    d.Titre = "Title " + std::to_string(n);
    d.Special = "Line " + std::to_string(n) + "\n";
    d.Main = "Main " + std::to_string(n);
    d.Price = b + 1;
    d.Rare = 1 + n % 2;
    d.Aspect = 1 + n % 5;
    d.Favorite = true;
    d.BonusStr = b + 2;
    d.BonusInt = b + 3;
    d.BonusDex = b + 4;
    d.BonusVit = b + 5;
    d.BonusExp = b + 6;
}

void SetSkills(std::array<int, 8>& skills, int b) {
    for (size_t k = 0; k < skills.size(); ++k) skills[k] = b + 30 + static_cast<int>(k);
}

void SetOwn(Arme& w, int b) {
    w.DegatMax = b + 20;
    w.DegatMin = b + 21;
    w.Cadence = b + 22;
    w.BonusMagic = b + 23;
    w.MagicType = 1;
    w.BonusSpeed = b + 24;
    w.BonusAtt = b + 25;
    w.VolMana = b + 26;
    w.VolLife = b + 27;
    SetSkills(w.BonusSkill, b);
}

void SetOwn(ArmourPiece& a, int b) {
    a.Defense = b + 40;
    a.BonusDef = b + 41;
    a.DefFire = b + 42;
    a.DefIce = b + 43;
    a.DefLightning = b + 44;
    a.DefPoison = b + 45;
    a.BonusEsq = b + 46;
    SetSkills(a.BonusSkill, b);
}

void SetOwn(Necklace& k, int b) {
    k.BonusAtt = b + 25;
    k.BonusDef = b + 41;
    k.DefFire = b + 42;
    k.DefIce = b + 43;
    k.DefLightning = b + 44;
    k.DefPoison = b + 45;
    k.BonusSpeed = b + 24;
    k.BonusEsq = b + 46;
    k.VolMana = b + 26;
    k.VolLife = b + 27;
    SetSkills(k.BonusSkill, b);
}

void SetOwn(Shield& s, int b) {
    s.Defense = b + 40;
    s.BonusDef = b + 41;
    s.DefFire = b + 42;
    s.DefIce = b + 43;
    s.DefLightning = b + 44;
    s.DefPoison = b + 45;
    s.BonusEsq = b + 46;
    s.BonusSpeed = b + 24;
    s.BonusMagic = b + 23;
    s.MagicType = 1;
}

template <class T>
T* NewItem(GameObject* parent, const std::string& type, int n) {
    T* item = World::Current().Create(type, parent)->template AddComponent<T>();
    SetCommon(*item, type, n);
    SetOwn(*item, 100 * n);
    item->InitDropped("Menus", 15);
    return item;
}

// The record members each item class leaves at their defaults: the other classes' fields.
Names UnusedMembers(const std::string& type) {
    if (type == "Helmet" || type == "Armor" || type == "Boots")
        return {"DegatMax",   "DegatMin", "Cadence", "BonusMagic", "MagicType",
                "BonusSpeed", "BonusAtt", "VolMana", "VolLife"};
    if (type == "Necklace") return {"DegatMax", "DegatMin", "Cadence", "BonusMagic", "MagicType", "Defense"};
    if (type == "Shield")
        return {"DegatMax", "DegatMin", "Cadence", "BonusAtt", "VolMana", "VolLife", "BonusSkill"};
    return {"Defense", "BonusDef", "DefFire", "DefIce", "DefLightning", "DefPoison", "BonusEsq"};
}

// The six slots and a bag of every class with holes: [axe, -, armour, boots, helmet, necklace,
// shield, staff, -].
void FillInventory(GameRun& g) {
    Inventory& inv = *RunningStage::Bag();
    World::Current().DestroyImmediate(inv.equipped.Right->gameObject);
    inv.equipped.Head = NewItem<Helmet>(inv.gameObject, "Helmet", 1);
    inv.equipped.Chest = NewItem<Armor>(inv.gameObject, "Armor", 2);
    inv.equipped.Foots = NewItem<Boots>(inv.gameObject, "Boots", 3);
    inv.equipped.Left = NewItem<Shield>(inv.gameObject, "Shield", 4);
    inv.equipped.Right = NewItem<Arme>(inv.gameObject, "Sword", 5);
    inv.equipped.Neck = NewItem<Necklace>(inv.gameObject, "Necklace", 6);
    GameObject* floor = g.Stage().boardHolder;
    std::vector<Dropped*> bag = {
        NewItem<Arme>(floor, "Axe", 7),       NewItem<Arme>(floor, "Bow", 8),
        NewItem<Armor>(floor, "Armor", 9),    NewItem<Boots>(floor, "Boots", 10),
        NewItem<Helmet>(floor, "Helmet", 11), NewItem<Necklace>(floor, "Necklace", 12),
        NewItem<Shield>(floor, "Shield", 13), NewItem<Arme>(floor, "Staff", 14),
        NewItem<Arme>(floor, "Sword", 15)};
    for (Dropped* item : bag) inv.PickUp(item);
    ASSERT_EQ(inv.Package.size(), bag.size());
    // Thrown away: the bow leaves a hole inside the bag, the last sword one at its end.
    for (size_t hole : {size_t{1}, bag.size() - 1}) {
        World::Current().DestroyImmediate(inv.Package[hole]->gameObject);
        inv.Package[hole] = nullptr;
    }
}

void SetHero(PlayerManager& h) {
    h.Dead = true;  // a dead hero also keeps the loaded game still for the frame before the new save
    h.vitals.Life = 123.5f;
    h.vitals.Mana = 45.25f;
    h.modes.AuraType = 2;
    h.modes.AttackType = 3;
    h.modes.FlecheType = 4;
    h.stats.Level = 9;
    h.stats.Strength = 31;
    h.stats.Intelligence = 32;
    h.stats.Dexterity = 33;
    h.stats.Vitality = 34;
    h.progress.Experience = 4321;
    h.progress.NextLevel = 5678;
    h.progress.StartLevel = 3;
    h.progress.CaracPoints = 5;
    h.progress.MagicPoints = 6;
    h.purse.PotionMana = 7;
    h.purse.PotionLife = 8;
    h.purse.Gold = 9876;
    h.progress.Spells = {1, 2, 3, 4, 5, 6, 7, 8};
}

// Every stored field of an enemy away from what a new one has, then a death.
void SetAndKill(EnemyManager& e) {
    e.rank.Level = 11;
    e.powers.AuraType = 2;
    e.powers.AuraName = "RedCircle";
    e.rank.Boss = 1;
    e.powers.Special = "Fast";
    e.powers.SpecialDesc = "Fast\n";
    e.traits.DmgMin = 12.5f;
    e.traits.DmgMax = 17.25f;
    e.traits.Cadence = 21;
    e.traits.EnemySpeed = 3.5f;
    e.vitals.MaxLife = 456;
    e.rank.EnemyStrengh = 15;
    // A shock is never dodged, nor turned aside by an immunity.
    e.Touched(1e6f, DamageKind::Shock, 0, 0, 0, 0);
}

void DropOnFloor(GameRun& g) {
    const Vec3 at = g.CellWorld(g.HeroCell().i, g.HeroCell().j) + Vec3{0.3f, 0.2f, 0};
    GameObject* gold = Resources::Instantiate("Game/Gold", nullptr, at);
    gold->SetParent(g.Stage().boardHolder, true);
    gold->GetComponent<Dropped>()->Init(1, 0, 1, ItemKind::Gold);
    g.Cast().AddDroppedObj(gold->GetComponent<Dropped>());
    Arme* sword = NewItem<Arme>(g.Stage().boardHolder, "Sword", 16);
    sword->SetLayer("Floors", 10);
    g.Cast().AddDroppedObj(sword);
}

template <class R>
R Decode(const Nrbf::Bytes& bytes) {
    std::string error;
    auto r = R::Read(bytes, &error);
    EXPECT_TRUE(r) << error;
    return r ? *r : R{};
}

// The changed game saved, continued in the same data folder and saved again.
class SaveRoundTrip : public testing::Test {
protected:
    void SetUp() override {
        // The stage: two enemies dead (one of them with every stored field changed), the rest
        // alive; chests open and closed; things lying on the floor, which are not kept; part of the
        // map seen.
        Board& s = g.Stage();
        StageActors& cast = g.Cast();
        ASSERT_GE(cast.EnemyList.size(), 3u);
        ASSERT_GE(s.ChestList.size(), 2u);
        EnemyManager* changed = cast.EnemyList[0].get();
        EnemyManager* plain = cast.EnemyList[1].get();
        ChestManager* chest = s.ChestList[0].get();
        ASSERT_TRUE(changed && plain && chest);
        SetAndKill(*changed);
        plain->Touched(1e6f, DamageKind::Shock, 0, 0, 0, 0);
        ASSERT_TRUE(changed->IsDead() && plain->IsDead());
        chest->OpenChest();
        DropOnFloor(g);
        ASSERT_GE(cast.DroppedList.size(), 2u);
        const int row = s.SizeI / 2;
        Nrbf::IntMatrix marks = s.GetMMAlpha();
        for (int j = 0; j < s.SizeJ; ++j)
            if (marks(row, j) > 0 && marks(row, j) < 10) marks(row, j) += 10;
        s.SetMMAlpha(marks);
        FillInventory(g);
        // Tutorials already shown: the inventory's bubbles (kept in the stage file) and the shop's
        // (a slot key).
        RunningStage::Bag()->TutoState = {true, false, true};
        g.Director().TutoShopDone = true;
        // The hero last: the kills above gave him experience.
        SetHero(g.Hero());

        first = SaveAndRead(g);
        Continue(g);
        // The hero's first frame brings him back to life and each frame refills a little mana, as
        // in any continued game: the file is read into him once more right before the save, so that
        // the comparison is about reading and writing alone.
        g.Hero().Load();
        second = SaveAndRead(g);
    }

    GameRun g{"Warrior", kStage, 5, 3};
    SavedFiles first, second;
};
}  // namespace

TEST_F(SaveRoundTrip, PlayerFile) {
    const auto hero = Decode<PlayerDatas>(first.player);
    EXPECT_EQ(DefaultMembers(hero), Names{});
    const PlayerManager& h = g.Hero();
    EXPECT_EQ(h.stats.Strength, 31);
    EXPECT_EQ(h.progress.Experience, 4321);
    EXPECT_EQ(h.purse.Gold, 9876);
    EXPECT_EQ(h.progress.Spells, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(second.player == first.player)
        << testing::PrintToString(DifferentMembers(Decode<PlayerDatas>(second.player), hero));
}

TEST_F(SaveRoundTrip, InventoryFile) {
    const auto inv = Decode<InvDatas>(first.inventory);
    std::vector<ItemsDatas> items;
    for (const auto* slot : {&inv.Head, &inv.Chest, &inv.Foots, &inv.Left, &inv.Right, &inv.Neck}) {
        EXPECT_TRUE(*slot);
        if (*slot) items.push_back(**slot);
    }
    ASSERT_TRUE(inv.Package);
    const auto& bag = *inv.Package;
    ASSERT_EQ(bag.size(), 9u);
    for (size_t k = 0; k < bag.size(); ++k) {
        EXPECT_EQ(bag[k].has_value(), k != 1 && k != 8) << "bag entry " << k;
        if (bag[k]) items.push_back(*bag[k]);
    }
    for (const ItemsDatas& item : items)
        EXPECT_EQ(DefaultMembers(item), UnusedMembers(item.Type.value_or(""))) << item.Titre.value_or("");

    const Inventory& i = *RunningStage::Bag();
    const Helmet* head = i.equipped.Head.get();
    const Shield* left = i.equipped.Left.get();
    const Arme* right = i.equipped.Right.get();
    ASSERT_TRUE(head && left && right);
    EXPECT_EQ(head->Type(), "Helmet");
    EXPECT_EQ(head->BonusDef, 141);
    EXPECT_EQ(left->BonusMagic, 423);
    EXPECT_EQ(right->VolLife, 527);
    ASSERT_EQ(i.Package.size(), 9u);
    EXPECT_FALSE(i.Package[1]);
    EXPECT_FALSE(i.Package[8]);
    EXPECT_NE(dynamic_cast<const Necklace*>(i.Package[5].get()), nullptr);
    EXPECT_NE(dynamic_cast<const Shield*>(i.Package[6].get()), nullptr);
    EXPECT_TRUE(second.inventory == first.inventory)
        << testing::PrintToString(DifferentMembers(Decode<InvDatas>(second.inventory), inv));
}

TEST_F(SaveRoundTrip, StageFile) {
    const auto stage = Decode<StageDatas>(first.stage);
    // Nothing in the game sets the previous position and stage (they keep the format's layout); the
    // HUD's and the inventory's tutorial flags are written.
    EXPECT_EQ(DefaultMembers(stage), (Names{"PreviousPosX", "PreviousPosY", "PreviousStage"}));
    ASSERT_TRUE(stage.INVTutos);
    EXPECT_EQ(*stage.INVTutos, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(RunningStage::Bag()->TutoState, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(g.Director().TutoShopDone);
    EXPECT_EQ(Settings::GetInt("0_TutoShop", -1), 1);
    ASSERT_TRUE(stage.Enemies && stage.Chests);
    const auto& enemies = *stage.Enemies;
    const auto& chests = *stage.Chests;
    ASSERT_GE(enemies.size(), 3u);
    EXPECT_EQ(DefaultMembers(*enemies[0]), Names{});
    EXPECT_TRUE(enemies[1]->Dead);
    EXPECT_FALSE(enemies[2]->Dead);
    ASSERT_GE(chests.size(), 2u);
    EXPECT_EQ(DefaultMembers(*chests[0]), Names{});
    for (size_t k = 1; k < chests.size(); ++k) EXPECT_FALSE(chests[k]->IsOpen) << "chest " << k;

    const Board& t = g.Stage();
    const StageActors& tc = g.Cast();
    std::vector<bool> dead, open;
    for (const auto& e : tc.EnemyList) dead.push_back(e && e->IsDead());
    for (const auto& c : t.ChestList) open.push_back(c && c->IsOpen());
    ASSERT_EQ(dead.size(), enemies.size());
    EXPECT_TRUE(dead[0] && dead[1]);
    EXPECT_FALSE(dead[2]);
    ASSERT_EQ(open.size(), chests.size());
    EXPECT_TRUE(open[0]);
    EXPECT_FALSE(open[1]);
    EXPECT_TRUE(tc.DroppedList.empty());
    EXPECT_TRUE(second.stage == first.stage)
        << testing::PrintToString(DifferentMembers(Decode<StageDatas>(second.stage), stage));
}
