// The timed stage changes the hero starts: each fades the screen out, waits for the fade, then asks
#include <algorithm>

// the stage to do the change.
#include "actors/PlayerManager.h"
#include "actors/QuestLink.h"
#include "actors/SceneFade.h"
#include "core/GlobalVars.h"
#include "world/StageManager.h"

void PlayerManager::Sequence(std::function<void()> act) {
    const float wait = SceneFade::BeginFadeOut();
    StartSequence().Wait(wait).Then([act = std::move(act)] {
        if (GlobalVars::Stage) act();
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
        OutPortal = false;
        GlobalVars::Stage->EnterTown();
    });
}

void PlayerManager::LeaveTown() {
    Sequence([this] {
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
        GlobalVars::Stage->StartStage(-QuestLink::QuestType());
    });
}

void PlayerManager::RestartStage() {
    Sequence([this] {
        StageManager* stage = GlobalVars::Stage;
        if (GlobalVars::CurrentStage % 5 == 4) GlobalVars::CurrentStage -= 1;
        stage->StartStage(GlobalVars::CurrentStage);
        Restart();
        InPortal = true;
        OutPortal = false;
        const Vec3 e = stage->GetEndPos();
        stage->SetPlayerPos({e.x, e.y + 2});
    });
}
