#pragma once
// The names of the save files inside the data directory. Each slot (0, 1, 2) prefixes its files with
// its digit; the statistics shared by all slots have one file of their own. Stage numbers are written
// in decimal with a leading "-" for the quest dungeons ("1_Stage_-1.dat").
#include <optional>
#include <string>
#include <string_view>

class SaveFiles {
public:
    SaveFiles() = delete;

    static constexpr int SlotCount = 3;
    static constexpr std::string_view Stats = "Stats.dat";

    static std::string Player(int slot);
    static std::string Inventory(int slot);
    static std::string Quest(int slot);
    static std::string Stage(int slot, int stage);
    // The slot's own record (SlotDatas): what the settings store keeps of the slot, saved with it.
    static std::string Slot(int slot);

    // The stage number of a file name of that slot's stage files ("0_Stage_12.dat" → 12 for slot 0),
    // or nothing for any other name, including other slots' files and names a stage never writes.
    static std::optional<int> StageOf(int slot, std::string_view fileName);

    // A slot is in use once its hero file or its slot record stands in the data folder, in whatever
    // form: a hero file that cannot be read (a folder in its way, damaged bytes) is set aside when the
    // slot is continued, never taken for an empty slot that a new game may clear.
    static bool InUse(int slot);
};
