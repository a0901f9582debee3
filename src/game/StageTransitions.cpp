// Moving between stages: every transition saves what it leaves, removes it, and loads the target
// stage from its file or builds it anew.
#include <vector>

#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

namespace {
void RemoveNow(Ref<GameObject>& obj) {
    if (obj) World::Current().DestroyImmediate(obj.get());
    obj = nullptr;
}
}  // namespace

void StageManager::StartStage(int Stage) {
    Log::Write("StartStage");
    DeleteStage();
    GlobalVars::CurrentStage = Stage;
    Load();
    GlobalVars::ClearPause();
    HeroInitSkeletPos();
}

void StageManager::StartPrevious() {
    Log::Write("StartPrevious");
    const int t = board->GetLvlType();
    Save();
    DeleteStage();
    const bool fromQuest = StageKind::IsQuestType(t);
    if (!fromQuest)
        GlobalVars::CurrentStage -= 1;
    else
        GlobalVars::CurrentStage = QuestStageValue();
    Load();
    GlobalVars::ClearPause();
    HeroInitSkeletPos();

    Vec2 quest = QuestPosition();
    if (fromQuest && !(quest.x == 0 && quest.y == 0))
        SetPlayerPos({quest.x - 1, quest.y});  // next to the quest entrance
    else if (GlobalVars::CurrentStage % 5 == 0)
        SetPlayerPos(
            {board->cells.EndPos.x - 2, board->cells.EndPos.y});  // in front of the camp's exit building
    else
        SetPlayerPos({board->cells.EndPos.x, board->cells.EndPos.y + 2});
}

void StageManager::EnterTown() {
    Log::Write("EnterTown");
    Save();
    CurrentStage = GlobalVars::CurrentStage;
    GameObject* holder = board->boardHolder;
    CurrentPos = holder ? holder->localPosition : Vec3{};
    const bool fromQuest = StageKind::IsQuestType(board->GetLvlType());
    DeleteStage();
    GlobalVars::CurrentStage = fromQuest ? QuestStageValue() : (CurrentStage / 5) * 5;
    Load();
    GlobalVars::ClearPause();
    HeroInitSkeletPos();
    if (board->landmarks.Portal) {
        RemoveNow(board->landmarks.Portal);
        Log::Write("EnterTown: delete portal");
    }
    const Vec2 s = board->cells.StartPos;
    board->landmarks.Portal = Resources::Instantiate("Effect/Portal", board->boardHolder,
                                                     StageGrid::CellPoint(s.x - 0.5f, s.y + 3.5f));
    Log::Write("EnterTown: create portal");
}

void StageManager::LeaveTown() {
    Log::Write("LeaveTown");
    Save();
    DeleteStage();
    GlobalVars::CurrentStage = CurrentStage;
    Load();
    GlobalVars::ClearPause();
    // Exactly where the hero opened the portal; no portal on the way back.
    if (board->boardHolder) board->boardHolder->localPosition = CurrentPos;
    HeroInitSkeletPos();
}

void StageManager::RestartStage() {
    SetPlayerPos(board->cells.StartPos);
    actors->RestartEnemies();
    HeroRestart();
}

void StageManager::DeleteStage() {
    // At once, so that the next stage can be built in the same frame; the minions follow the hero.
    actors->DeleteActors();
    board->DeleteBoard([this](GameObject* child) { return IsMinion(child); });
}

void StageManager::SetPlayerPos(Vec2 Pos) {
    board->SetPlayerPos(Pos);
}

bool StageManager::TownPortalAllowed() const {
    if (board->IsBoss()) return false;
    if (GlobalVars::CurrentStage != 0) return true;
    return !board->landmarks.Portal;
}
