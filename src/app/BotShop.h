#pragma once
// The bot in a camp: it calls on the healer and the blacksmith once each per visit when it has
// something to do there (items to sell, potions to buy and the gold for them), and on the shop's
// screen dismisses the first visit's bubble, sells everything that is no favourite, buys life and
// mana potions up to a small stock at the healer's, then closes the shop.
#include <vector>

#include "app/BotTargets.h"

namespace Bot {

// A tap on a shopkeeper with business waiting: the hero walks to him and the shop opens.
void VisitShop(std::vector<Target>& out);
// The next tap on the open shop: a chore's step, else closing it.
void ShopChore(std::vector<Target>& out);

}  // namespace Bot
