#pragma once
// The bot's chores behind the HUD: what a player does between two fights. With attribute or skill
// points to spend, a better item in the bag than the one worn, or a full bag, the bot opens the
// inventory screen from the HUD and, one tap at a time, spends the attribute points (weighted by
// what the class lives on), throws the cheapest item away from a full bag, wears what is worth more
// than what is worn, raises a skill on the skills page, then closes the screen (which saves). In a
// fight it now and then taps a learned skill's icon on the HUD, so attack modes, auras and spells
// are played too.
//
// Each function lists the taps of one kind, as the kinds of BotTargets.h do.
#include <vector>

#include "app/BotTargets.h"

namespace Bot {

// The HUD's inventory button, when there is a chore for the screen.
void OpenInventory(std::vector<Target>& out);
// The next tap on the open inventory screen or its skills page: a chore's step, else closing.
void InventoryChore(std::vector<Target>& out);
// The icons of the skills the hero has learned, at most once in a while.
void SkillIcons(std::vector<Target>& out);

}  // namespace Bot
