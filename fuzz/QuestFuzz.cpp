// Feeds arbitrary bytes to the game as the quest file ("0Quest.dat") and loads it with the game's
// Quest::Load (which also sets up the quest it holds) beside the hero and his inventory. A file it
// refuses must be set aside whole; what the game then saves must read as a record and load again
// without a complaint, to the same file.
#include "FuzzActors.h"
#include "FuzzFolder.h"
#include "core/SaveFiles.h"
#include "world/QuestDatas.h"

namespace {
constexpr std::string_view kTarget = "quest";

fuzz::Folder& Dir() {
    static fuzz::Folder folder(kTarget);
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder& dir = Dir();
    const std::string input = fuzz::Bytes(data, size);
    const std::string file = SaveFiles::Quest(0);
    dir.Clear();
    dir.Put(file, input);

    std::string written;
    {
        fuzz::Actors scene;
        scene.quest->Load();
        fuzz::CheckSetAside(kTarget, dir, file, input, fuzz::Refused(dir.TakeLog(), file));
        scene.quest->Save();
        written = dir.Get(file);
        scene.Frame();
    }
    std::string error;
    if (!QuestDatas::Read(fuzz::View(written), &error))
        fuzz::Fault(kTarget, "the game wrote a file it cannot read: " + error);

    dir.Clear();
    dir.Put(file, written);
    fuzz::Actors again;
    again.quest->Load();
    const std::string log = dir.TakeLog();
    if (fuzz::Complains(log)) fuzz::Fault(kTarget, "its own save does not load cleanly:\n" + log);
    again.quest->Save();
    if (dir.Get(file) != written) fuzz::Fault(kTarget, "its own save loads as another quest");
    again.Frame();
    return 0;
}
