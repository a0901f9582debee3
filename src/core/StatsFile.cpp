#include "core/StatsFile.h"

#include <string>

#include "core/GlobalVars.h"
#include "core/RecordFile.h"
#include "core/SaveFiles.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

template <class Datas, class Visit>
void Pair(Datas& data, Visit&& visit) {
    visit(data.Achiev1, GlobalVars::Achiev1);
    visit(data.Achiev2, GlobalVars::Achiev2);
    visit(data.Achiev3, GlobalVars::Achiev3);
    visit(data.Achiev4, GlobalVars::Achiev4);
    visit(data.Achiev5, GlobalVars::Achiev5);
    visit(data.Achiev6, GlobalVars::Achiev6);
    visit(data.Achiev7, GlobalVars::Achiev7);
    visit(data.Achiev8, GlobalVars::Achiev8);
    visit(data.TotalKilled, GlobalVars::TotalKilled);
    visit(data.TotalBoss, GlobalVars::TotalBoss);
    visit(data.TotalDead, GlobalVars::TotalDead);
    visit(data.TotalObjects, GlobalVars::TotalObjects);
    visit(data.TotalChests, GlobalVars::TotalChests);
    visit(data.TotalGold, GlobalVars::TotalGold);
    visit(data.ExpMax, GlobalVars::ExpMax);
    visit(data.SpriteLvlMax, GlobalVars::SpriteLvlMax);
}

}  // namespace

GlobalDatas StatsFile::Collect() {
    GlobalDatas data;
    Pair(data, [](auto& member, const auto& field) { member = field; });
    return data;
}

void StatsFile::Apply(const GlobalDatas& data) {
    Pair(data, [](const auto& member, auto& field) { field = member; });
}

void StatsFile::Load() {
    std::optional<GlobalDatas> data = RecordFile::Load<GlobalDatas>(SaveFiles::Stats, "Load Stats");
    if (!data) return;
    // All or nothing: a half-read file never mixes with the statistics in memory.
    Apply(*data);
}

bool StatsFile::Save() {
    if (Files::WriteAtomic(SaveFiles::Stats, Collect().Write())) return true;
    Log::Write("Save Stats eror: Stats.dat was not written; the previous file is kept");
    return false;
}
