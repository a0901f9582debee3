#include "ui/QuestMenu.h"

#include <algorithm>
#include <string>

#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/TextBox.h"

QuestMenu::QuestMenu() {
    role = PanelRole::Quest;
    priority = PanelPriority::Quest;
    pausesWorld = true;
}

void QuestMenu::Awake() {
    Panel::Awake();
    Build();
    UpdateTexts();
}

void QuestMenu::SetQuest(Quest* quest) {
    if (Quest* old = quest_.get()) old->onChanged = nullptr;
    quest_ = quest;
    if (quest) quest->onChanged = [this] { UpdateTexts(); };
    UpdateTexts();
}

void QuestMenu::OnDestroy() {
    if (Quest* q = quest_.get()) q->onChanged = nullptr;
    Panel::OnDestroy();
}

void QuestMenu::OnOpen() {
    ++Delay;
    UpdateTexts();
}

void QuestMenu::OnClose() {
    if (quest_.get()) quest_.get()->HandOutReward();
    if (Hero()) Hero()->RePlay();
}

void QuestMenu::Accept() {
    if (Quest* q = quest_.get(); q && q->QuestState == 0) q->AddQuest();
    Close();
}

void QuestMenu::ShowButtons() {
    const Quest* q = quest_.get();
    const bool offered = q && q->QuestState == 0;
    AcceptBtn->gameObject->SetActive(offered);
    DeclineBtn->gameObject->SetActive(offered);
    QuitBtn->gameObject->SetActive(!offered);
}

void QuestMenu::UpdateTexts() {
    if (!QuestTxt) return;
    QuestLbl->text = GlobalVars::SetText(235);
    RewardLbl->text = GlobalVars::SetText(236);
    AcceptBtn->label = GlobalVars::SetText(237);
    DeclineBtn->label = GlobalVars::SetText(238);
    QuitBtn->label = GlobalVars::SetText(84);
    const Quest* q = quest_.get();
    // The stories were broken into lines for a narrower box; this one wraps them itself.
    std::string story = q ? q->GetStory() : GlobalVars::SetText(239);
    std::replace(story.begin(), story.end(), '\n', ' ');
    QuestTxt->text = story;
    ShowButtons();
    SetRewardInfo();
}

void QuestMenu::SetRewardInfo() {
    const Quest* q = quest_.get();
    Dropped* reward = q ? q->Reward.get() : nullptr;
    RewardLbl->gameObject->SetActive(reward != nullptr);
    RewardCell->gameObject->SetActive(reward != nullptr);
    if (!reward) {
        TitreTxt->text.clear();
        MainTxt->text.clear();
        SpecialTxt->text.clear();
        ExperienceTxt->text.clear();
        return;
    }
    reward->UpdateTexts();
    if (auto* r = reward->gameObject->GetComponent<SpriteRenderer>()) RewardCell->SetIcon(r->sprite);
    TitreTxt->text = reward->Titre;
    TitreTxt->color = reward->Rare != 0 ? Color{0.8f, 0.2f, 1, 1} : Color{1, 1, 1, 1};
    MainTxt->text = reward->Main;
    SpecialTxt->text = reward->Special;
    ExperienceTxt->text = GlobalVars::SetText(209, std::to_string(q->Exp));
    // Each shown text under the one before it; the experience line closes the list.
    float y = TitreTxt->box.offset.y + TitreTxt->BlockHeight() + 10;
    for (TextBox* t : {MainTxt, SpecialTxt, ExperienceTxt}) {
        if (t->text.empty()) continue;
        t->box.offset.y = y;
        y += t->BlockHeight() + 10;
    }
}
