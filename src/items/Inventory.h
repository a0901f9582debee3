#pragma once
// The hero's equipment: the six slots and the bag, and every figure the rest of the game reads from
// what the hero wears (bonus sums, weapon damage and cadence, total defence, skill bonuses, looks).
// The inventory screen that moves items between bag and slots builds on this class.
#include <array>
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

class Inventory : public Behaviour {
public:
    COMPONENT(Inventory)
    Ref<Arme> Right;
    Ref<Helmet> Head;
    Ref<Shield> Left;
    Ref<Boots> Foots;
    Ref<Necklace> Neck;
    Ref<Armor> Chest;
    std::vector<Ref<Dropped>> Package;
    bool Opened = false;
    // Which of the inventory's tutorial bubbles were shown; kept with each stage file ("INVTutos").
    std::vector<bool> TutoState;
    // The hero who wears all this; he hands himself over when he wakes.
    ItemOwner* Owner = nullptr;

    // Local positions of the slots on the screen object.
    static constexpr Vec3 RightPos{-1.14f, -0.18f, 0}, HeadPos{-0.53f, 1.36f, 0}, LeftPos{0.1f, -0.18f, 0},
        FootsPos{-0.53f, -1.4f, 0}, NeckPos{0.09f, 1.06f, 0}, ChestPos{-0.53f, 0.51f, 0};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A new game's weapon for the hero's class, in the right hand.
    void CreateStartingWeapon();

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
    int GetAnimNum(const std::string& Part) const;

    Arme* GetRight() const { return Right.get(); }
    Helmet* GetHead() const { return Head.get(); }
    Shield* GetLeft() const { return Left.get(); }
    Boots* GetFoots() const { return Foots.get(); }
    Necklace* GetNeck() const { return Neck.get(); }
    Armor* GetChest() const { return Chest.get(); }
    std::vector<Ref<Dropped>>& GetPackage() { return Package; }
    bool IsOpen() const { return Opened; }

    bool HasHerosObject(ItemKind kind) const { return HasObjectOfRarity(kind, 3); }
    bool HasDarkObject(ItemKind kind) const { return HasObjectOfRarity(kind, 4); }
    // The first free bag entry (or the end of the bag), -1 when all 28 are taken.
    int GetEmptyPos() const;
    // An item lying on the floor goes into the bag; nothing when the bag is full.
    void PickUp(Dropped* item);

    // Hero's and dark items follow the hero's level.
    void UpdateHerosObject();

    // The inventory file of the current slot.
    void Save() const;
    // Rebuilds slots and bag from the file; nothing when it is missing. Throws on an unreadable file
    // (the stage's loading sequence logs it and goes on). A record whose type is no item type, or
    // (in a slot) an item of another class than the slot's, is logged and left out; a bag cell
    // left out stays empty.
    void Load();

    // Puts a new item of class T into a slot object of this screen.
    template <class T>
    T* MakeItem(Vec3 localPosition);
    // A new item of the class that carries a kind, for the bag.
    Dropped* MakeItem(ItemClass c, Vec3 localPosition);

private:
    bool HasObjectOfRarity(ItemKind kind, int rare) const;
    void ClearAll();
};
