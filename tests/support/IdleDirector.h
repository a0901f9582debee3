#pragma once
// A stage for tests that build its pieces by hand: a director that does nothing when asked (no stage
// changes, no saves, no quest), with the sounds of no scene. Counts what the screens ask of it.
#include <string_view>

#include "core/GameSounds.h"
#include "world/StageDirector.h"

struct IdleDirector : StageDirector {
    int saves = 0;
    void Save() override { ++saves; }
    void StartStage(int) override {}
    void StartPrevious() override {}
    void EnterTown() override {}
    void LeaveTown() override {}
    void RestartStage() override {}
    bool TownPortalAllowed() const override { return false; }
    void DeleteStage() override {}
    float BeginFadeOut() override { return 0; }
    void UnlockAchievement(Achievement) override {}
    void LeaveForScene(std::string_view) override {}
    void UpdateTexts() override {}
    void TownAction(SpriteKind) override {}
    void CreateQuest() override {}
    void DeleteQuest() override {}

    GameSounds sounds;
};
