// The save sequence: options and slot counters to the settings store, the statistics, the current
// stage's file, then the hero's, inventory and quest files, and the store flushed last.
#include <cerrno>
#include <cstring>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SlotSettings.h"
#include "core/Texts.h"
#include "game/RuinCells.h"
#include "game/StageManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "ui/Notice.h"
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
    if (QuestTypeValue() == 1 && board->landmarks.QuestEntry) {
        Vec2 q = QuestPosition();
        int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
        for (const auto& c : kRuinCells)
            if (d.Map->Contains(x + c[0], y + c[1])) (*d.Map)(x + c[0], y + c[1]) = 1;
    }
    d.GUITutos = GuiTutos();
    d.INVTutos = InventoryTutos();
    return d;
}

namespace {
// What the player reads when a save did not reach the disk.
std::string SaveFailedText(int error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    switch (Texts::LanguageOf(GlobalVars::Language)) {
        case TextLanguage::French:
            return full ? "Sauvegarde impossible : la mémoire est pleine.\nLa dernière sauvegarde est "
                          "conservée."
                        : "Sauvegarde impossible.\nLa dernière sauvegarde est conservée.";
        case TextLanguage::Russian:
            return full ? "Не удалось сохранить: память заполнена.\nПредыдущее сохранение цело."
                        : "Не удалось сохранить.\nПредыдущее сохранение цело.";
        case TextLanguage::English:
            break;
    }
    return full ? "The game could not be saved: the storage is full.\nThe last save is kept."
                : "The game could not be saved.\nThe last save is kept.";
}
}  // namespace

void StageManager::Save() {
    // Every file of the save goes through Files::WriteAtomic, which keeps the old file whole when it
    // fails; counting its failures tells whether this save reached the disk.
    // The files of one save replace the previous ones together or not at all: a disk that fills up
    // halfway never leaves a stage file newer than the hero or the inventory that go with it.
    const int failedBefore = Files::FailedWrites();
    Files::BeginBatch();
    SaveSequence();
    if (Files::CommitBatch() && Files::FailedWrites() == failedBefore) return;
    const int error = Files::LastWriteError();
    Log::Write(std::string("Save eror: the game was not saved (") + std::strerror(error) +
               "); the previous save is kept and the game goes on");
    Notice::Show(SaveFailedText(error));
}

void StageManager::SaveSequence() {
    Log::Write("Save Stage: " + std::to_string(GlobalVars::CurrentStage) +
               " - type: " + std::to_string(board->GetLvlType()));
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
