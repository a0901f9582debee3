// The timed stage changes the hero starts: each fades the screen out, waits for the fade, then asks
// the director to do the change.
#include <algorithm>

#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "world/Board.h"
#include "world/StageDirector.h"

void PlayerManager::Sequence(std::function<void()> act) {
    // Without a stage (a scene being torn down) the usual wait still passes.
    StageDirector* director = Director();
    const float wait = director ? director->BeginFadeOut() : 0.8f;
    StartSequence().Wait(wait).Then([this, act = std::move(act)] {
        // A scene torn down during the fade leaves nobody to act.
        if (Director()) act();
    });
}

void PlayerManager::ChangeStage(int StageNum) {
    Sequence([this, StageNum] {
        Director()->Save();
        InPortal = true;
        OutPortal = false;
        Director()->StartStage(StageNum);
    });
}

void PlayerManager::NextStage() {
    Sequence([this] {
        Director()->Save();
        InPortal = true;
        OutPortal = false;
        GlobalVars::MaxStage = std::max(GlobalVars::MaxStage, GlobalVars::CurrentStage + 1);
        Director()->StartStage(GlobalVars::CurrentStage + 1);
    });
}

void PlayerManager::PreviousStage() {
    Sequence([this] {
        InPortal = true;
        OutPortal = false;
        Director()->StartPrevious();
    });
}

void PlayerManager::EnterTown() {
    Sequence([this] {
        // Arriving through a portal is not stepping on whatever cell it opens onto: the hero may
        // have cast it standing on a stage's entry or exit.
        InPortal = true;
        OutPortal = false;
        Director()->EnterTown();
    });
}

void PlayerManager::LeaveTown() {
    Sequence([this] {
        InPortal = true;
        OutPortal = false;
        Director()->Save();
        Director()->LeaveTown();
    });
}

void PlayerManager::StartQuest() {
    Sequence([this] {
        Director()->Save();
        InPortal = true;
        OutPortal = false;
        Director()->StartStage(Director()->QuestDungeon());
    });
}

void PlayerManager::RestartStage() {
    Sequence([this] {
        StageDirector& stage = *Director();
        Board& board = *StageBoard();
        if (GlobalVars::CurrentStage % 5 == 4) GlobalVars::CurrentStage -= 1;
        stage.StartStage(GlobalVars::CurrentStage);
        Restart();
        InPortal = true;
        OutPortal = false;
        const Vec3 e = board.GetEndPos();
        board.SetPlayerPos({e.x, e.y + 2});
    });
}
