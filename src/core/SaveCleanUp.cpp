#include "core/SaveCleanUp.h"

#include <string>

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

void SaveCleanUp::NewGame(int slot) {
    // Every stage file of the slot, whatever its number: a stage left from the previous game would
    // otherwise come back, enemies dead and chests open, when the new hero reaches it.
    for (const std::string& name : Files::List())
        if (SaveFiles::StageOf(slot, name)) Files::Delete(name);
    for (int n = 0; n < SaveKeys::OldStageVersionCount; ++n)
        Settings::DeleteKey(SaveKeys::OldStageVersion(slot, n));

    Files::Delete(SaveFiles::Inventory(slot));
    Files::Delete(SaveFiles::Player(slot));
    for (const std::string& key : SaveKeys::SlotKeys(slot)) Settings::DeleteKey(key);

    GlobalVars::ResetSlotCounters();
    Log::Write("New game: slot " + std::to_string(slot) + " cleared");
}

void SaveCleanUp::EraseAll() {
    Settings::DeleteAll();
    Settings::SetString(SaveKeys::Version, GlobalVars::Version);
    if (!Settings::Flush()) Log::Write("Erase: the settings store was not written; the previous one is kept");
}
