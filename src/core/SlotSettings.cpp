#include "core/SlotSettings.h"

#include <algorithm>
#include <string>

#include "core/GlobalVars.h"
#include "core/RecordFile.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/StatsFile.h"
#include "platform/Log.h"
#include "platform/Settings.h"

void SlotSettings::SaveBeforeStage(const SlotTutos& tutos) {
    WriteOptions();
    StatsFile::Save();
    WriteSlotKeys(tutos);
    WriteRecord(GlobalVars::Slot, Collect(tutos));
}

SlotDatas SlotSettings::Collect(const SlotTutos& tutos) {
    SlotDatas d;
    d.Version = std::string(GlobalVars::Version);
    d.Classe = std::string(HeroClassName(GlobalVars::Classe));
    d.MaxStage = GlobalVars::MaxStage;
    d.Killed = GlobalVars::Killed;
    d.Boss = GlobalVars::Boss;
    d.Dead = GlobalVars::Dead;
    d.Objects = GlobalVars::Objects;
    d.Chests = GlobalVars::Chests;
    d.Experience = GlobalVars::Experience;
    d.TutoShop = tutos.TutoShop;
    d.TutoPickUp = tutos.TutoPickUp;
    return d;
}

bool SlotSettings::WriteRecord(int slot, const SlotDatas& record) {
    const std::string name = SaveFiles::Slot(slot);
    if (Files::WriteAtomic(name, record.Write())) return true;
    Log::Write("Save Slot eror: " + name + " was not written; the previous file is kept");
    return false;
}

std::optional<SlotDatas> SlotSettings::ReadRecord(int slot) {
    return RecordFile::Load<SlotDatas>(SaveFiles::Slot(slot), "Load Slot");
}

void SlotSettings::WriteSlotKeys(int s, const SlotDatas& d) {
    Settings::SetString(SaveKeys::Classe(s), d.Classe.value_or(""));
    Settings::SetInt(SaveKeys::MaxStage(s), d.MaxStage);
    Settings::SetInt(SaveKeys::Killed(s), d.Killed);
    Settings::SetInt(SaveKeys::Boss(s), d.Boss);
    Settings::SetInt(SaveKeys::Dead(s), d.Dead);
    Settings::SetInt(SaveKeys::Objects(s), d.Objects);
    Settings::SetInt(SaveKeys::Chests(s), d.Chests);
    Settings::SetInt(SaveKeys::Experience(s), d.Experience);
    Settings::SetInt(SaveKeys::TutoShop(s), d.TutoShop ? 1 : 0);
    Settings::SetInt(SaveKeys::TutoPickUp(s), d.TutoPickUp ? 1 : 0);
}

bool SlotSettings::RestoreFromRecord(int slot) {
    if (Settings::HasKey(SaveKeys::Classe(slot)) || !Files::Present(SaveFiles::Slot(slot))) return false;
    std::optional<SlotDatas> record = ReadRecord(slot);
    if (!record) return false;
    if (!ParseHeroClass(record->Classe.value_or(""))) {
        Log::Write("Load Slot eror:\n" + SaveFiles::Slot(slot) + ": the class \"" +
                   record->Classe.value_or("") + "\" is no class; the store is not rebuilt from it");
        return false;
    }
    WriteSlotKeys(slot, *record);
    Log::Write("Start: the settings store had lost slot " + std::to_string(slot) + "; rebuilt from " +
               SaveFiles::Slot(slot) + " (" + *record->Classe + ", highest stage " +
               std::to_string(record->MaxStage) + ")");
    return true;
}

bool SlotSettings::RecordFromStore(int s) {
    if (!Files::Exists(SaveFiles::Player(s)) || Files::Present(SaveFiles::Slot(s))) return false;
    const std::string classe = Settings::GetString(SaveKeys::Classe(s), "");
    if (!ParseHeroClass(classe)) return false;
    SlotDatas d;
    d.Version = std::string(GlobalVars::Version);
    d.Classe = classe;
    d.MaxStage = Settings::GetInt(SaveKeys::MaxStage(s), 0);
    d.Killed = Settings::GetInt(SaveKeys::Killed(s), 0);
    d.Boss = Settings::GetInt(SaveKeys::Boss(s), 0);
    d.Dead = Settings::GetInt(SaveKeys::Dead(s), 0);
    d.Objects = Settings::GetInt(SaveKeys::Objects(s), 0);
    d.Chests = Settings::GetInt(SaveKeys::Chests(s), 0);
    d.Experience = Settings::GetInt(SaveKeys::Experience(s), 0);
    d.TutoShop = Settings::GetInt(SaveKeys::TutoShop(s), 0) == 1;
    d.TutoPickUp = Settings::GetInt(SaveKeys::TutoPickUp(s), 0) == 1;
    if (!WriteRecord(s, d)) return false;
    Log::Write("Start: slot " + std::to_string(s) + " recorded in " + SaveFiles::Slot(s));
    return true;
}

void SlotSettings::WriteOptions() {
    Settings::SetInt(SaveKeys::Effects, GlobalVars::Effects ? 1 : 0);
    Settings::SetInt(SaveKeys::Music, GlobalVars::Music ? 1 : 0);
}

void SlotSettings::WriteSlotKeys(const SlotTutos& tutos) {
    WriteSlotKeys(GlobalVars::Slot, Collect(tutos));
}

void SlotSettings::WriteClasse() {
    Settings::SetString(SaveKeys::Classe(GlobalVars::Slot), std::string(HeroClassName(GlobalVars::Classe)));
}

bool SlotSettings::Flush() {
    if (Settings::Flush()) return true;
    Log::Write("Save settings eror: the settings store was not written; the previous one is kept");
    return false;
}

int SlotSettings::ReadMaxStage() {
    const int stored = Settings::GetInt(SaveKeys::MaxStage(GlobalVars::Slot), 0);
    const int stage = std::clamp(stored, 0, GlobalVars::StageLimit);
    if (stage != stored)
        Log::Write("Settings: stage " + std::to_string(stored) +
                   " of the slot is out of range; resuming on " + std::to_string(stage));
    return stage;
}

SlotTutos SlotSettings::ReadSlotKeys() {
    const int s = GlobalVars::Slot;
    GlobalVars::Killed = Settings::GetInt(SaveKeys::Killed(s), 0);
    GlobalVars::Boss = Settings::GetInt(SaveKeys::Boss(s), 0);
    GlobalVars::Dead = Settings::GetInt(SaveKeys::Dead(s), 0);
    GlobalVars::Objects = Settings::GetInt(SaveKeys::Objects(s), 0);
    GlobalVars::Chests = Settings::GetInt(SaveKeys::Chests(s), 0);
    GlobalVars::Experience = Settings::GetInt(SaveKeys::Experience(s), 0);
    SlotTutos tutos;
    tutos.TutoShop = Settings::GetInt(SaveKeys::TutoShop(s), 0) == 1;
    tutos.TutoPickUp = Settings::GetInt(SaveKeys::TutoPickUp(s), 0) == 1;
    return tutos;
}

HeroClass SlotSettings::ReadClasse() {
    const int s = GlobalVars::Slot;
    if (auto stored = ParseHeroClass(Settings::GetString(SaveKeys::Classe(s), ""))) return *stored;
    if (Files::Present(SaveFiles::Slot(s)))
        if (std::optional<SlotDatas> record = ReadRecord(s))
            if (auto recorded = ParseHeroClass(record->Classe.value_or(""))) return *recorded;
    return HeroClass::Necro;
}
