#pragma once
// The settings-store side of saving and continuing a slot: the sound options, the hero class, the
// highest stage, the six statistics counters and the two tutorial flags of GlobalVars::Slot.
#include "core/HeroClass.h"

struct SlotTutos {
    bool TutoShop = false;    // the shop's tutorial was shown
    bool TutoPickUp = false;  // the stage manager's pick-up tutorial was shown
};

class SlotSettings {
public:
    SlotSettings() = delete;

    // What a save writes before the stage file, in the order it must happen: "Effects" and "Music",
    // then "Stats.dat", then the ten keys of the slot. Nothing reaches the disk before Flush.
    static void SaveBeforeStage(const SlotTutos& tutos);
    static void WriteOptions();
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
    // Continuing: the stored class. A value that is no class (missing, or from a damaged store) is read
    // as "Necro", the class the slot screen shows for it.
    static HeroClass ReadClasse();
};
