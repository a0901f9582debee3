// A new stage in one frame: the board from its layout with the enemies of its layout cells, the
// guardians, the decor and the quest entrance, then the mini-map handed to the HUD.
#include "core/GlobalVars.h"
#include "game/StageManager.h"

void StageManager::ResetLists() {
    actors->ResetLists();
    board->ResetLists();
}

void StageManager::InitStage() {
    ResetLists();
    board->BuildLayout(GlobalVars::CurrentStage, [this](int i, int j) { actors->AddEnemy(i, j, false); });
    actors->PlaceGuardians(QuestNumValue() == LastQuestNum(), QuestBossValue());
    InitDecors();
    board->ShowMiniMap();
}

void StageManager::InitDecors() {
    board->PlaceEntryDecor(GlobalVars::MaxStage);
    if (QuestStateValue() == -1) QuestCreate();
    if (board->PlaceExitDecor()) CreateQuest();
    board->PlaceBackdrop();
    BeginFade(-1);
}
