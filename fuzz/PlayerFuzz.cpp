// Feeds arbitrary bytes to the game as the hero's file ("0Player.dat") and loads it with the game's
// PlayerManager::Load, then plays a frame of the hero's logic on what was loaded. A file it refuses
// must be set aside whole; what the game then saves must read as a record and load again without a
// complaint, to the same file.
#include "FuzzActors.h"
#include "FuzzFolder.h"
#include "actors/PlayerDatas.h"
#include "core/SaveFiles.h"

namespace {
constexpr std::string_view kTarget = "player";

fuzz::Folder& Dir() {
    static fuzz::Folder folder(kTarget);
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder& dir = Dir();
    const std::string input = fuzz::Bytes(data, size);
    const std::string file = SaveFiles::Player(0);
    dir.Clear();
    dir.Put(file, input);

    std::string written;
    {
        fuzz::Actors scene;
        scene.hero->Load();
        fuzz::CheckSetAside(kTarget, dir, file, input, fuzz::Refused(dir.TakeLog(), file));
        scene.hero->Save();
        written = dir.Get(file);
        scene.Frame();
    }
    std::string error;
    if (!PlayerDatas::Read(fuzz::View(written), &error))
        fuzz::Fault(kTarget, "the game wrote a file it cannot read: " + error);

    dir.Clear();
    dir.Put(file, written);
    fuzz::Actors again;
    again.hero->Load();
    const std::string log = dir.TakeLog();
    if (fuzz::Complains(log)) fuzz::Fault(kTarget, "its own save does not load cleanly:\n" + log);
    again.hero->Save();
    if (dir.Get(file) != written) fuzz::Fault(kTarget, "its own save loads as another hero");
    again.Frame();
    return 0;
}
