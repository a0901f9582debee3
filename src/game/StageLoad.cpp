// Reading a visited stage back from its file. Anything wrong with the file abandons the load and the
// stage is built anew, so a damaged save costs a stage layout, never the game.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalVars.h"
#include "core/RecordFile.h"
#include "game/StageManager.h"
#include "platform/Log.h"
#include "world/StageDatas.h"
#include "world/StageKind.h"

void StageManager::Load() {
    const int slot = GlobalVars::Slot;
    const int stage = GlobalVars::CurrentStage;
    // The slot's counters and tutorial flags are not read back here: they only grow during a game,
    // and a stage loaded without a save before it (the restart after dying on a boss stage) would
    // take back the deaths, kills and tutorials since the last save. They come from the store once,
    // when the game is continued.
    ResetLists();
    board->SetBoss(StageKind::IsBossStage(stage));
    Log::Write("Load Stage: " + std::to_string(stage));

    const std::string file = StageFileName(slot, stage);
    switch (LoadFromFile(file)) {
        case StageFile::Loaded:
            break;
        case StageFile::Missing:
            InitStage();
            break;
        case StageFile::Damaged:
            // What the abandoned load created goes before the stage is built anew.
            Log::Write("Load Stage: " + file + " unreadable, building the stage anew");
            DeleteStage();
            ResetLists();
            InitStage();
            break;
    }
    Log::Write("Stage: " + std::to_string(stage) + " Loaded");
}

StageManager::StageFile StageManager::LoadFromFile(const std::string& file) {
    bool damaged = false;
    std::optional<StageDatas> data = RecordFile::Load<StageDatas>(file, "Load Stage", &damaged);
    if (!data) return damaged ? StageFile::Damaged : StageFile::Missing;
    std::string error = Board::CheckRecord(*data);
    if (error.empty()) {
        try {
            const StageDatas& d = *data;
            board->LoadBoard(d);
            if (GlobalVars::CurrentStage % 5 == 0 && GlobalVars::CurrentStage < GlobalVars::MaxStage)
                actors->InitEnnemies();  // a camp behind the hero fills up with fresh enemies
            else
                actors->LoadEnemies(d);
            board->LoadChests(d);
            // Null tutorial flags: the tutorials as a new game has them, none done yet.
            SetGuiTutos(d.GUITutos.value_or(std::vector<bool>{}));
            SetInventoryTutos(d.INVTutos.value_or(std::vector<bool>{}));
            InitDecors();
            if (d.MMAlpha) {
                board->SetMMAlpha(*d.MMAlpha);
                board->RedrawMiniMap();
            }
            board->ShowMiniMap();
            return StageFile::Loaded;
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    RecordFile::Damaged(file, "Load Stage", error);
    return StageFile::Damaged;
}
