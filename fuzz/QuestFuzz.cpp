// Feeds arbitrary bytes to the game as the quest file ("0Quest.dat") and loads it with the game's
// Quest::Load (which also sets up the quest it holds) beside the hero and his inventory. A file it
// refuses must be set aside whole; what the game then saves must read as a record and load again
// without a complaint, to the same file.
#include "ActorFileFuzz.h"
#include "core/SaveFiles.h"
#include "world/QuestDatas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ActorFileInput<QuestDatas>(
        "quest", SaveFiles::Quest(0), "quest", data, size, [](fuzz::Actors& a) -> Quest& { return *a.quest; },
        [](fuzz::Actors&) {});
}
