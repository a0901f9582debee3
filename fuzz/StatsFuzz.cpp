// Feeds arbitrary bytes to the game as "Stats.dat" and loads it as the start sequence does
// (StatsFile::Load into the GlobalVars statistics). A file it refuses must be set aside whole; what
// the game then saves must read as a record and load again without a complaint, to the same file.
#include "FuzzFolder.h"
#include "core/GlobalDatas.h"
#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/StatsFile.h"

namespace {
constexpr std::string_view kTarget = "stats";

fuzz::Folder& Dir() {
    static fuzz::Folder folder(kTarget);
    return folder;
}

// The statistics as the game holds them, loaded from the folder's file.
std::string LoadAndSave(fuzz::Folder& dir) {
    GlobalVars::Reset();
    StatsFile::Load();
    if (!StatsFile::Save()) fuzz::Fault(kTarget, "the statistics could not be saved");
    return dir.Get(SaveFiles::Stats);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder& dir = Dir();
    const std::string input = fuzz::Bytes(data, size);
    dir.Clear();
    dir.Put(SaveFiles::Stats, input);

    GlobalVars::Reset();
    StatsFile::Load();
    const std::string log = dir.TakeLog();
    fuzz::CheckSetAside(kTarget, dir, SaveFiles::Stats, input, fuzz::Refused(log, SaveFiles::Stats));
    if (!StatsFile::Save()) fuzz::Fault(kTarget, "the statistics could not be saved");
    const std::string written = dir.Get(SaveFiles::Stats);
    std::string error;
    if (!GlobalDatas::Read(fuzz::View(written), &error))
        fuzz::Fault(kTarget, "the game wrote a file it cannot read: " + error);

    dir.Remove(std::string(SaveFiles::Stats) + ".corrupt");
    const std::string again = LoadAndSave(dir);
    const std::string second = dir.TakeLog();
    if (fuzz::Complains(second)) fuzz::Fault(kTarget, "its own save does not load cleanly:\n" + second);
    if (again != written) fuzz::Fault(kTarget, "its own save loads as other statistics");
    return 0;
}
