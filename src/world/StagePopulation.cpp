// Who lives on a stage: enemies, bosses, chests, the exit portal of a boss stage, and the questions
// actors ask about them.
#include <cmath>
#include <string>

#include "actors/EnemyManager.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/ChestDatas.h"
#include "world/ChestManager.h"
#include "world/EnemyDatas.h"
#include "world/LayoutSampler.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/StageManager.h"

namespace {
// The enemy templates of each stage Type, four to a row.
constexpr const char* kEnemies[10][4] = {
    {"Pyramide/Chacal", "Pyramide/Mummy", "Pyramide/Beetle", "Pyramide/Spitter"},
    {"Dungeon/Ghost", "Dungeon/Zombie", "Dungeon/SkeletWarrior", "Dungeon/BowSkel"},
    {"Grotte/Bat", "Grotte/IceDaemon", "Grotte/Ogre", "Grotte/Shadow"},
    {"Enfer/FireSpider", "Enfer/LavaTroll", "Enfer/Daemon", "Enfer/FireSkelet"},
    {"Pyramide/Beetle", "Pyramide/Chacal", "Pyramide/Snake", "Pyramide/Scorpion"},
    {"Dungeon/Viper", "Dungeon/Zombie", "Dungeon/SkeletWarrior", "Dungeon/Spider"},
    {"Grotte/Skelet", "Grotte/IceDaemon", "Grotte/Ogre", "Grotte/Wolf"},
    {"Enfer/BlackWolf", "Enfer/LavaTroll", "Enfer/FireScorpion", "Enfer/FireSkelet"},
    {"Dungeon/Ghost", "Dungeon/SkeletWarrior", "Grotte/Skelet", "Dungeon/BowSkel"},
    {"Pyramide/Spitter", "Dungeon/Spider", "Dungeon/Viper", "Pyramide/Scorpion"},
};
}  // namespace

// Both differences must be under 2, which blocks a 3 x 3 square around the entry: with the entry
// at (7, 1), cell (8, 2) is refused and (9, 1) is accepted.
bool StageManager::NearEntry(int PosI, int PosJ) const {
    return std::abs(static_cast<float>(PosI) - StartPos.x) < 2 &&
           std::abs(static_cast<float>(PosJ) - StartPos.y) < 2;
}

EnemyManager* StageManager::PlaceEnemy(const std::string& path, int PosI, int PosJ, bool special) {
    GameObject* obj = Resources::Instantiate(path, boardHolder, StageGrid::CellPoint(PosI, PosJ));
    EnemyManager* e = obj ? obj->GetComponent<EnemyManager>() : nullptr;
    // An object without the enemy component is destroyed at once, so a bad template leaves nothing
    // on the board and no entry in EnemyList. Callers get null and the build goes on.
    if (!e) {
        Log::Once("AddEnemy: no enemy template " + path);
        if (obj) World::Current().DestroyImmediate(obj);
        return nullptr;
    }
    e->Init(special);
    e->SetPath(path);
    EnemyList.emplace_back(e);
    return e;
}

// May add nothing: cells near the entry are refused, and so are boss stages of a type without an
// escort. Callers get no sign of it.
void StageManager::AddEnemy(int PosI, int PosJ, bool General) {
    if (NearEntry(PosI, PosJ)) return;
    std::string path;
    if (Boss) {
        // A boss's escort: skeleton archers in the Meadow, daemons in the Volcanic lands, none elsewhere.
        if (Type == 3)
            path = "Enemies/Enfer/Daemon";
        else if (Type == 1)
            path = "Enemies/Dungeon/BowSkel";
        else
            return;
    } else {
        // A type outside the table falls back to row 0 instead of indexing past its end.
        const int row = Type >= 0 && Type < 10 ? Type : 0;
        path = std::string("Enemies/") + kEnemies[row][Random::Range(0, 4)];
    }
    PlaceEnemy(path, PosI, PosJ, General);
}

// An explicit Path wins. An empty one is resolved from the stage: the quest's boss on a quest
// type, otherwise the boss template of the type. If that also gives nothing, no boss is placed.
void StageManager::AddBoss(int PosI, int PosJ, std::string_view Path) {
    if (NearEntry(PosI, PosJ)) return;
    std::string path(Path);
    if (path.empty()) {
        if (StageKind::IsQuestType(Type))
            path = QuestBossValue();
        else if (Type >= 0 && Type < GlobalVars::NbStage)
            path = std::string(StageKind::BossTemplate(Type));
    }
    if (path.empty()) return;
    PlaceEnemy(path, PosI, PosJ, true);
}

void StageManager::AddChest(int ChestType, int PosI, int PosJ, float Dir) {
    // Drawn for every chest type, although only type 0 uses it. Moving it into the branch would
    // shift all later draws of the random sequence.
    const int r = Random::Range(0, 10);
    if (ChestType == 0) {
        // Ordinary chests appear for one draw in ten, and not on the two guarded cells, where
        // PlaceGuardians puts its own chest.
        if (r != 0) return;
        const Vec2 cell{static_cast<float>(PosI), static_cast<float>(PosJ)};
        if (cell == Chest1 || cell == Chest2) return;
    }
    // Guarded chests use templates 0 to 2, ordinary ones 3 or 4.
    const int n = ChestType != 0 ? Random::Range(0, 3) : 3 + Random::Range(0, 2);
    const std::string path = "Game/Chest" + std::to_string(n);
    // The chest stands beside the cell point, to the right only when Dir is exactly 1 and to the
    // left for any other value.
    const Vec3 at = StageGrid::CellPoint(PosI, PosJ) + Vec3{Dir == 1 ? 0.3f : -0.3f, 0.22f, 0};
    GameObject* obj = Resources::Instantiate(path, boardHolder, at);
    ChestManager* c = obj ? obj->GetComponent<ChestManager>() : nullptr;
    if (!c) {
        Log::Once("AddChest: no chest template " + path);
        if (obj) World::Current().DestroyImmediate(obj);
        return;
    }
    ChestList.emplace_back(c);
    obj->name = path;
    c->Init(ChestType, static_cast<int>(std::floor(Dir)));
}

// References whose object is gone are skipped. Dead enemies still in the list are written like the
// living, as there is no IsDead test.
void StageManager::SavePopulation(StageDatas& data) const {
    for (const auto& r : EnemyList)
        if (const EnemyManager* e = r.get()) data.Enemies.push_back(e->Save());
    for (const auto& r : ChestList)
        if (const ChestManager* c = r.get()) data.Chests.push_back(c->Save());
}

void StageManager::LoadEnemies(const StageDatas& data) {
    for (const EnemyDatas& rec : data.Enemies) {
        const std::string path = rec.Path.value_or("");
        GameObject* obj = Resources::Instantiate(path, boardHolder, {});
        EnemyManager* e = obj ? obj->GetComponent<EnemyManager>() : nullptr;
        // A record whose template cannot be created is logged and skipped, so the remaining
        // enemies still load.
        if (!e) {
            Log::Write("Load Stage: no enemy template " + path);
            if (obj) World::Current().DestroyImmediate(obj);
            continue;
        }
        EnemyList.emplace_back(e);
        e->Load(rec);
    }
    if (Boss) {
        // The stage file holds no portal object, so a finished boss stage gets its exit back from
        // the state of its enemies. One living escort is enough to withhold it, while an empty
        // list counts as all dead.
        bool allDead = true;
        for (const auto& r : EnemyList)
            if (r && !r->IsDead()) allDead = false;
        if (allDead) AddEndStage();
    }
}

void StageManager::LoadChests(const StageDatas& data) {
    for (const ChestDatas& rec : data.Chests) {
        const std::string path = rec.Path.value_or("");
        GameObject* obj = Resources::Instantiate(path, boardHolder, {});
        ChestManager* c = obj ? obj->GetComponent<ChestManager>() : nullptr;
        if (!c) {
            Log::Write("Load Stage: no chest template " + path);
            if (obj) World::Current().DestroyImmediate(obj);
            continue;
        }
        ChestList.emplace_back(c);
        c->Load(rec);
    }
}

void StageManager::RestartEnemies() {
    for (const auto& r : EnemyList)
        if (EnemyManager* e = r.get(); e && !e->IsDead()) e->Restart();
}

// Needs Chest1, Chest2 and QuestBossPos to be chosen already. Each guarded cell gets a chest, a
// guardian and mini-map mark 3; if the guardian is refused near the entry, the chest and the mark
// are still placed.
void StageManager::PlaceGuardians() {
    const bool quest = StageKind::IsQuestType(Type);
    const Vec2 boss = QuestBossPos;
    auto guarded = [this](Vec2 cell) {
        const int i = static_cast<int>(cell.x), j = static_cast<int>(cell.y);
        AddChest(1, i, j, 1);
        AddEnemy(i, j, true);
        AddMiniMap(i, j, 3);
    };
    // This case returns early, because the steps below would put champions and a second boss on
    // the same cells.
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
    // Boss stages leave both chest cells unset, so the (0, 0) test keeps champions out of the
    // board's corner.
    for (Vec2 cell : {Chest1, Chest2})
        if (!(cell.x == 0 && cell.y == 0)) guarded(cell);
    // The boss board uses fixed cells: the hero enters at (7, 1), the boss waits at (7, 8) and the
    // chest lies behind it at (7, 16).
    if (Boss && !quest) {
        AddChest(1, 7, 16, 1);
        AddMiniMap(7, 16, 3);
        AddBoss(7, 8, "");
    }
    // The empty path makes AddBoss ask for the quest's boss again; testing it here first avoids a
    // chest and a mark without a boss.
    if (quest && !QuestBossValue().empty()) {
        const int i = static_cast<int>(boss.x), j = static_cast<int>(boss.y);
        AddChest(1, i, j, 1);
        AddBoss(i, j, "");
        AddMiniMap(i, j, 3);
    }
}

// Places the layout pictures again just to read their enemy cells, then removes them. SizeI and
// SizeJ must be measured before the loop, since they bound it.
void StageManager::InitEnnemies() {
    InitMatrix(0);
    MeasureMatrix();
    {
        // The inner block ends the sampler's life before RemoveGrids takes away the pictures whose
        // renderers it was given.
        LayoutSampler sampler(GridRenderers());
        for (int i = 0; i < SizeI; ++i)
            for (int j = 0; j < SizeJ; ++j) {
                // These are the camp's two chest cells, kept free for the champions added after
                // the loop; otherwise a cell could hold two enemies.
                if ((i == 2 && j == 33) || (i == 40 && j == 5)) continue;
                if (i == static_cast<int>(EndPos.x) && j == static_cast<int>(EndPos.y)) continue;
                if (sampler.CellAt(i, j) == LayoutCell::Enemy) AddEnemy(i, j, false);
            }
    }
    RemoveGrids();
    AddEnemy(2, 33, true);
    AddEnemy(40, 5, true);
}

// Moves the exit to the boss's own cell, so code that reads EndPos afterwards, such as
// StartPrevious, finds the portal there.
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

// Fills the first slot whose object is gone before growing the list, and moves no other entry, so
// indices already handed out keep their meaning. With slots {A, gone, C} it returns 1; with three
// live ones it returns 3.
int StageManager::AddProjectile(GameObject* Obj) {
    for (size_t k = 0; k < Projectiles.size(); ++k)
        if (!Projectiles[k]) {
            Projectiles[k] = Obj;
            return static_cast<int>(k);
        }
    Projectiles.emplace_back(Obj);
    return static_cast<int>(Projectiles.size() - 1);
}
