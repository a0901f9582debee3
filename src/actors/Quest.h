#pragma once
// The quest giver's state: which of the eight quests the soldier offers, whether the hero took it, the
// entrance it placed in a camp, the dungeon's goal and the reward waiting for him. One per game scene
// (its object "Quest"), held by the director (StageManager::QuestGiver), which hands it to the HUD
// (its line), the quest screen (ui/QuestMenu, which shows and answers the soldier) and the shop (its
// unlocks), places and tests the quest on the stage, and answers the hero's questions about the
// entrance (StageDirector::QuestEntrance, QuestTaken, QuestDungeon). The director hands it the stage
// (OnStage) when the scene starts: the hero, his bag and the director's quest entrance are reached
// from there.
//
//   -1 no quest   --CreateQuest (threshold reached)-->  0 offered  --AddQuest-->  1 accepted
//   1 --FinishQuest (dungeon cleared)--> 2 finished --HandOutReward--> ResetQuest (-1) + CreateQuest
#include <array>
#include <functional>
#include <string>

#include "actors/OnStage.h"
#include "actors/QuestChain.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Dropped;

class Quest : public Behaviour, public OnStage {
public:
    COMPONENT(Quest)
    // Availability thresholds of the running cycle (the first cycle's, raised by 20 per cycle).
    std::array<int, QuestChain::Count> QuestLvl = QuestChain::Thresholds;
    bool Finished = false;
    int QuestState = -1;
    int QuestNum = 0;
    int QuestType = 0;
    int QuestStage = 0;
    std::string QuestBoss;
    Vec2 QuestPos;
    int Exp = 100;
    Ref<Dropped> Reward;
    // Whoever shows the quest (the soldier's screen) re-texts itself when it changes.
    std::function<void()> onChanged;

    // The cells an entrance may stand on in its camp, one drawn per quest.
    static constexpr std::array<Vec2, 4> EntranceCells{Vec2{29, 7}, Vec2{9, 26}, Vec2{20, 24}, Vec2{34, 17}};

    // A new game: quest 0 offered at once.
    void Init();
    // Sets up the current quest when its threshold is reached: kind, camp, boss, entrance cell and
    // reward. Nothing past the last quest.
    void CreateQuest();
    // The hero accepts: the entrance appears at once when he stands in its camp.
    void AddQuest();
    // The quest dungeon's goal is met.
    void FinishQuest();
    // The quest is over: its dungeon and entrance forgotten, the next number up, saved.
    void ResetQuest();
    // Gives the waiting reward when the goal is met and the bag has room, then moves on to the next
    // quest. False when nothing was handed out (not finished, or the bag full).
    bool HandOutReward();

    // The quest file of the current slot; a damaged one is logged, set aside and read as missing.
    void Save() const;
    void Load();

    int GetQuestType() const { return QuestType; }
    int GetQuestState() const { return QuestState; }
    int GetQuestStage() const { return QuestStage; }
    int GetQuestNum() const { return QuestNum; }
    int GetLastQuestNum() const { return QuestChain::Count - 1; }
    const std::string& GetQuestBoss() const { return QuestBoss; }
    // The entrance cell when it lies on the current stage, else (0, 0).
    Vec2 GetQuestPos() const;
    // The HUD line inside the quest dungeon, from the enemies still alive.
    std::string GetQuestText(int livingEnemies) const;
    // The HUD line everywhere else.
    std::string GetQuestInfo() const;
    // What the soldier says now (texts 239, 240 or the quest's story).
    std::string GetStory() const;

private:
    void RaiseThresholds();
    int EntranceDraw() const;
    void CreateReward();
    void RemoveReward();
    void Changed();
};
