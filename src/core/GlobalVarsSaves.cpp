// The save-storage operations of GlobalVars, kept with the storage code they hand over to.
#include "core/BonusList.h"
#include "core/GlobalVars.h"
#include "core/StatsFile.h"

void GlobalVars::LoadGlobalData() {
    StatsFile::Load();
}

bool GlobalVars::SaveGlobalData() {
    return StatsFile::Save();
}

void GlobalVars::CreateBonusList(int nbBonus, const std::vector<int>& ranges, std::vector<bool>& bonus) {
    BonusList::Create(nbBonus, ranges, bonus);
}
