// The quest on the stage: its entrance in the quest's camp, the dungeon's goal tested every frame,
// and the town actors' screens.
#include <string>

#include "actors/EnemyManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "game/RuinCells.h"
#include "game/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

namespace {
// Puts an accepted quest's entrance on the stage, takes it and the portal away again, and finishes
// the quest once its goal is met. QuestState gates both ends: the entrance needs it above 0, the
// goal test exactly 1. The entrance is held in the board's landmarks, which also stops a second
// one being made; ruins are listed in ColumnList too, so removal has to clear both.
void RemoveNow(Ref<GameObject>& obj) {
    if (obj) World::Current().DestroyImmediate(obj.get());
    obj = nullptr;
}
}  // namespace

void StageManager::CreateQuest() {
    const Quest* quest = QuestGiver();
    if (!quest || StageKind::IsQuestType(board->GetLvlType())) return;
    if (quest->QuestState <= 0 || quest->QuestStage != GlobalVars::CurrentStage) return;
    if (board->landmarks.QuestEntry) return;  // already standing (accepted while in its camp)
    const int x = static_cast<int>(quest->QuestPos.x), y = static_cast<int>(quest->QuestPos.y);
    const bool ruins = quest->QuestType == QuestChain::Ruins;
    // With the entrance at 10, 10 this writes 0 for x 10 to 12 and y 9 to 11, except at 10, 10
    // itself.
    if (ruins)
        for (const auto& c : kRuinCells) board->SetMapValue(x + c[0], y + c[1], 0);
    GameObject* entry = Resources::Instantiate(ruins ? "Decors/Ruine" : "Decors/Entry", board->boardHolder,
                                               StageGrid::CellPoint(quest->QuestPos.x, quest->QuestPos.y));
    if (!entry) return;
    board->landmarks.QuestEntry = entry;
    // Each biome's camp has its own ruins and nest.
    const std::string look = std::string(ruins ? "Art/Decors/Quest/Ruine" : "Art/Decors/Quest/Entry") +
                             std::to_string(StageKind::BiomeOf(GlobalVars::CurrentStage));
    if (auto* r = entry->GetComponent<SpriteRenderer>())
        if (auto sprite = Resources::LoadSprite(look)) r->sprite = sprite;
    if (ruins) board->ColumnList.emplace_back(board->landmarks.QuestEntry);
    Log::Write("CreateQuest: entrance at " + std::to_string(x) + ", " + std::to_string(y));
}

void StageManager::DeleteQuest() {
    if (board->landmarks.QuestEntry) {
        // Unlisted while the Ref still points at the entrance: the match is by pointer, and
        // RemoveNow empties it.
        std::erase_if(board->ColumnList,
                      [&](const Ref<GameObject>& o) { return o.get() == board->landmarks.QuestEntry.get(); });
        RemoveNow(board->landmarks.QuestEntry);
    }
    if (board->landmarks.Portal) {
        RemoveNow(board->landmarks.Portal);
        Log::Write("DeleteQuest: delete portal");
    }
}

void StageManager::CheckQuest() {
    Quest* quest = QuestGiver();
    if (!quest || quest->QuestState != 1) return;
    // The ruins' goal counts only on level type 2 * NbStage, the nest's on the next one: if
    // NbStage were 5, types 10 and 11.
    const int ruinsType = 2 * GlobalVars::NbStage;
    if (quest->QuestType == QuestChain::Ruins && board->GetLvlType() != ruinsType) return;
    if (quest->QuestType == QuestChain::Nest && board->GetLvlType() != ruinsType + 1) return;
    if (quest->QuestType == 0) return;
    const bool bossGoal = QuestChain::At(quest->QuestNum).bossGoal;
    // One living enemy keeps the quest open; with a boss goal only a living boss does, and the
    // others may survive. An empty list finishes the quest at once.
    for (const auto& e : actors->EnemyList) {
        if (!e || e->IsDead()) continue;
        if (!bossGoal || e->IsBoss()) return;
    }
    quest->FinishQuest();
    Log::Write("Quest Finished");
}

void StageManager::TownAction(SpriteKind actor) {
    if (actor == SpriteKind::Soldat) {
        if (Panel* screen = PanelManager::Find(PanelRole::Quest)) screen->Open();
        return;
    }
    // Other kinds of actor open nothing, nor does a scene without a shop.
    Shop* shop = ShopScreen();
    if (shop && (actor == SpriteKind::Blacksmith || actor == SpriteKind::Healer)) shop->Open(actor);
}
