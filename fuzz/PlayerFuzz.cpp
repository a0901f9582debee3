// Feeds arbitrary bytes to the game as the hero's file ("0Player.dat") and loads it with the game's
// PlayerManager::Load, then plays a frame of the hero's logic on what was loaded. A file it refuses
// must be set aside whole; what the game then saves must read as a record and load again without a
// complaint, to the same file.
#include "ActorFileFuzz.h"
#include "actors/PlayerDatas.h"
#include "core/SaveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ActorFileInput<PlayerDatas>(
        "player", SaveFiles::Player(0), "hero", data, size,
        [](fuzz::Actors& a) -> PlayerManager& { return *a.hero; }, [](fuzz::Actors&) {});
}
