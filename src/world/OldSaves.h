#pragma once
// Saves of the version before "v3.0" numbered the stages five lower (there was no first camp) and the
// decor pictures per biome, and kept no highest stage per slot. Their stage files are rewritten once
// into the current numbering; hero, inventory and quest files were already in today's form.
#include <optional>
#include <string>
#include <string_view>

struct StageDatas;

class OldSaves {
public:
    OldSaves() = delete;

    // The old stage numbers a slot may hold, visited from the highest down so that a rewritten file
    // never lands on one still waiting for its turn.
    static constexpr int HighestOldStage = 100;
    static constexpr int LowestOldStage = -2;
    // Settings key that remembers how far a conversion got, so one cut short (the game killed, the
    // phone switched off) resumes where it stopped instead of shifting converted files a second time.
    // It exists only while a conversion runs.
    static constexpr std::string_view ProgressKey = "ConvertProgress";

    // The current number of old stage o.
    static int NewStageNumber(int o);
    // The stage type (biome, camp or quest dungeon) of current stage n.
    static int StageType(int n);
    // The current picture number of old picture e of a decor piece of that path.
    static int NewEltNb(const std::optional<std::string>& path, int e);
    // The record of old stage file content, brought to current stage n.
    static void ConvertStage(StageDatas& stage, int n);

    // Whether the saves in the data folder were written by this version although the store has no
    // "Version" (a settings file deleted, damaged or replaced): a lost store is not an older version.
    // The files say so: a slot record (written with every save of this version), a highest stage in
    // the store (the older version kept none), or numbered stage files whose types all follow today's
    // numbering (the older one's were five stages behind). A conversion cut short (its progress key
    // stored) resumes, unless a slot record stands. `why`, when given, says which.
    static bool SavesOfThisVersion(std::string* why = nullptr);

    // Converts the stage files of the three slots when the settings store has no "Version" yet, then
    // stores "Version" and each converted slot's "_MaxStage" and writes the store, so the conversion
    // happens once. An old file that cannot be read or rewritten is deleted (the stage is generated
    // again when it is reached). Returns whether a conversion ran.
    static bool ConvertOldVersion();
};
