/*
 * Settles loot in two stages: first a Plan that is only data, then a floor object for a single
 * Drop. ChestContent and EnemyDrop fill the plan from random draws and share KindCount, KindAt and
 * ItemLevel for equipment; Make later turns a Drop into an object, or returns null when it cannot.
 * Random::Range excludes its upper bound, so Range(0, 10) gives 0 to 9. Make does not read a
 * drop's offset, so the caller must already have added it to the world point.
 */
#include "items/LootRolls.h"

#include <algorithm>
#include <string>

#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Helmet.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace Loot {

// The count is the exclusive bound for KindAt's index. The shield (5) and the axe (6) sit last so
// that a smaller count cuts them off: a necromancer draws 0 to 5, a warrior 0 to 6.
int KindCount(HeroClass cls) {
    switch (cls) {
        case HeroClass::Warrior:
            return 7;
        case HeroClass::Necro:
            return 6;
        case HeroClass::Archer:
        case HeroClass::Wizard:
            return 5;
    }
    return 5;
}

ItemKind KindAt(int k, HeroClass cls) {
    switch (k) {
        case 0:
            return ItemKind::Armor;
        case 1:
            return ItemKind::Boots;
        case 2:
            return ItemKind::Helmet;
        case 3:
            return ItemKind::Necklace;
        case 5:
            return ItemKind::Shield;
        case 6:
            return ItemKind::Axe;
        default:
            // Index 4 has no case of its own and lands here as the hero's weapon; a necromancer
            // gets the sword like a warrior.
            return cls == HeroClass::Archer   ? ItemKind::Bow
                   : cls == HeroClass::Wizard ? ItemKind::Staff
                                              : ItemKind::Sword;
    }
}

int ItemLevel(int heroLevel) {
    // At hero level 20 this is Range(1, 6), so 1 to 5.
    return Random::Range(1, heroLevel / 4 + 1);
}

namespace {
// One piece of a chest: level, kind, rarity (a big chest's is never basic), look.
Drop ChestEquipment(bool big, int heroLevel, HeroClass cls, Vec2 offset) {
    Drop e{ItemKind::Armor};
    e.level = ItemLevel(heroLevel);
    e.kind = KindAt(Random::Range(0, KindCount(cls)), cls);
    // Of the ten draws, a big chest turns four into rare 2 and six into rare 1; a small one turns
    // one into rare 2, three into rare 1 and six into rare 0.
    const int d = Random::Range(0, 10);
    if (big)
        e.rare = d <= 3 ? 2 : 1;
    else
        e.rare = d == 0 ? 2 : d <= 3 ? 1 : 0;
    // f runs from 1 to 20, so looks 1 to 5 come up in 30, 30, 15, 15 and 10 percent of the draws.
    const int f = 1 + Random::Range(0, 20);
    e.aspect = f <= 6 ? 1 : f <= 12 ? 2 : f <= 15 ? 3 : f <= 18 ? 4 : 5;
    e.offset = offset;
    return e;
}

Drop ChestPotion(ItemKind kind, int stage, Vec2 offset) {
    Drop p{kind};
    p.level = Random::Range(1, stage / 4 + 1);
    p.offset = offset;
    return p;
}

// Where a big chest's three things land.
constexpr Vec2 kBigSpots[3] = {{-0.2f, -0.2f}, {-0.3f, -0.05f}, {0.f, -0.27f}};
}  // namespace

Plan ChestContent(bool big, int dir, int heroLevel, int stage, HeroClass cls) {
    Plan plan;
    if (!big) {
        // One small chest in ten is a trap, and its plan then carries the trap draw and no drops.
        if (Random::Range(0, 10) == 0) {
            plan.trap = Random::Range(0, 10);
            return plan;
        }
        // In front of the chest, to the side it faces.
        plan.drops.push_back(ChestEquipment(false, heroLevel, cls, {dir == -1 ? 0.2f : -0.2f, -0.2f}));
        return plan;
    }
    // Of the eight draws, one gives three PotionCarac, one a single PotionMagic, and six give
    // three pieces of equipment.
    const int a = Random::Range(0, 8);
    if (a == 1) {
        for (Vec2 at : kBigSpots) plan.drops.push_back(ChestPotion(ItemKind::PotionCarac, stage, at));
    } else if (a == 0) {
        plan.drops.push_back(ChestPotion(ItemKind::PotionMagic, stage, kBigSpots[0]));
    } else {
        for (Vec2 at : kBigSpots) plan.drops.push_back(ChestEquipment(true, heroLevel, cls, at));
    }
    return plan;
}

Plan EnemyDrop(int rare, int heroLevel, HeroClass cls, bool hint) {
    Plan plan;
    // This draw and the level are taken before any branch, so they are spent even when the enemy
    // leaves nothing; moving one shifts the draws that follow.
    const int d = Random::Range(0, 6);
    const int level = ItemLevel(heroLevel);
    // Tested first because the next two branches can end without equipment. It also removes the
    // rarity floor a champion or boss would have given.
    if (hint) {
        rare = 0;
    } else if (rare == 0 && d == 0) {
        // For an ordinary enemy d = 0 leads here, to gold in seven draws of nine or else a potion;
        // d = 1 goes on to equipment, and 2 to 5 leave nothing.
        const int g = Random::Range(0, 9);
        Drop p{g == 7 ? ItemKind::PotionLife : g == 8 ? ItemKind::PotionMana : ItemKind::Gold};
        p.level = level;
        plan.drops.push_back(p);
        return plan;
    } else if (rare == 0 && d != 1) {
        return plan;
    }
    Drop e{KindAt(Random::Range(0, KindCount(cls)), cls)};
    e.level = level;
    const int r = Random::Range(0, 15);
    // The enemy's rank is a floor under the roll: a champion's piece is at least rare 1 and a
    // boss's is 2, whatever r says.
    e.rare = std::max(r == 0 ? 2 : r <= 5 ? 1 : 0, rare);
    const int b = Random::Range(0, 19);
    e.aspect = b <= 6 ? 1 : b <= 13 ? 2 : b <= 15 ? 3 : b <= 17 ? 4 : 5;
    plan.drops.push_back(e);
    return plan;
}

namespace {
template <class T>
Dropped* MakeEquipment(const Drop& e, Vec3 world) {
    GameObject* obj = World::Current().Create(std::string(ItemKindName(e.kind)));
    T* item = obj->AddComponent<T>();
    // Init has the last word on rarity: a necklace planned with rare 0 becomes rare 1 here.
    item->Init(e.level, e.rare, e.aspect, e.kind);
    item->InitDropped("Floors", 10);
    obj->SetPosition(world);
    return item;
}
}  // namespace

Dropped* Make(const Drop& drop, Vec3 world) {
    switch (ClassOf(drop.kind)) {
        case ItemClass::Arme:
            return MakeEquipment<Arme>(drop, world);
        case ItemClass::Armor:
            return MakeEquipment<Armor>(drop, world);
        case ItemClass::Boots:
            return MakeEquipment<Boots>(drop, world);
        case ItemClass::Helmet:
            return MakeEquipment<Helmet>(drop, world);
        case ItemClass::Necklace:
            return MakeEquipment<Necklace>(drop, world);
        case ItemClass::Shield:
            return MakeEquipment<Shield>(drop, world);
        case ItemClass::Dropped:
            break;
    }
    // Potions and gold are ready-made floor objects named after their kind.
    const std::string path = "Game/" + std::string(ItemKindName(drop.kind));
    GameObject* obj = Resources::Instantiate(path, nullptr, world);
    Dropped* item = obj ? obj->GetComponent<Dropped>() : nullptr;
    if (!item) {
        Log::Write("DropObject: cannot create " + path);
        // Without this, an object that lacks the Dropped component would stay in the world
        // although the caller is told nothing was made.
        if (obj) World::Current().DestroyImmediate(obj);
        return nullptr;
    }
    // Only the level is taken from the drop; rare and aspect are passed as 0 and 1, the defaults
    // of Drop.
    item->Init(drop.level, 0, 1, drop.kind);
    return item;
}

}  // namespace Loot
