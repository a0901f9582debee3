#pragma once
// What the shop does to the hero's bag and slots, in one place: a purchase copied into the bag, a
// sold entry emptied, a favourite mark, the item worn where an article would go. Made for the bag the
// shop's stage holds at the moment of use; without one nothing fits and nothing is worn.
#include "items/ItemKind.h"

class Dropped;
class Inventory;

class BagAccess {
public:
    explicit BagAccess(Inventory* bag) : bag_(bag) {}
    // A copy of the item in the first free bag cell; null when the bag is full.
    Dropped* Add(const Dropped& item) const;
    // Empties bag cell n, its item removed.
    void Remove(int n) const;
    void ToggleFavorite(int n) const;
    // The worn item in the slot an item of that kind goes to, or null.
    Dropped* Worn(ItemKind kind) const;
    int BagSize() const;
    Dropped* At(int n) const;
    bool Full() const;

private:
    Inventory* bag_;
};
