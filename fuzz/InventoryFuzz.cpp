// Feeds arbitrary bytes to the game as the inventory file ("0Inventory.dat") and loads it with the
// game's Inventory::Load beside the hero, then plays a frame of the hero's logic with what he wears.
// A file it refuses must be set aside whole (the hero keeps a starting weapon); what the game then
// saves must read as a record and load again without a complaint, to the same file.
#include "ActorFileFuzz.h"
#include "core/SaveFiles.h"
#include "items/InvDatas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ActorFileInput<InvDatas>(
        "inventory", SaveFiles::Inventory(0), "inventory", data, size,
        [](fuzz::Actors& a) -> Inventory& { return *a.inventory; },
        [](fuzz::Actors& a) {
            if (!a.inventory->equipped.Right) fuzz::Fault("inventory", "refused, and the hero has no weapon");
        });
}
