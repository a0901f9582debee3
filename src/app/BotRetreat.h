#pragma once
// The bot before a boss it cannot beat. The bot plays no tactics, and some bosses (one that heals
// with each blow it strikes, say) outlast a hero who only trades blows with them; a boss stage has no
// way back but dying. A player in that place leaves through the pause screen's Main Menu and loads
// his game again, which resumes on the stage before the boss, near its exit; so does the bot when
// the boss's life has not come down for a while, or the fight has gone on for over three minutes. On the
// title screen it always continues the game (Load Game, then its slot's card when the slot screen asks).
#include <vector>

#include "app/BotTargets.h"

namespace Bot {

// Whether the bot is on its way out of the stage (the pause screen's Resume is then left alone).
bool Retreating();
// The HUD's pause button, then the pause screen's Main Menu, once the boss fight is given up.
void Retreat(std::vector<Target>& out);
// The title's Load Game, the slot screen's card of the game's slot.
void ContinueGame(std::vector<Target>& out);
// After the hero fell twice on a dungeon stage (he rises at its entry each time), a step off the
// entry and back onto it, which leads a stage back: enemies of a stage that fell him twice will
// fall him again, and a player goes back to grow stronger where he can win.
void WalkBack(std::vector<Target>& out);

}  // namespace Bot
