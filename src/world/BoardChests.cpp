// Chests on the board: the small ones along walls and the big ones a champion guards, and their
// records in the stage file.
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/ChestDatas.h"
#include "world/ChestManager.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"

// Puts chests on the board and carries them to and from the stage record. AddChest rolls for the
// wall chests WallPass offers and builds other types without that roll, while LoadChests rebuilds
// recorded ones with no roll or cell check. Both give the ChestManager its board before Init or
// Load and keep it in ChestList, which SaveChests walks.
void Board::AddChest(int ChestType, int PosI, int PosJ, float Dir) {
    const int r = Random::Range(0, 10);
    if (ChestType == 0) {
        // Range excludes its upper bound, so one offer in ten passes.
        if (r != 0) return;
        const Vec2 cell{static_cast<float>(PosI), static_cast<float>(PosJ)};
        if (cell == cells.Chest1 || cell == cells.Chest2) return;
    }
    // Type 0 draws Chest3 or Chest4, any other type Chest0 to Chest2.
    const int n = ChestType != 0 ? Random::Range(0, 3) : 3 + Random::Range(0, 2);
    const std::string path = "Game/Chest" + std::to_string(n);
    // WallPass gives 1 for a wall on the right, -1 for the left; the shift moves the chest towards
    // it.
    const Vec3 at = StageGrid::CellPoint(PosI, PosJ) + Vec3{Dir == 1 ? 0.3f : -0.3f, 0.22f, 0};
    GameObject* obj = Resources::Instantiate(path, boardHolder, at);
    ChestManager* c = obj ? obj->GetComponent<ChestManager>() : nullptr;
    if (!c) {
        Log::Once("AddChest: no chest template " + path);
        if (obj) World::Current().DestroyImmediate(obj);
        return;
    }
    c->SetBoard(*this);
    ChestList.emplace_back(c);
    obj->name = path;
    c->Init(ChestType, static_cast<int>(std::floor(Dir)));
}

void Board::SaveChests(StageDatas& data) const {
    // The caller must have set data.Chests; emptied references are skipped.
    for (const auto& r : ChestList)
        if (const ChestManager* c = r.get()) data.Chests->push_back(c->Save());
}

// Appends to ChestList without clearing it first.
void Board::LoadChests(const StageDatas& data) {
    // A null list is a stage without chests, a null entry no chest.
    if (!data.Chests) return;
    for (const std::optional<ChestDatas>& entry : *data.Chests) {
        if (!entry) continue;
        const ChestDatas& rec = *entry;
        const std::string path = rec.Path.value_or("");
        GameObject* obj = Resources::Instantiate(path, boardHolder, {});
        ChestManager* c = obj ? obj->GetComponent<ChestManager>() : nullptr;
        if (!c) {
            Log::Write("Load Stage: no chest template " + path);
            if (obj) World::Current().DestroyImmediate(obj);
            continue;
        }
        c->SetBoard(*this);
        ChestList.emplace_back(c);
        c->Load(rec);
    }
}
