#pragma once
// What is erased when a new game takes a slot, and when the player erases everything from the title
// screen.
class SaveCleanUp {
public:
    SaveCleanUp() = delete;

    // Before the intro of a new game in `slot`: every stage file of the slot, its hero and inventory
    // files, its ten settings keys and the per-stage keys older versions left behind go; the in-memory
    // slot counters and stages return to 0. The quest file stays: the first save overwrites it. Other
    // slots and "Stats.dat" are untouched. Nothing is flushed: until the first save the slot simply
    // is not in use (its hero file is gone).
    static void NewGame(int slot);

    // Every key of the settings store goes, and the store is written at once so the erase holds. No
    // file is deleted. The save-format version is written back, and each slot record keeps only its
    // hero's class (stored again), so the progress goes but a hero is never continued as another class.
    static void EraseAll();
};
