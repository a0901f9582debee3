#include "world/StartSequence.h"

#include "core/GlobalVars.h"
#include "core/SaveCleanUp.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/SlotSettings.h"
#include "core/Texts.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "world/OldSaves.h"

namespace {
void ReadFlag(std::string_view key, bool& out) {
    if (Settings::HasKey(key)) out = Settings::GetInt(key, 0) == 1;
}
}  // namespace

std::string StartSequence::FirstLanguage() {
    return Texts::LanguageForSystem(App::SystemLanguage());
}

void StartSequence::Run() {
    // Saves of the older version carry no "Version": their stages are renumbered before anything
    // reads them. The conversion stores "Version" and flushes itself, so it runs once.
    // A store without it may also be one that was lost: converting this version's saves would
    // shift every stage by five, so the files decide.
    bool changed = false;
    if (!Settings::HasKey(SaveKeys::Version)) {
        std::string why;
        if (OldSaves::SavesOfThisVersion(&why)) {
            Log::Write("Start: saves of this version without \"Version\" (" + why + "); nothing to convert");
            Settings::SetString(SaveKeys::Version, GlobalVars::Version);
            Settings::DeleteKey(OldSaves::ProgressKey);
            changed = true;
        } else if (OldSaves::ConvertOldVersion()) {
            Log::Write("Start: saves of the older version converted");
        }
    }
    // A slot whose keys the store lost gets them back from its record; one saved before records
    // existed gets its record now, while the store still knows it.
    for (int s = 0; s < SaveFiles::SlotCount; ++s) {
        changed = SlotSettings::RestoreFromRecord(s) || changed;
        SlotSettings::RecordFromStore(s);
    }
    if (changed && !Settings::Flush()) Log::Write("Start: the settings store was not written");

    ReadFlag(SaveKeys::Privacy, GlobalVars::Privacy);
    // The older single switch covers both, and the two newer keys then override it.
    if (Settings::HasKey(SaveKeys::Sound)) {
        GlobalVars::Music = GlobalVars::Effects = Settings::GetInt(SaveKeys::Sound, 0) == 1;
    }
    ReadFlag(SaveKeys::Effects, GlobalVars::Effects);
    ReadFlag(SaveKeys::Music, GlobalVars::Music);

    if (Settings::HasKey(SaveKeys::Language)) {
        GlobalVars::Language = Settings::GetString(SaveKeys::Language, "en");
    } else {
        GlobalVars::Language = FirstLanguage();
        Settings::SetString(SaveKeys::Language, GlobalVars::Language);
        if (!Settings::Flush()) Log::Write("Start: the settings store was not written");
    }

    // Not always flushed here: the conversion above flushed its own "Version", and a store that
    // already had one keeps it.
    Settings::SetString(SaveKeys::Version, GlobalVars::Version);
    App::SetRunInBackground(true);
    // Without this every save would write the fresh process's zeros over the player's totals.
    GlobalVars::LoadGlobalData();
}

bool StartSequence::SlotInUse(int slot) {
    return SaveFiles::InUse(slot);
}

bool StartSequence::AnySlotInUse() {
    for (int s = 0; s < SaveFiles::SlotCount; ++s)
        if (SaveFiles::InUse(s)) return true;
    return false;
}

void StartSequence::PrepareContinue(int slot) {
    GlobalVars::Slot = slot;
    GlobalVars::ResetSlotCounters();
    GlobalVars::ClearPause();
    GlobalVars::Load = true;
}

void StartSequence::PrepareNewGame(int slot) {
    GlobalVars::Slot = slot;
    GlobalVars::Load = false;
    SaveCleanUp::NewGame(slot);
    GlobalVars::ClearPause();
}
