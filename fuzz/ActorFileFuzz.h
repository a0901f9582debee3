#pragma once
// One file of the slot that an actor of the game scene loads and saves (the hero's, the inventory's,
// the quest giver's), fed arbitrary bytes: the actor loads it, a file it refuses must be set aside
// whole, and what it then saves must read as a record and load again without a complaint, to the
// same file. Each target names the file, the record, the actor and what else a refusal must leave.
#include <string>
#include <string_view>

#include "FuzzActors.h"
#include "FuzzFolder.h"

namespace fuzz {

// part(scene) is the actor that owns the file; refusedCheck(scene) runs after a refused load.
template <class Record, class Part, class RefusedCheck>
int ActorFileInput(std::string_view target, const std::string& file, std::string_view what,
                   const uint8_t* data, size_t size, Part part, RefusedCheck refusedCheck) {
    static Folder dir(target);
    const std::string input = Bytes(data, size);
    dir.Clear();
    dir.Put(file, input);

    std::string written;
    {
        Actors scene;
        part(scene).Load();
        const bool refused = Refused(dir.TakeLog(), file);
        CheckSetAside(target, dir, file, input, refused);
        if (refused) refusedCheck(scene);
        part(scene).Save();
        written = dir.Get(file);
        scene.Frame();
    }
    std::string error;
    if (!Record::Read(View(written), &error)) Fault(target, "the game wrote a file it cannot read: " + error);

    dir.Clear();
    dir.Put(file, written);
    Actors again;
    part(again).Load();
    const std::string log = dir.TakeLog();
    if (Complains(log)) Fault(target, "its own save does not load cleanly:\n" + log);
    part(again).Save();
    if (dir.Get(file) != written) Fault(target, "its own save loads as another " + std::string(what));
    again.Frame();
    return 0;
}

}  // namespace fuzz
