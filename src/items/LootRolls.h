#pragma once
// What chests and dying enemies give, decided before anything is put on the floor: the kinds, item
// levels, rarities and looks of the equipment, the potions and gold, where each lands beside the
// chest, and a small chest's trap. The floor code makes the objects from the plan; the loot
// report of the command line prints the same plans, so both are the game's own draws.
#include <optional>
#include <vector>

#include "core/HeroClass.h"
#include "items/ItemKind.h"
#include "platform/Math.h"

class Dropped;
class GameObject;

namespace Loot {

struct Drop {
    ItemKind kind;
    int level = 1;
    int rare = 0;
    int aspect = 1;
    // From the chest (or the enemy) to where the thing lands.
    Vec2 offset{};
};

struct Plan {
    std::vector<Drop> drops;
    // A small chest's trap: the draw in [0, 10) that picks it (8, 9 lightning ring; 5 to 7 ice ring;
    // 0 to 4 fire ball).
    std::optional<int> trap;
};

// The equipment kinds a hero of the class finds: armour, boots, helmet, necklace, his weapon, then
// the shield (warriors and necromancers) and the axe (warriors).
int KindCount(HeroClass cls);
ItemKind KindAt(int k, HeroClass cls);
// An ordinary item's level: uniform in [1, hero level / 4], 1 below level 8.
int ItemLevel(int heroLevel);

// A chest's content. `dir` is the chest's facing (1 or -1); `stage` the current stage (potions'
// levels follow it).
Plan ChestContent(bool big, int dir, int heroLevel, int stage, HeroClass cls);
// What a dying enemy leaves: `rare` 0 ordinary, 1 champion, 2 boss. With `hint` (the pick-up hint
// comes with this drop) the enemy always leaves equipment.
Plan EnemyDrop(int rare, int heroLevel, HeroClass cls, bool hint);

// Makes a drop's object at a world point: equipment rolled by its class's Init with its floor
// picture, potions and gold from their templates. None (and a log line) when it cannot be made.
Dropped* Make(const Drop& drop, Vec3 world);

}  // namespace Loot
