// The enemies of a stage: the layout's, the champions on the big chests, the bosses, and their part
// of the stage file.
#include <cmath>
#include <string>

#include "actors/StageActors.h"

#include "actors/EnemyManager.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/EnemyDatas.h"
#include "world/LayoutSampler.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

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

// Both distances must be under 2, so with the entry at (10, 10) the cells from 9 to 11 each way
// are near and a cell at 8 or 12 is not.
bool StageActors::NearEntry(int PosI, int PosJ) const {
    return std::abs(static_cast<float>(PosI) - board.cells.StartPos.x) < 2 &&
           std::abs(static_cast<float>(PosJ) - board.cells.StartPos.y) < 2;
}

// The one place where new enemies are made, for AddEnemy and AddBoss alike. It makes no check of
// the cell, since both callers have already tested the entry. Returns null if the template is
// missing or has no EnemyManager.
EnemyManager* StageActors::PlaceEnemy(const std::string& path, int PosI, int PosJ, bool special) {
    GameObject* obj = Resources::Instantiate(path, board.boardHolder, StageGrid::CellPoint(PosI, PosJ));
    EnemyManager* e = obj ? obj->GetComponent<EnemyManager>() : nullptr;
    if (!e) {
        Log::Once("AddEnemy: no enemy template " + path);
        // An object without the component would otherwise stay on the board without being in
        // EnemyList.
        if (obj) World::Current().DestroyImmediate(obj);
        return nullptr;
    }
    Enlist(obj);
    e->Init(special);
    // The enemy keeps its template path; LoadEnemies needs such a path in each record to build the
    // enemy again.
    e->SetPath(path);
    EnemyList.emplace_back(e);
    return e;
}

// Places nothing near the entry, so the hero does not arrive beside an enemy. Callers get no sign
// of it.
void StageActors::AddEnemy(int PosI, int PosJ, bool General) {
    if (NearEntry(PosI, PosJ)) return;
    std::string path;
    if (board.IsBoss()) {
        // A boss's escort: skeleton archers in the Meadow, daemons in the Volcanic lands, none elsewhere.
        if (board.GetLvlType() == 3)
            path = "Enemies/Enfer/Daemon";
        else if (board.GetLvlType() == 1)
            path = "Enemies/Dungeon/BowSkel";
        else
            return;
    } else {
        // A type outside the table falls back to row 0 rather than reading past its end.
        const int row = board.GetLvlType() >= 0 && board.GetLvlType() < 10 ? board.GetLvlType() : 0;
        path = std::string("Enemies/") + kEnemies[row][Random::Range(0, 4)];
    }
    PlaceEnemy(path, PosI, PosJ, General);
}

// The template is chosen in order: Path if given, then questBoss on a quest stage, then the boss
// of the stage type. If all of these leave it empty, no boss is placed.
void StageActors::AddBoss(int PosI, int PosJ, std::string_view Path, std::string_view questBoss) {
    if (NearEntry(PosI, PosJ)) return;
    std::string path(Path);
    if (path.empty()) {
        if (StageKind::IsQuestType(board.GetLvlType()))
            path = std::string(questBoss);
        else if (board.GetLvlType() >= 0 && board.GetLvlType() < GlobalVars::NbStage)
            path = std::string(StageKind::BossTemplate(board.GetLvlType()));
    }
    if (path.empty()) return;
    PlaceEnemy(path, PosI, PosJ, true);
}

// Adds to data.Enemies, which must already exist. Dead enemies still in the list are written too,
// and references to enemies that are gone are skipped.
void StageActors::SaveEnemies(StageDatas& data) const {
    for (const auto& r : EnemyList)
        if (const EnemyManager* e = r.get()) data.Enemies->push_back(e->Save());
}

// Rebuilds each enemy from its saved path and record, calling Load where PlaceEnemy calls Init.
// The entry is not tested here, so saved enemies near it come back as well. A record that cannot
// be built is logged and skipped, and the rest still load.
void StageActors::LoadEnemies(const StageDatas& data) {
    // A null list is a stage without enemies, a null entry no enemy.
    static const Nrbf::List<std::optional<EnemyDatas>> kNone;
    for (const std::optional<EnemyDatas>& entry : data.Enemies ? *data.Enemies : kNone) {
        if (!entry) continue;
        const EnemyDatas& rec = *entry;
        const std::string path = rec.Path.value_or("");
        GameObject* obj = Resources::Instantiate(path, board.boardHolder, {});
        EnemyManager* e = obj ? obj->GetComponent<EnemyManager>() : nullptr;
        if (!e) {
            Log::Write("Load Stage: no enemy template " + path);
            if (obj) World::Current().DestroyImmediate(obj);
            continue;
        }
        Enlist(obj);
        EnemyList.emplace_back(e);
        e->Load(rec);
    }
    if (board.IsBoss()) {
        // Stays true for an empty list too, so a boss stage with no living enemy gets its end back
        // when loaded.
        bool allDead = true;
        for (const auto& r : EnemyList)
            if (r && !r->IsDead()) allDead = false;
        if (allDead) board.AddEndStage();
    }
}

void StageActors::RestartEnemies() {
    // Only the living are restarted; the dead stay dead when the hero begins the stage again.
    for (const auto& r : EnemyList)
        if (EnemyManager* e = r.get(); e && !e->IsDead()) e->Restart();
}

// Fills the big chests' cells according to the kind of stage. The last quest is handled first and
// returns, so none of the later cases add to it.
void StageActors::PlaceGuardians(bool lastQuest, const std::string& questBoss) {
    const bool quest = StageKind::IsQuestType(board.GetLvlType());
    const Vec2 boss = board.cells.QuestBossPos;
    // The chest and the map mark are placed even where AddEnemy declines the cell, for example
    // near the entry. On a boss stage AddEnemy gives an escort in place of a random enemy.
    auto guarded = [this](Vec2 cell) {
        const int i = static_cast<int>(cell.x), j = static_cast<int>(cell.y);
        board.AddChest(1, i, j, 1);
        AddEnemy(i, j, true);
        board.AddMiniMap(i, j, 3);
    };
    if (quest && lastQuest) {
        // The last quest's dungeon: three bosses, each on a big chest, instead of champions.
        const Vec2 cells[3] = {board.cells.Chest1, board.cells.Chest2, boss};
        const std::string_view bosses[3] = {"Enemies/Pyramide/BeetleQueen", "Enemies/Dungeon/SkeletKing",
                                            "Enemies/Grotte/Dragon"};
        for (int k = 0; k < 3; ++k) {
            const int i = static_cast<int>(cells[k].x), j = static_cast<int>(cells[k].y);
            board.AddChest(1, i, j, 1);
            AddBoss(i, j, bosses[k]);
            board.AddMiniMap(i, j, 3);
        }
        return;
    }
    // A position of (0, 0) means the layout has no such chest.
    for (Vec2 cell : {board.cells.Chest1, board.cells.Chest2})
        if (!(cell.x == 0 && cell.y == 0)) guarded(cell);
    if (board.IsBoss() && !quest) {
        board.AddChest(1, 7, 16, 1);
        board.AddMiniMap(7, 16, 3);
        // The empty path makes AddBoss take the boss of the stage type.
        AddBoss(7, 8, "");
    }
    if (quest && !questBoss.empty()) {
        const int i = static_cast<int>(boss.x), j = static_cast<int>(boss.y);
        board.AddChest(1, i, j, 1);
        // With no path given and a quest type, AddBoss falls through to questBoss.
        AddBoss(i, j, "", questBoss);
        board.AddMiniMap(i, j, 3);
    }
}

// Reads the layout cell by cell and puts an ordinary enemy on each enemy cell, then adds two
// special ones at fixed cells.
void StageActors::InitEnnemies() {
    board.InitMatrix(0);
    board.MeasureMatrix();
    {
        // The sampler is built on the grid renderers, so its block ends before RemoveGrids takes
        // them away.
        LayoutSampler sampler(board.GridRenderers());
        for (int i = 0; i < board.SizeI; ++i)
            for (int j = 0; j < board.SizeJ; ++j) {
                // These two cells are kept free for the special enemies added at the end, so that
                // two enemies never share one.
                if ((i == 2 && j == 33) || (i == 40 && j == 5)) continue;
                // The exit cell stays free of layout enemies, even if the layout marks one there.
                if (i == static_cast<int>(board.cells.EndPos.x) &&
                    j == static_cast<int>(board.cells.EndPos.y))
                    continue;
                if (sampler.CellAt(i, j) == LayoutCell::Enemy) AddEnemy(i, j, false);
            }
    }
    board.RemoveGrids();
    // These go through AddEnemy like the others, so one that falls near the entry is left out.
    AddEnemy(2, 33, true);
    AddEnemy(40, 5, true);
}
