// What dying enemies leave on the floor, and the list of items lying there.
#include <string>

#include "actors/StageActors.h"

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/Board.h"

void StageActors::AddDroppedObj(Dropped* Obj) {
    if (Obj) DroppedList.emplace_back(Obj);
}

void StageActors::DropObject(Vec3 Position, int rare) {
    const int d = Random::Range(0, 6);
    const int heroLevel = GlobalVars::Sprite ? GlobalVars::Sprite->Level : 1;
    const int level = Random::Range(1, heroLevel / 4 + 1);
    // Equipment (one kill in six, every champion and boss) and the pick-up hint that comes with the
    // first such drop arrive with the item rolls; until then only potions and gold fall.
    if (rare != 0 || d != 0) return;
    const int g = Random::Range(0, 9);
    const ItemKind kind = g == 7 ? ItemKind::PotionLife : g == 8 ? ItemKind::PotionMana : ItemKind::Gold;
    // Each floor kind has a ready-made template of its name.
    const std::string path = "Game/" + std::string(ItemKindName(kind));
    GameObject* obj = Resources::Instantiate(path, nullptr, Position);
    Dropped* item = obj ? obj->GetComponent<Dropped>() : nullptr;
    if (!item) {
        Log::Write("DropObject: cannot create " + path);
        if (obj) World::Current().DestroyImmediate(obj);
        return;
    }
    if (board.boardHolder) obj->SetParent(board.boardHolder, true);
    item->Init(level, 0, 1, kind);
    AddDroppedObj(item);
}

void StageActors::HideTuto() {
    if (!TutoPickUp) return;
    World::Current().DestroyImmediate(TutoPickUp.get());
    TutoPickUp = nullptr;
    TutoOK = true;
}
