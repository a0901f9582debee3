#pragma once
// What the item rules need of the hero who carries the items: his level (item levels follow it),
// his strength (it adds to the defence), his unspent attribute points (the skills page's hint), a
// word when the equipment changed (his look and his animation follow the weapon), his zeal (an axe
// ends it) and the floor under him (where a shield goes when a two-handed weapon leaves no hand
// and the bag no room), and the saving of the game when the bag closes. The hero implements it and
// hands himself to the inventory.
class Dropped;

class ItemOwner {
public:
    virtual int OwnerLevel() const = 0;
    virtual int OwnerStrength() const = 0;
    virtual int OwnerCaracPoints() const = 0;
    virtual void EquipmentChanged() = 0;
    virtual void DeactivateZeal() = 0;
    // The item lies on the floor at the hero's feet and can be picked up again.
    virtual void LayOnFloor(Dropped& item) = 0;
    // The bag closed after the player changed what he wears or carries: the game is saved. An owner
    // outside a game (a tool's) keeps no save.
    virtual void SaveGame() {}

protected:
    ~ItemOwner() = default;
};
