#include "actors/Quest.h"

#include <algorithm>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "core/RecordFields.h"
#include "core/RecordFile.h"
#include "core/SaveFiles.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "world/QuestDatas.h"
#include "world/StageDirector.h"

void Quest::RaiseThresholds() {
    // The chain runs again in every cycle of twenty stages, its thresholds raised with it. Done when
    // the game scene starts, with the stage the game begins or resumes on.
    const int cycle = (std::max(0, GlobalVars::CurrentStage) / 20) * 20;
    for (size_t n = 0; n < QuestLvl.size(); ++n) QuestLvl[n] = QuestChain::Thresholds[n] + cycle;
}

void Quest::Init() {
    RaiseThresholds();
    QuestState = 0;
    QuestNum = 0;
    CreateQuest();
}

void Quest::CreateQuest() {
    if (QuestNum >= QuestChain::Count || GlobalVars::MaxStage < QuestLvl[static_cast<size_t>(QuestNum)]) {
        Changed();
        return;
    }
    if (QuestState == -1) QuestState = 0;
    QuestBoss.clear();
    Exp = 100 * QuestNum + 100;
    if (QuestPos.x == 0 && QuestPos.y == 0) QuestPos = EntranceCells[static_cast<size_t>(EntranceDraw())];
    const QuestChain::Step& step = QuestChain::At(QuestNum);
    const int cycle = (std::max(0, GlobalVars::CurrentStage) / 20) * 20;
    QuestType = step.type;
    QuestStage = cycle + step.campOffset;
    QuestBoss = std::string(step.boss);
    CreateReward();
    Changed();
}

int Quest::EntranceDraw() const {
    // From the game's generator, as every other draw: each new game of a slot gets its own cell, and
    // a seeded run places it the same way every time. The cell is saved with the quest, so a
    // continued game does not draw it again.
    return Random::Range(0, static_cast<int>(EntranceCells.size()));
}

void Quest::CreateReward() {
    RemoveReward();
    const int level = HeroLevel() / 4 + 1;
    const QuestChain::Step& step = QuestChain::At(QuestNum);
    Dropped* item = nullptr;
    if (step.reward == QuestChain::Reward::DarkItem) {
        const ItemKind kind = QuestChain::RewardKind(QuestNum, GlobalVars::Classe).value_or(ItemKind::Boots);
        GameObject* obj = World::Current().Create("Reward", gameObject);
        item = AddItem(obj, ClassOf(kind));
        item->Init(level, 4, 7, kind);
        item->InitDropped("Menus", 15);
    } else {
        const bool magic = step.reward == QuestChain::Reward::MagicPotion;
        GameObject* obj =
            Resources::Instantiate(magic ? "Game/PotionMagic" : "Game/PotionCarac", gameObject, {});
        item = obj ? obj->GetComponent<Dropped>() : nullptr;
        if (!item) return;
        item->Init(level, 0, 1, magic ? ItemKind::PotionMagic : ItemKind::PotionCarac);
        item->SetLayer("Menus", 15);
    }
    item->SetFloor(false);
    Reward = item;
}

void Quest::RemoveReward() {
    if (Dropped* r = Reward.get()) World::Current().DestroyImmediate(r->gameObject);
    Reward = nullptr;
}

void Quest::AddQuest() {
    QuestState = 1;
    if (StageDirector* director = Director()) director->CreateQuest();
    Changed();
}

void Quest::FinishQuest() {
    QuestState = 2;
    Finished = true;
    Changed();
}

bool Quest::HandOutReward() {
    Dropped* reward = Reward.get();
    if (!Finished || !reward) return false;
    PlayerManager* hero = Hero();
    switch (reward->GetItemKind()) {
        case ItemKind::PotionMagic:
            if (hero) hero->AddMagicPoints(1);
            break;
        case ItemKind::PotionCarac:
            if (hero) hero->progress.CaracPoints += 5;
            break;
        default: {
            class Inventory* inv = HeroBag();
            // Only a place among the bag's 28 will do: with none the reward waits for the next visit.
            if (!inv || inv->IsFull()) {
                Log::Write("Quest: the bag is full, the reward waits");
                return false;
            }
            inv->Add(*reward);
            break;
        }
    }
    ResetQuest();
    CreateQuest();
    return true;
}

void Quest::ResetQuest() {
    // The next quest of the same kind gets a dungeon of its own.
    const std::string dungeon = SaveFiles::Stage(GlobalVars::Slot, -QuestType);
    if (QuestType != 0 && Files::Exists(dungeon)) Files::Delete(dungeon);
    if (StageDirector* director = Director()) director->DeleteQuest();
    QuestPos = {0, 0};
    Finished = false;
    QuestType = 0;
    QuestStage = 0;
    QuestState = -1;
    QuestNum += 1;
    RemoveReward();
    Changed();
    Save();
}

namespace {
// Each member the quest file keeps beside its record member: the one list behind Save and Load. A
// file from elsewhere may hold anything, so the state machine is kept within its states on load.
template <class Giver, class Datas, class Visit>
void PairFile(Giver& q, Datas& d, Visit&& visit) {
    visit(q.Finished, d.Finished);
    visit(q.QuestState, d.QuestState, RecordFields::Range{-1, 2});
    visit(q.QuestNum, d.QuestNum, RecordFields::Range{0, QuestChain::Count});
    visit(q.QuestBoss, d.QuestBoss);
    visit(q.QuestPos.x, d.QuestPosX);
    visit(q.QuestPos.y, d.QuestPosY);
}
}  // namespace

void Quest::Save() const {
    QuestDatas d;
    PairFile(*this, d, RecordFields::ToRecord);
    const std::string file = SaveFiles::Quest(GlobalVars::Slot);
    if (!Files::WriteAtomic(file, d.Write())) Log::Write("Save Quest: cannot write " + file);
}

void Quest::Load() {
    RaiseThresholds();
    // A missing or damaged file (logged and set aside) leaves the constructed values: quest 0.
    if (auto d = RecordFile::Load<QuestDatas>(SaveFiles::Quest(GlobalVars::Slot), "Load Quest"))
        PairFile(*this, *d, RecordFields::FromRecordFn{"Load Quest"});
    CreateQuest();
}

Vec2 Quest::GetQuestPos() const {
    return QuestStage == GlobalVars::CurrentStage ? QuestPos : Vec2{0, 0};
}

std::string Quest::GetQuestText(int livingEnemies) const {
    const int boss = QuestChain::BossText(QuestNum);
    if (boss) return GlobalVars::SetText(boss);
    return GlobalVars::SetText(241, std::to_string(livingEnemies));
}

std::string Quest::GetQuestInfo() const {
    switch (QuestState) {
        case 0:
            return GlobalVars::SetText(250);
        case 1:
            return GlobalVars::SetText(QuestChain::At(QuestNum).infoText,
                                       GlobalVars::SetText(QuestChain::BiomeText(QuestNum)));
        case 2:
            return GlobalVars::SetText(251);
        default:
            return {};
    }
}

std::string Quest::GetStory() const {
    if (QuestState == 2) return GlobalVars::SetText(240);
    if (QuestState == -1 || QuestNum >= QuestChain::Count) return GlobalVars::SetText(239);
    return GlobalVars::SetText(QuestChain::StoryText(QuestNum));
}

void Quest::Changed() {
    if (onChanged) onChanged();
}
