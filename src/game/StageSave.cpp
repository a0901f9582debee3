// The save sequence: options and slot counters to the settings store, the statistics, the current
// stage's file, then the hero's, inventory and quest files, and the store flushed last.
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SlotSettings.h"
#include "game/RuinCells.h"
#include "game/StageManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "world/StageDatas.h"

std::string StageManager::StageFileName(int slot, int stage) {
    return SaveFiles::Stage(slot, stage);
}

int StageManager::GetSavedInt(std::string_view KeyName) {
    return Settings::GetInt(KeyName, 0);
}

StageDatas StageManager::BuildStageDatas() const {
    StageDatas d;
    board->SaveBoard(d);
    actors->SaveEnemies(d);
    board->SaveChests(d);
    // The ruins re-block their cells whenever they are placed again; a file that kept them blocked
    // would wall the cells in for good once the quest is over.
    if (QuestTypeValue() == 1 && board->QuestEntry) {
        Vec2 q = QuestPosition();
        int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
        for (const auto& c : kRuinCells)
            if (d.Map.Contains(x + c[0], y + c[1])) d.Map(x + c[0], y + c[1]) = 1;
    }
    d.GUITutos = GuiTutos();
    d.INVTutos = InventoryTutos();
    return d;
}

void StageManager::Save() {
    Log::Write("Save Stage: " + std::to_string(GlobalVars::CurrentStage) +
               " - type: " + std::to_string(board->Type));
    // The options, "Stats.dat" and the slot's keys, in that order.
    SlotSettings::SaveBeforeStage({ShopTutoDone(), actors->TutoOK});

    // Before the first build there is no stage to write (a quit during the scene's first frame).
    if (board->boardHolder && board->SizeI > 0 && board->SizeJ > 0) {
        const std::string file = StageFileName(GlobalVars::Slot, GlobalVars::CurrentStage);
        if (!Files::WriteAtomic(file, BuildStageDatas().Write()))
            Log::Write("Save Stage: cannot write " + file);
    }
    InventorySave();
    HeroSave();
    QuestSave();
    SlotSettings::Flush();
}
