#include "core/SlotSettings.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "core/GlobalVars.h"
#include "core/Options.h"
#include "core/RecordFile.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/StatsFile.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

// The store's keys of slot s beside the members of its record that repeat them (the class, a string,
// is the one key apart).
template <class Datas, class Visit>
void PairKeys(int s, Datas& d, Visit&& visit) {
    visit(SaveKeys::MaxStage(s), d.MaxStage);
    visit(SaveKeys::Killed(s), d.Killed);
    visit(SaveKeys::Boss(s), d.Boss);
    visit(SaveKeys::Dead(s), d.Dead);
    visit(SaveKeys::Objects(s), d.Objects);
    visit(SaveKeys::Chests(s), d.Chests);
    visit(SaveKeys::Experience(s), d.Experience);
    visit(SaveKeys::TutoShop(s), d.TutoShop);
    visit(SaveKeys::TutoPickUp(s), d.TutoPickUp);
}

// The six counters of the record beside the GlobalVars fields they copy.
template <class Datas, class Visit>
void PairCounters(Datas& d, Visit&& visit) {
    visit(d.Killed, GlobalVars::Killed);
    visit(d.Boss, GlobalVars::Boss);
    visit(d.Dead, GlobalVars::Dead);
    visit(d.Objects, GlobalVars::Objects);
    visit(d.Chests, GlobalVars::Chests);
    visit(d.Experience, GlobalVars::Experience);
}

// What the store holds of slot s, as its record would; a missing key is 0 and a flag is set only by 1.
SlotDatas FromStore(int s) {
    SlotDatas d;
    d.Version = std::string(GlobalVars::Version);
    d.Classe = Settings::GetString(SaveKeys::Classe(s), "");
    PairKeys(s, d, [](const std::string& key, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
            member = Settings::GetInt(key, 0) == 1;
        else
            member = Settings::GetInt(key, 0);
    });
    return d;
}

}  // namespace

void SlotSettings::SaveBeforeStage(const SlotTutos& tutos) {
    Options::WriteSound();
    StatsFile::Save();
    WriteSlotKeys(tutos);
    WriteRecord(GlobalVars::Slot, Collect(tutos));
}

SlotDatas SlotSettings::Collect(const SlotTutos& tutos) {
    SlotDatas d;
    d.Version = std::string(GlobalVars::Version);
    d.Classe = std::string(HeroClassName(GlobalVars::Classe));
    d.MaxStage = GlobalVars::MaxStage;
    PairCounters(d, [](auto& member, const auto& field) { member = field; });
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
    PairKeys(s, d, [](const std::string& key, const auto& member) {
        Settings::SetInt(key, static_cast<int>(member));
    });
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
    const SlotDatas d = FromStore(s);
    if (!ParseHeroClass(*d.Classe) || !WriteRecord(s, d)) return false;
    Log::Write("Start: slot " + std::to_string(s) + " recorded in " + SaveFiles::Slot(s));
    return true;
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
    const SlotDatas d = FromStore(GlobalVars::Slot);
    PairCounters(d, [](const auto& member, auto& field) { field = member; });
    return {d.TutoShop, d.TutoPickUp};
}

HeroClass SlotSettings::ReadClasse() {
    const int s = GlobalVars::Slot;
    if (auto stored = ParseHeroClass(Settings::GetString(SaveKeys::Classe(s), ""))) return *stored;
    if (Files::Present(SaveFiles::Slot(s)))
        if (std::optional<SlotDatas> record = ReadRecord(s))
            if (auto recorded = ParseHeroClass(record->Classe.value_or(""))) return *recorded;
    return HeroClass::Necro;
}
