#pragma once
// The soldier's screen: what he asks (the quest's story, or his thanks, or that he has nothing now),
// the reward with its description and the experience figure, Accept and Decline while the quest is
// offered, Close otherwise, and a corner button that closes it too. The state behind it is the
// scene's Quest (actors/Quest); closing the screen hands out a reward that waits and has room.
//
// Built in code from this one component (resources/Scenes/Game.scene.json has one line for it); the
// widgets are children named "Close", "Accept", "Decline", "Quit", "Quest/QuestLbl",
// "Quest/RewardLbl", "QuestTxt", "RewardCell", "TitreTxt", "MainTxt", "SpecialTxt", "ExperienceTxt".
#include "platform/Object.h"
#include "ui/Panel.h"

class Button;
class IconCell;
class Quest;
class TextBox;

class QuestMenu : public Panel {
public:
    COMPONENT(QuestMenu)
    Button* CloseBtn = nullptr;
    Button* AcceptBtn = nullptr;
    Button* DeclineBtn = nullptr;
    Button* QuitBtn = nullptr;
    TextBox* QuestLbl = nullptr;
    TextBox* RewardLbl = nullptr;
    TextBox* QuestTxt = nullptr;
    IconCell* RewardCell = nullptr;
    TextBox* TitreTxt = nullptr;
    TextBox* MainTxt = nullptr;
    TextBox* SpecialTxt = nullptr;
    TextBox* ExperienceTxt = nullptr;
    // Incremented each time the screen opens.
    int Delay = 0;

    QuestMenu();
    void Awake() override;
    void OnDestroy() override;
    // The quest giver it shows and answers (the director hands it over when the scene starts).
    void SetQuest(Quest* quest);
    void UpdateTexts() override;
    // The reward's picture and texts, stacked downward under its title.
    void SetRewardInfo();
    // The soldier's Accept: the quest taken, the screen closed.
    void Accept();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Ref<Quest> quest_;
    // Builds the widgets (QuestLayout.cpp).
    void Build();
    void ShowButtons();
};
