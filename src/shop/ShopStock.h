#pragma once
// A seller's stock for one opening, drawn for the buyer: ordinary articles of his class below his
// level, the hero's items he does not own yet, and the dark items his completed quests open up;
// the healer adds the five potions. The shop screen and the stock report both draw it here.
#include <functional>
#include <vector>

#include "core/HeroClass.h"
#include "items/ItemKind.h"
#include "world/SpriteKind.h"

class Dropped;
class GameObject;

namespace ShopStock {
struct Buyer {
    HeroClass classe = HeroClass::Warrior;
    int level = 1;
    int questsDone = 0;
    // Whether he owns an item of that kind and rarity (3 hero's, 4 dark), worn or in the bag.
    std::function<bool(ItemKind, int rare)> owns;
};
// The stock in order, its items created under `holder`.
std::vector<Dropped*> Draw(SpriteKind seller, const Buyer& buyer, GameObject* holder);
// One article of that kind, rarity and look, ready to be shown (layer "Menus", order 15).
Dropped* CreateObj(GameObject* holder, int Level, int Rare, int Aspect, ItemKind kind);
}  // namespace ShopStock
