// Feeds arbitrary bytes to the game as the inventory file ("0Inventory.dat") and loads it with the
// game's Inventory::Load beside the hero, then plays a frame of the hero's logic with what he wears.
// A file it refuses must be set aside whole (the hero keeps a starting weapon); what the game then
// saves must read as a record and load again without a complaint, to the same file.
#include "FuzzActors.h"
#include "FuzzFolder.h"
#include "core/SaveFiles.h"
#include "items/InvDatas.h"

namespace {
constexpr std::string_view kTarget = "inventory";

fuzz::Folder& Dir() {
    static fuzz::Folder folder(kTarget);
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder& dir = Dir();
    const std::string input = fuzz::Bytes(data, size);
    const std::string file = SaveFiles::Inventory(0);
    dir.Clear();
    dir.Put(file, input);

    std::string written;
    {
        fuzz::Actors scene;
        scene.inventory->Load();
        const bool refused = fuzz::Refused(dir.TakeLog(), file);
        fuzz::CheckSetAside(kTarget, dir, file, input, refused);
        if (refused && !scene.inventory->Right) fuzz::Fault(kTarget, "refused, and the hero has no weapon");
        scene.inventory->Save();
        written = dir.Get(file);
        scene.Frame();
    }
    std::string error;
    if (!InvDatas::Read(fuzz::View(written), &error))
        fuzz::Fault(kTarget, "the game wrote a file it cannot read: " + error);

    dir.Clear();
    dir.Put(file, written);
    fuzz::Actors again;
    again.inventory->Load();
    const std::string log = dir.TakeLog();
    if (fuzz::Complains(log)) fuzz::Fault(kTarget, "its own save does not load cleanly:\n" + log);
    again.inventory->Save();
    if (dir.Get(file) != written) fuzz::Fault(kTarget, "its own save loads as another inventory");
    again.Frame();
    return 0;
}
