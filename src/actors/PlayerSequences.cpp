// The timed stage changes the hero starts: each fades the screen out, waits for the fade, then asks
#include <algorithm>

// the stage to do the change.
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "world/Board.h"
#include "world/StageDirector.h"

void PlayerManager::Sequence(std::function<void()> act) {
    // Without a stage (a scene being torn down) the usual wait still passes.
    const float wait = GlobalVars::Stage ? GlobalVars::Stage->BeginFadeOut() : 0.8f;
    StartSequence().Wait(wait).Then([act = std::move(act)] {
        // A scene torn down during the fade leaves nobody to act.
        if (GlobalVars::Stage && GlobalVars::Board) act();
    });
}

void PlayerManager::ChangeStage(int StageNum) {
    Sequence([this, StageNum] {
        GlobalVars::Stage->Save();
        InPortal = true;
        OutPortal = false;
        GlobalVars::Stage->StartStage(StageNum);
    });
}

void PlayerManager::NextStage() {
    Sequence([this] {
        GlobalVars::Stage->Save();
        InPortal = true;
        OutPortal = false;
        GlobalVars::MaxStage = std::max(GlobalVars::MaxStage, GlobalVars::CurrentStage + 1);
        GlobalVars::Stage->StartStage(GlobalVars::CurrentStage + 1);
    });
}

void PlayerManager::PreviousStage() {
    Sequence([this] {
        InPortal = true;
        OutPortal = false;
        GlobalVars::Stage->StartPrevious();
    });
}

void PlayerManager::EnterTown() {
    Sequence([this] {
        // Arriving through a portal is not stepping on whatever cell it opens onto: the hero may
        // have cast it standing on a stage's entry or exit.
        InPortal = true;
        OutPortal = false;
        GlobalVars::Stage->EnterTown();
    });
}

void PlayerManager::LeaveTown() {
    Sequence([this] {
        InPortal = true;
        OutPortal = false;
        GlobalVars::Stage->Save();
        GlobalVars::Stage->LeaveTown();
    });
}

void PlayerManager::StartQuest() {
    Sequence([this] {
        GlobalVars::Stage->Save();
        InPortal = true;
        OutPortal = false;
        GlobalVars::Stage->StartStage(GlobalVars::Stage->QuestDungeon());
    });
}

void PlayerManager::RestartStage() {
    Sequence([this] {
        StageDirector* stage = GlobalVars::Stage;
        Board* board = GlobalVars::Board;
        if (GlobalVars::CurrentStage % 5 == 4) GlobalVars::CurrentStage -= 1;
        stage->StartStage(GlobalVars::CurrentStage);
        Restart();
        InPortal = true;
        OutPortal = false;
        const Vec3 e = board->GetEndPos();
        board->SetPlayerPos({e.x, e.y + 2});
    });
}
