// Who lives on a stage: enemies, bosses, chests, the exit portal of a boss stage, and the questions
// actors ask about them.
//
// The operations that create or restore enemies and chests need EnemyManager and ChestManager; the
// actors' side fills them in here (AddEnemy, AddBoss, AddChest, SavePopulation, LoadEnemies,
// LoadChests, RestartEnemies). Until then they place nothing, and stages are built without
// population. Everything else in this file only moves scene objects and is complete.
#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/LayoutSampler.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/StageManager.h"

void StageManager::AddEnemy(int PosI, int PosJ, bool General) {
    // Filled by the actors: no enemy within one cell of the entry, the template of the stage's row
    // (or a boss stage's escort), EnemyManager.Init(General), its Path, EnemyList, child of the board.
    (void)PosI;
    (void)PosJ;
    (void)General;
}

void StageManager::AddBoss(int PosI, int PosJ, std::string_view Path) {
    // Filled by the actors: the entry rule, Path or the biome's boss (StageKind::BossTemplate) or the
    // quest's boss, EnemyManager.Init(true), EnemyList, child of the board.
    (void)PosI;
    (void)PosJ;
    (void)Path;
}

void StageManager::AddChest(int ChestType, int PosI, int PosJ, float Dir) {
    // Filled by the actors: the one-in-ten draw for small chests, never a small one on Chest1 or
    // Chest2, the template "Game/Chest" + n, ChestManager.Init, ChestList, child of the board.
    (void)ChestType;
    (void)PosI;
    (void)PosJ;
    (void)Dir;
}

void StageManager::SavePopulation(StageDatas& data) const {
    // Filled by the actors: EnemyManager.Save() of every enemy of EnemyList, ChestManager.Save() of
    // every chest of ChestList, in list order.
    (void)data;
}

void StageManager::LoadEnemies(const StageDatas& data) {
    // Filled by the actors: an instance of each stored Path, EnemyList, child of the board,
    // EnemyManager.Load(record); on a boss stage whose enemies are all dead (or none), AddEndStage().
    (void)data;
}

void StageManager::LoadChests(const StageDatas& data) {
    // Filled by the actors: an instance of each stored Path, ChestList, child of the board,
    // ChestManager.Load(record).
    (void)data;
}

void StageManager::RestartEnemies() {
    // Filled by the actors: EnemyManager.Restart() on every enemy of EnemyList that is not dead.
}

void StageManager::PlaceGuardians() {
    const bool quest = StageKind::IsQuestType(Type);
    const Vec2 boss = QuestBossPos;
    auto guarded = [this](Vec2 cell) {
        const int i = static_cast<int>(cell.x), j = static_cast<int>(cell.y);
        AddChest(1, i, j, 1);
        AddEnemy(i, j, true);
        AddMiniMap(i, j, 3);
    };
    if (quest && QuestNumValue() == LastQuestNum()) {
        // The last quest's dungeon: three bosses, each on a big chest, instead of champions.
        const Vec2 cells[3] = {Chest1, Chest2, boss};
        const std::string_view bosses[3] = {"Enemies/Pyramide/BeetleQueen", "Enemies/Dungeon/SkeletKing",
                                            "Enemies/Grotte/Dragon"};
        for (int k = 0; k < 3; ++k) {
            const int i = static_cast<int>(cells[k].x), j = static_cast<int>(cells[k].y);
            AddChest(1, i, j, 1);
            AddBoss(i, j, bosses[k]);
            AddMiniMap(i, j, 3);
        }
        return;
    }
    for (Vec2 cell : {Chest1, Chest2})
        if (!(cell.x == 0 && cell.y == 0)) guarded(cell);
    if (Boss && !quest) {
        AddChest(1, 7, 16, 1);
        AddMiniMap(7, 16, 3);
        AddBoss(7, 8, "");
    }
    if (quest && !QuestBossValue().empty()) {
        const int i = static_cast<int>(boss.x), j = static_cast<int>(boss.y);
        AddChest(1, i, j, 1);
        AddBoss(i, j, "");
        AddMiniMap(i, j, 3);
    }
}

void StageManager::InitEnnemies() {
    InitMatrix(0);
    MeasureMatrix();
    {
        LayoutSampler sampler(GridRenderers());
        for (int i = 0; i < SizeI; ++i)
            for (int j = 0; j < SizeJ; ++j) {
                if ((i == 2 && j == 33) || (i == 40 && j == 5)) continue;
                if (i == static_cast<int>(EndPos.x) && j == static_cast<int>(EndPos.y)) continue;
                if (sampler.CellAt(i, j) == LayoutCell::Enemy) AddEnemy(i, j, false);
            }
    }
    RemoveGrids();
    AddEnemy(2, 33, true);
    AddEnemy(40, 5, true);
}

void StageManager::AddEndStage() {
    EndPos = {7, 8};
    EndStage = Resources::Instantiate("Effect/Portal", boardHolder, StageGrid::CellPoint(7, 8));
    Log::Write("AddEndStage: create portal");
}

namespace {
Rect PortalRect(const Ref<GameObject>& portal) {
    if (!portal) return {};
    Vec3 p = portal->Position();
    return {p.x - 0.365f, p.y - 0.5f, 0.73f, 1};
}
}  // namespace

Rect StageManager::GetPortalBound() const {
    return PortalRect(Portal);
}
Rect StageManager::GetRedPortalBound() const {
    return PortalRect(RedPortal);
}

int StageManager::AddProjectile(GameObject* Obj) {
    for (size_t k = 0; k < Projectiles.size(); ++k)
        if (!Projectiles[k]) {
            Projectiles[k] = Obj;
            return static_cast<int>(k);
        }
    Projectiles.emplace_back(Obj);
    return static_cast<int>(Projectiles.size() - 1);
}
