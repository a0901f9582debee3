#pragma once
// A director for a stage made by a test without the game scene: it runs nothing, and counts what it
// was asked (saves, stage changes, achievements, town actors) so that a test can see the actors asked.
#include <string>
#include <string_view>
#include <vector>

#include "world/StageDirector.h"

struct QuietDirector final : StageDirector {
    int saves = 0;
    std::vector<int> stagesStarted;
    std::vector<Achievement> unlocked;
    std::vector<SpriteKind> townActions;
    int questsCreated = 0, questsDeleted = 0;

    void Save() override { ++saves; }
    void StartStage(int stage) override { stagesStarted.push_back(stage); }
    void StartPrevious() override {}
    void EnterTown() override {}
    void LeaveTown() override {}
    void RestartStage() override {}
    bool TownPortalAllowed() const override { return false; }
    void DeleteStage() override {}
    float BeginFadeOut() override { return 0; }
    void UnlockAchievement(Achievement id) override { unlocked.push_back(id); }
    void LeaveForScene(std::string_view) override {}
    void UpdateTexts() override {}
    void TownAction(SpriteKind actor) override { townActions.push_back(actor); }
    void CreateQuest() override { ++questsCreated; }
    void DeleteQuest() override { ++questsDeleted; }
};
