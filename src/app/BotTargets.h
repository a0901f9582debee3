#pragma once
// What the bot can tap, kind by kind. Each kind is one function that lists the places on the screen
// where a tap of that kind would land this frame; the bot chooses among them. A new kind of target
// (the shop, the quest screen, the inventory) is one more function and one more line in Kinds().
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "world/StageGrid.h"

class Behaviour;
class Button;
class GameObject;
class GameUI;
class PauseMenu;
class Shop;
class Sprite;

namespace Bot {

// How much a kind matters. A question on the screen is answered before anything else; the world's
// targets are chosen among at random; a step of the way is taken when nothing else is chosen; a
// step aside only when the hero has stood still for a while without a target (something in the
// way the map does not show: his own minions, a camp's townsfolk).
enum class Tier { Answer, Play, Way, Aside };

// A thing's id in the bot's memory of its goal and of what it gave up: its object's place in the
// order of creation, which no later object takes. Its address would be taken again (an item picked
// up, the next one dropped may lie where it lay in memory), and which address comes back depends on
// when a picture's decoding thread allocated: the same seed would play differently from run to run.
uintptr_t IdOf(const GameObject* o);
uintptr_t IdOf(const Behaviour* b);

struct Target {
    Vec2 screen;              // where the tap lands (logical pixels, y downward)
    uintptr_t id = 0;         // the same thing from one decision to the next
    const Sprite* actor = 0;  // the actor the hero takes as his target, when it is one
};

struct Kind {
    const char* name;
    Tier tier;
    void (*find)(std::vector<Target>& out);
};

// Every kind the bot knows, in no particular order within a tier.
std::span<const Kind> Kinds();

// On the screen and not under a piece of the HUD that would take the tap for itself.
bool Tappable(Vec2 screen);
// Where a tap on a screen rectangle lands: its middle.
Vec2 Centre(Rect r);
// A tap on the button when it shows and answers, known by `id` (by the button itself when 0).
void AddButton(std::vector<Target>& out, const Button* b, uintptr_t id = 0);
// Where the middle of a board cell is in the world.
Vec3 CellWorld(StageGrid::Cell c);

// The scene's screens, from the panel frame's registry (none outside the game scene).
const GameUI* Hud();
PauseMenu* PauseScreen();
Shop* ShopScreen();

// Where the hero stands and how the way to the exit looks, for the report of a hang.
std::string DescribeWay();

}  // namespace Bot
