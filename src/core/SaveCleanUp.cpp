#include "core/SaveCleanUp.h"

#include <optional>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/SlotSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
// What cannot simply be deleted (a folder with files in it) is moved aside, so the new game's first
// save finds the name free.
void Clear(const std::string& name) {
    if (!Files::Present(name) || Files::Delete(name)) return;
    Files::SetAside(name);
}
}  // namespace

void SaveCleanUp::NewGame(int slot) {
    // Every stage file of the slot, whatever its number: a stage left from the previous game would
    // otherwise come back, enemies dead and chests open, when the new hero reaches it.
    for (const std::string& name : Files::List())
        if (SaveFiles::StageOf(slot, name)) Files::Delete(name);
    for (int n = 0; n < SaveKeys::OldStageVersionCount; ++n)
        Settings::DeleteKey(SaveKeys::OldStageVersion(slot, n));

    Clear(SaveFiles::Inventory(slot));
    Clear(SaveFiles::Player(slot));
    // Else a start before the new game's first save would rebuild the old hero's keys from it.
    Clear(SaveFiles::Slot(slot));
    for (const std::string& key : SaveKeys::SlotKeys(slot)) Settings::DeleteKey(key);

    GlobalVars::ResetSlotCounters();
    Log::Write("New game: slot " + std::to_string(slot) + " cleared");
}

void SaveCleanUp::EraseAll() {
    Settings::DeleteAll();
    Settings::SetString(SaveKeys::Version, GlobalVars::Version);
    // The heroes stay in their files, and so does their class: a slot continued after the erase is
    // the same hero on the first camp with his counters at zero, never another class wearing his gear.
    // The slot records lose the progress too, or a store lost later would bring it back.
    Files::BeginBatch();
    for (int s = 0; s < SaveFiles::SlotCount; ++s) {
        if (!Files::Present(SaveFiles::Slot(s))) continue;
        std::optional<SlotDatas> record = SlotSettings::ReadRecord(s);
        if (!record) continue;
        SlotDatas kept;
        kept.Version = record->Version;
        kept.Classe = record->Classe;
        SlotSettings::WriteRecord(s, kept);
        SlotSettings::WriteSlotKeys(s, kept);
    }
    const bool flushed = Settings::Flush();
    if (!Files::CommitBatch() || !flushed)
        Log::Write("Erase: the settings store was not written; the previous one is kept");
}
