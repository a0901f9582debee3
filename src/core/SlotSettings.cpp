#include "core/SlotSettings.h"

#include <algorithm>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "core/StatsFile.h"
#include "platform/Log.h"
#include "platform/Settings.h"

void SlotSettings::SaveBeforeStage(const SlotTutos& tutos) {
    WriteOptions();
    StatsFile::Save();
    WriteSlotKeys(tutos);
}

void SlotSettings::WriteOptions() {
    Settings::SetInt(SaveKeys::Effects, GlobalVars::Effects ? 1 : 0);
    Settings::SetInt(SaveKeys::Music, GlobalVars::Music ? 1 : 0);
}

void SlotSettings::WriteSlotKeys(const SlotTutos& tutos) {
    const int s = GlobalVars::Slot;
    Settings::SetString(SaveKeys::Classe(s), std::string(HeroClassName(GlobalVars::Classe)));
    Settings::SetInt(SaveKeys::MaxStage(s), GlobalVars::MaxStage);
    Settings::SetInt(SaveKeys::Killed(s), GlobalVars::Killed);
    Settings::SetInt(SaveKeys::Boss(s), GlobalVars::Boss);
    Settings::SetInt(SaveKeys::Dead(s), GlobalVars::Dead);
    Settings::SetInt(SaveKeys::Objects(s), GlobalVars::Objects);
    Settings::SetInt(SaveKeys::Chests(s), GlobalVars::Chests);
    Settings::SetInt(SaveKeys::Experience(s), GlobalVars::Experience);
    Settings::SetInt(SaveKeys::TutoShop(s), tutos.TutoShop ? 1 : 0);
    Settings::SetInt(SaveKeys::TutoPickUp(s), tutos.TutoPickUp ? 1 : 0);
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
    return ParseHeroClass(Settings::GetString(SaveKeys::Classe(GlobalVars::Slot), ""))
        .value_or(HeroClass::Necro);
}
