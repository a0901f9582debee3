#pragma once
// The settings-store side of saving and continuing a slot: the sound options, the hero class, the
// highest stage, the six statistics counters and the two tutorial flags of GlobalVars::Slot.
#include <optional>

#include "core/HeroClass.h"
#include "core/SlotDatas.h"

struct SlotTutos {
    bool TutoShop = false;    // the shop's tutorial was shown
    bool TutoPickUp = false;  // the stage manager's pick-up tutorial was shown
};

class SlotSettings {
public:
    SlotSettings() = delete;

    // What a save writes before the stage file, in the order it must happen: "Effects" and "Music",
    // then "Stats.dat", then the ten keys of the slot and the slot record that repeats them. The keys
    // reach the disk at Flush.
    static void SaveBeforeStage(const SlotTutos& tutos);
    // The slot record of GlobalVars::Slot as the ten keys would be written now.
    static SlotDatas Collect(const SlotTutos& tutos);
    static bool WriteRecord(int slot, const SlotDatas& record);
    // The slot's record, or nothing when it is missing or damaged (then set aside and logged).
    static std::optional<SlotDatas> ReadRecord(int slot);
    // The ten keys of `slot` in the store, from a record.
    static void WriteSlotKeys(int slot, const SlotDatas& record);

    // At start, for a slot whose store lost its keys (a deleted or damaged settings.json, a store
    // erased from the title screen) while its record stands: the keys come back from the record, with
    // a log line. Returns whether anything was restored; nothing is flushed.
    static bool RestoreFromRecord(int slot);
    // At start, for a slot saved before slot records existed, whose keys are still in the store: its
    // record is written from them, so that losing the store later costs nothing.
    static bool RecordFromStore(int slot);
    static void WriteSlotKeys(const SlotTutos& tutos);
    // The class of a new game, stored when its game scene is created.
    static void WriteClasse();
    // The last step of a save; false (and a log line) when the store could not be written.
    static bool Flush();

    // Continuing: the highest stage reached (0 when missing; never below 0, so a damaged store cannot
    // send the game to a stage number that does not exist).
    static int ReadMaxStage();
    // Continuing: the six counters into GlobalVars, and the two tutorial flags; a missing key is 0.
    static SlotTutos ReadSlotKeys();
    // Continuing: the stored class; when the store holds no class, the slot record's. A value that is
    // no class anywhere is read as "Necro", the class the slot screen shows for it.
    static HeroClass ReadClasse();
};
