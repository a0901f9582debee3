#pragma once
// What the bot, the debug runs and the stage viewer look at in the running game scene. Each call asks
// the scene graph again for the director (StageManager::Running) and goes through it: nothing is kept
// between calls, so a scene change or a new game never leaves them holding an object of a scene that
// is gone. All are none outside a game scene (and the hero and his bag before he is made).
class Board;
class Inventory;
class PlayerManager;
class StageActors;
class StageDirector;
struct GameSounds;

namespace RunningStage {
PlayerManager* Hero();
Inventory* Bag();
Board* StageBoard();
StageActors* Actors();
StageDirector* Director();
GameSounds* Sounds();
}  // namespace RunningStage
