#pragma once
// What the item rules need of the hero who carries the items: his level (item levels follow it),
// his strength (it adds to the defence) and a word when the equipment changed (his look and his
// animation follow the weapon). The hero implements it and hands himself to the inventory.
class ItemOwner {
public:
    virtual int OwnerLevel() const = 0;
    virtual int OwnerStrength() const = 0;
    virtual void EquipmentChanged() = 0;

protected:
    ~ItemOwner() = default;
};
