#pragma once
// What the layers below the game scene's director may ask of it. The hero's timed sequences, the HUD
// and the screens start stage changes and saves; they do not know who runs them. The stage manager
// implements it and hands itself to the board it makes and to the stage's mediator (StageActors),
// from which the actors reach it.
#include <string_view>

#include "core/Achievement.h"
#include "platform/Math.h"
#include "world/SpriteKind.h"

class StageDirector {
public:
    virtual ~StageDirector() = default;

    // The whole save sequence: settings, statistics, stage, inventory, hero and quest files.
    virtual void Save() = 0;
    // Leaves the current stage for stage `Stage` (saved beforehand by the caller).
    virtual void StartStage(int Stage) = 0;
    // Back through the entry to the stage before, or out of a quest dungeon to its camp.
    virtual void StartPrevious() = 0;
    // The town portal: to the camp of the current group, remembering where the hero stood.
    virtual void EnterTown() = 0;
    // Back through the town portal to where the hero opened it.
    virtual void LeaveTown() = 0;
    // After the hero's death: the hero on the entry, the living enemies back to their start.
    virtual void RestartStage() = 0;
    virtual bool TownPortalAllowed() const = 0;
    // Removes the running stage's objects at once (before a scene switch).
    virtual void DeleteStage() = 0;
    // Starts the scene's fade-out and returns the seconds to wait before acting.
    virtual float BeginFadeOut() = 0;
    // Sets an achievement's flag and announces it the first time.
    virtual void UnlockAchievement(Achievement id) = 0;
    // Leaves the game scene for another (the title, the end screen): the stage's objects removed at
    // once, then the switch asked for. The caller saved beforehand.
    virtual void LeaveForScene(std::string_view scene) = 0;
    // Writes again, in GlobalVars::Language, the texts the stage itself shows (the floor items'
    // descriptions); the screens on the panel frame are re-texted by the PanelManager.
    virtual void UpdateTexts() = 0;
    // A town actor was reached: the blacksmith's or the healer's shop, or the soldier's quest screen.
    virtual void TownAction(SpriteKind actor) = 0;
    // The accepted quest's entrance on the current stage when it is the quest's camp (ruins with
    // their blocked cells, or the nest); removing it takes any town portal away as well.
    virtual void CreateQuest() = 0;
    virtual void DeleteQuest() = 0;
    // --- The quest, as the hero needs it at its entrance (none without a quest giver) ---
    // Where the quest's entrance stands on the running stage ((0, 0): nowhere).
    virtual Vec2 QuestEntrance() const { return {0, 0}; }
    // The hero took the quest, so its entrance lets him in.
    virtual bool QuestTaken() const { return false; }
    // The stage number of the quest's dungeon.
    virtual int QuestDungeon() const { return 0; }
};
