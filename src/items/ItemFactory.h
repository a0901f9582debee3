#pragma once
// The one place an item class becomes its component: every maker of items (the inventory, the shop's
// stock, quest rewards, the loot) adds the component through here.
#include "items/ItemKind.h"

class Dropped;
class GameObject;

// Adds the component of class `c` to `obj` and returns it.
Dropped* AddItem(GameObject* obj, ItemClass c);
