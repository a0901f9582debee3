#pragma once
// The hero's equipment: the six slots and the bag, and every figure the rest of the game reads from
// what the hero wears (bonus sums, weapon damage and cadence, total defence, skill bonuses, looks);
// the bag's operations (pick up, add, remove, equip), the rules of who may wear what, the screen's
// tutorial bubbles and its state (open, page, selection). The screen itself is a panel of the
// interface that registers as `View`.
//
//   Inventory.cpp      lifecycle, the equipment's figures, hero's and dark items
//   InventoryBag.cpp   bag, equipping, rules, tutorial bubbles, opening and closing
//   InventoryFile.cpp  the inventory file
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Helmet.h"
#include "items/ItemOwner.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/Component.h"
#include "platform/Object.h"

class InventoryView;

// The six equipment slots, in the order the screen tests them.
enum class EquipSlot { Head, Neck, Chest, Right, Left, Foots };
inline constexpr std::array<EquipSlot, 6> kEquipSlots = {EquipSlot::Head,  EquipSlot::Neck, EquipSlot::Chest,
                                                         EquipSlot::Right, EquipSlot::Left, EquipSlot::Foots};

enum class InventoryPage { Inventory, Skills };

// The parts of the hero's body that show what he wears; their names are those of his animations.
enum class BodyPart { Right, Head, Left, Foots, Neck, Chest };

class Inventory : public Behaviour {
public:
    COMPONENT(Inventory)
    static constexpr int BagSize = 28;
    static constexpr int BagColumns = 4;

    // What the hero wears, slot by slot (none where the slot is empty).
    struct Equipped {
        Ref<Arme> Right;
        Ref<Helmet> Head;
        Ref<Shield> Left;
        Ref<Boots> Foots;
        Ref<Necklace> Neck;
        Ref<Armor> Chest;
    };
    Equipped equipped;
    std::vector<Ref<Dropped>> Package;
    bool Opened = false;
    InventoryPage Page = InventoryPage::Inventory;
    int SkillTab = 1;
    // The bag entry the player tapped, -1 for none.
    int SelectedObj = -1;
    // The three bubbles: 0 the attribute points, 1 select an item, 2 place it. Shown now, and
    // dismissed once for good (the stage file keeps TutoState).
    std::array<bool, 3> TutoShown{};
    std::array<bool, 3> TutoState{};
    // The hero who wears all this; he hands himself over when he wakes.
    ItemOwner* Owner = nullptr;
    // The screen, when there is one.
    InventoryView* View = nullptr;
    // Called after the screen closed (the HUD shows its next bubble).
    std::function<void()> onClosed;

    // Local positions of the slots and of bag cell 0 on the screen object, and the cells' spacing.
    static constexpr Vec3 RightPos{-1.14f, -0.18f, 0}, HeadPos{-0.53f, 1.36f, 0}, LeftPos{0.1f, -0.18f, 0},
        FootsPos{-0.53f, -1.4f, 0}, NeckPos{0.09f, 1.06f, 0}, ChestPos{-0.53f, 0.51f, 0};
    static constexpr Vec3 FirstCase{0.38f, 1.386f, 0};
    static constexpr float Ecart = 0.486f;
    static Vec3 CellPos(int cell);
    static Vec3 SlotPos(EquipSlot slot);

    void Awake() override;
    void Start() override;

    // A new game's weapon for the hero's class, in the right hand.
    void CreateStartingWeapon();

    // --- The equipment's figures (Inventory.cpp) ---
    int GetBonusStr() const;
    int GetBonusDex() const;
    int GetBonusInt() const;
    int GetBonusVit() const;
    int GetBonusExp() const;
    int GetBonusAtt() const;
    int GetBonusSpeed() const;
    int GetBonusDef() const;
    int GetBonusEsq() const;
    int GetBonusFire() const;
    int GetBonusIce() const;
    int GetBonusLightning() const;
    int GetBonusPoison() const;
    int GetTotalDef() const;
    int GetCadence() const;
    int GetDegatMin() const;
    int GetDegatMax() const;
    int GetBonusMagic() const;
    int GetMagicType() const;
    int GetVolLife() const;
    int GetVolMana() const;
    std::array<int, 8> GetBonusSkill() const;
    float Degats() const;
    // The worn weapon's kind; nullopt with empty hands.
    std::optional<ItemKind> GetArmeType() const;
    // The look of the piece worn on a part of the body; 0 when nothing is worn there.
    int GetAnimNum(BodyPart part) const;

    Arme* GetRight() const { return equipped.Right.get(); }
    Helmet* GetHead() const { return equipped.Head.get(); }
    Shield* GetLeft() const { return equipped.Left.get(); }
    Boots* GetFoots() const { return equipped.Foots.get(); }
    Necklace* GetNeck() const { return equipped.Neck.get(); }
    Armor* GetChest() const { return equipped.Chest.get(); }
    std::vector<Ref<Dropped>>& GetPackage() { return Package; }
    bool IsOpen() const { return Opened; }
    Dropped* SlotItem(EquipSlot slot) const;

    bool HasHerosObject(ItemKind kind) const { return HasObjectOfRarity(kind, 3); }
    bool HasDarkObject(ItemKind kind) const { return HasObjectOfRarity(kind, 4); }
    // Hero's and dark items, worn and in the bag, follow the hero's level.
    void UpdateHerosObject();

    // --- The bag and equipping (InventoryBag.cpp) ---
    // The first free bag entry (or the end of the bag), -1 when all 28 are taken.
    int GetEmptyPos() const;
    bool IsFull() const;
    Dropped* BagItem(int cell) const;
    // An item lying on the floor goes into the bag; with the bag full it stays where it lies.
    void PickUp(Dropped* item);
    // A copy of an item into the bag (a purchase, a quest's reward); the copy, or none when full.
    Dropped* Add(const Dropped& source);
    // Empties a bag entry, its item removed at once.
    void Remove(int cell);
    void SetFavorite(int cell);
    // The slot an item of that kind is worn in, whoever wears it.
    static std::optional<EquipSlot> SlotFor(ItemKind kind);
    // Whether the hero (of the game's class) may wear the item now: the weapons of his class, a
    // shield only for warriors and necromancers and not beside a bow or a staff.
    bool MayEquip(const Dropped& item) const;
    // Swaps bag entry `cell` with the slot it goes to: true when it was worn. A shield left without
    // a hand for it goes back to the bag, or to the floor when the bag is full.
    bool Equip(int cell);

    // --- The screen's state ---
    void OpenInventory();
    void OpenSkills();
    // Closes the screen, lets the hero show what he wears and saves the game.
    void Close();
    void Unselect();
    void ShowTuto(int index);
    void HideTuto(int index);
    // Every worn and bagged item writes its texts again in the current language.
    void UpdateTexts();

    // --- The inventory file (InventoryFile.cpp) ---
    void Save() const;
    // Rebuilds slots and bag from the file; nothing when it is missing. A file that cannot be read
    // is logged and kept aside as "<name>.corrupt", and the hero keeps (or gets) the starting weapon.
    // A record whose type is no item type, or (in a slot) an item of another class than the slot's,
    // is logged and left out; a bag cell left out stays empty.
    void Load();

    // The object the bag's items hang from (the screen's "Inventory" page) and the one the worn
    // items hang from. Neither is drawn in the world: the screen shows the items as icons.
    GameObject* BagPage() const { return bagPage_.get(); }
    GameObject* WornHolder() const { return worn_.get(); }

    // A new item of class T on an object under `parent`.
    template <class T>
    T* MakeItem(GameObject* parent, Vec3 localPosition) {
        return static_cast<T*>(MakeItem(T::kClass, parent, localPosition));
    }
    // A new item of the class that carries a kind.
    Dropped* MakeItem(ItemClass c, GameObject* parent, Vec3 localPosition);

private:
    Ref<GameObject> bagPage_;
    Ref<GameObject> worn_;
    bool HasObjectOfRarity(ItemKind kind, int rare) const;
    void SetSlotItem(EquipSlot slot, Dropped* item);
    void PutInBag(Dropped* item, int cell);
    void ClearAll();
    void Changed();
    GameObject* Holder(const char* name);
};
