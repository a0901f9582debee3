// Reading a visited stage back from its file. Anything wrong with the file abandons the load and the
// stage is built anew, so a damaged save costs a stage layout, never the game.
#include <exception>
#include <string>

#include "core/GlobalVars.h"
#include "core/SlotSettings.h"
#include "game/StageManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "world/StageDatas.h"
#include "world/StageKind.h"

void StageManager::Load() {
    const int slot = GlobalVars::Slot;
    const int stage = GlobalVars::CurrentStage;
    // The slot's six counters into GlobalVars, and the two tutorial flags.
    const SlotTutos tutos = SlotSettings::ReadSlotKeys();
    SetShopTutoDone(tutos.TutoShop);
    actors->TutoOK = tutos.TutoPickUp;

    ResetLists();
    board->Boss = StageKind::IsBossStage(stage);
    Log::Write("Load Stage: " + std::to_string(stage));

    const std::string file = StageFileName(slot, stage);
    if (!Files::Exists(file)) {
        InitStage();
    } else if (!LoadFromFile(file)) {
        // What the abandoned load created goes before the stage is built anew.
        DeleteStage();
        ResetLists();
        InitStage();
    }
    Log::Write("Stage: " + std::to_string(stage) + " Loaded");
}

bool StageManager::LoadFromFile(const std::string& file) {
    std::string error;
    try {
        auto bytes = Files::Read(file);
        if (!bytes) {
            error = "cannot read the file";
        } else if (auto data = StageDatas::Read(*bytes, &error)) {
            error = Board::CheckRecord(*data);
            if (error.empty()) {
                const StageDatas& d = *data;
                board->LoadBoard(d);
                if (GlobalVars::CurrentStage % 5 == 0 && GlobalVars::CurrentStage < GlobalVars::MaxStage)
                    actors->InitEnnemies();  // a camp behind the hero fills up with fresh enemies
                else
                    actors->LoadEnemies(d);
                board->LoadChests(d);
                SetGuiTutos(d.GUITutos);
                SetInventoryTutos(d.INVTutos);
                InitDecors();
                if (d.MMAlpha) {
                    board->MMAlpha = *d.MMAlpha;
                    board->RedrawMiniMap();
                }
                board->ShowMiniMap();
                return true;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Write("Load Stage: " + file + " unreadable, building the stage anew: " + error);
    return false;
}
