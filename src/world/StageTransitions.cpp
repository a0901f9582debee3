// Moving between stages: every transition saves what it leaves, removes it, and loads the target
// stage from its file or builds it anew.
#include <vector>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/StageManager.h"

namespace {
void RemoveNow(Ref<GameObject>& obj) {
    if (obj) World::Current().DestroyImmediate(obj.get());
    obj = nullptr;
}

void RemoveAll(std::vector<Ref<GameObject>>& list) {
    for (Ref<GameObject>& obj : list) RemoveNow(obj);
    list = {};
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
    const int t = Type;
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
        SetPlayerPos({EndPos.x - 2, EndPos.y});  // in front of the camp's exit building
    else
        SetPlayerPos({EndPos.x, EndPos.y + 2});
}

void StageManager::EnterTown() {
    Log::Write("EnterTown");
    Save();
    CurrentStage = GlobalVars::CurrentStage;
    CurrentPos = boardHolder ? boardHolder->localPosition : Vec3{};
    const bool fromQuest = StageKind::IsQuestType(Type);
    DeleteStage();
    GlobalVars::CurrentStage = fromQuest ? QuestStageValue() : (CurrentStage / 5) * 5;
    Load();
    GlobalVars::ClearPause();
    HeroInitSkeletPos();
    if (Portal) {
        RemoveNow(Portal);
        Log::Write("EnterTown: delete portal");
    }
    Portal = Resources::Instantiate("Effect/Portal", boardHolder,
                                    StageGrid::CellPoint(StartPos.x - 0.5f, StartPos.y + 3.5f));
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
    if (boardHolder) boardHolder->localPosition = CurrentPos;
    HeroInitSkeletPos();
}

void StageManager::RestartStage() {
    SetPlayerPos(StartPos);
    RestartEnemies();
    HeroRestart();
}

void StageManager::DeleteStage() {
    // At once, so that the next stage can be built in the same frame.
    RemoveAll(Elements);
    RemoveAll(ColumnList);
    RemoveAll(Projectiles);
    // Enemies, chests and floor items are children of the board: the sweep below removes them.
    EnemyList = {};
    ChestList = {};
    DroppedList = {};
    for (Ref<GameObject>* obj :
         {&Stair, &EndStage, &QuestEntry, &Healer, &Soldat, &Blacksmith, &Portal, &RedPortal})
        RemoveNow(*obj);
    // Only dungeon stages have a backdrop; removing one whenever it stands is the same.
    RemoveNow(Background);
    if (boardHolder && boardHolder->IsAlive()) {
        std::vector<GameObject*> rest = boardHolder->Children();
        for (GameObject* child : rest)
            if (child->IsAlive() && !IsMinion(child)) World::Current().DestroyImmediate(child);
    }
    QuestBall = nullptr;
}

void StageManager::SetPlayerPos(Vec2 Pos) {
    if (!boardHolder) return;
    boardHolder->localPosition = {-(0.64f * Pos.x + 0.64f * Pos.y), -(0.48f * Pos.x - 0.48f * Pos.y), 0};
}

bool StageManager::TownPortalAllowed() const {
    if (Boss) return false;
    if (GlobalVars::CurrentStage != 0) return true;
    return !Portal;
}
