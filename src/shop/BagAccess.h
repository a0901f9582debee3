#pragma once
// What the shop does to the hero's bag and slots, in one place: a purchase copied into the bag, a
// sold entry emptied, a favourite mark, the item worn where an article would go.
#include "items/ItemKind.h"

class Dropped;

namespace BagAccess {
// A copy of the item in the first free bag cell; null when the bag is full.
Dropped* Add(const Dropped& item);
// Empties bag cell n, its item removed.
void Remove(int n);
void ToggleFavorite(int n);
// The worn item in the slot an item of that kind goes to, or null.
Dropped* Worn(ItemKind kind);
int BagSize();
Dropped* At(int n);
bool Full();
}  // namespace BagAccess
