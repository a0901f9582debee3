#pragma once
// The game-wide state: options and front-end choices, the pause counter, the current stage, and the
// statistics with the achievement flags. It has no instances; its fields live for the whole process and
// survive every scene switch. Everything runs on the main thread, so the fields are plain values without
// locks, read and written directly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HeroClass.h"

class GlobalVars {
public:
    GlobalVars() = delete;

    // Biomes of the world; the decor image sets and a stage's biome derive from it.
    static constexpr int NbStage = 4;
    // Text language: "fr", "en" or "ru".
    static inline std::string Language = "en";

    // 10 while a full-screen panel is open, 1 to 9 for the frames after it closed, 0 while the game runs.
    static inline int Pause = 0;
    static inline int CurrentStage = 0;
    // Highest stage reached in the current slot; a continued game starts there.
    static inline int MaxStage = 0;
    // Far beyond any played game (a stage takes minutes: a million stages are years of play) and far
    // enough below the int limit that the stage arithmetic (cycles, enemy levels, gold drops) cannot
    // overflow. A stage number from outside (the command line, the store) is kept within it.
    static constexpr int StageLimit = 1000000;
    static inline HeroClass Classe = HeroClass::Archer;
    // true: the game scene continues the saved slot; false: it starts a new game in it.
    static inline bool Load = false;
    static inline int Slot = 0;
    static inline bool Effects = true;
    static inline bool Music = true;
    // The player accepted personalised advertising.
    static inline bool Privacy = false;
    // Save format version, stored under the settings key "Version".
    static inline const std::string Version = "v3.0";

    // Achievements, shared by all slots.
    static inline bool Achiev1 = false;
    static inline bool Achiev2 = false;
    static inline bool Achiev3 = false;
    static inline bool Achiev4 = false;
    static inline bool Achiev5 = false;
    static inline bool Achiev6 = false;
    static inline bool Achiev7 = false;
    static inline bool Achiev8 = false;

    // Statistics of the current slot.
    static inline int Killed = 0;
    static inline int Boss = 0;
    static inline int Dead = 0;
    static inline int Objects = 0;
    static inline int Chests = 0;
    static inline int Experience = 0;

    // Statistics over all slots ("Stats.dat").
    static inline int TotalKilled = 0;
    // The largest per-slot boss count ever reached, not a sum over the slots.
    static inline int TotalBoss = 0;
    static inline int TotalDead = 0;
    static inline int TotalObjects = 0;
    static inline int TotalChests = 0;
    static inline int TotalGold = 0;
    static inline int ExpMax = 0;
    static inline int SpriteLvlMax = 0;

    // Every field back to its value at process start.
    static void Reset();
    // A new or continued game starts the slot's counters, its stage and its highest stage from 0 (a
    // continued game then reads them back from the settings store).
    static void ResetSlotCounters();

    // --- Pause protocol ---
    static constexpr int PanelOpen = 10;
    // A full-screen panel opens: the world freezes.
    static void OpenPanel();
    // A panel closes: the world stays frozen for the 9 frames the stage manager counts down, so the
    // closing tap does not reach the hero.
    static void ClosePanel();
    // The stage manager's first step of each frame: false while a panel is open (nothing else runs this
    // frame), otherwise counts a closing panel's frames down and returns true.
    static bool CountDownPause();
    // Actors and the HUD skip their frame logic and their hits while this is true.
    static bool IsPaused() { return Pause > 0; }
    // Stage transitions and scene changes let the game run at once.
    static void ClearPause() { Pause = 0; }

    // --- Statistics ---
    // The achievements that depend on these counters ("Butcher", "Collector", "Experienced", "Veteran")
    // are tested by the caller right after the update, through StageDirector::UnlockAchievement.
    // An enemy died; `stageBoss` when it is the boss of a boss stage.
    static void CountEnemyDeath(bool stageBoss);
    static void CountHeroDeath();
    // The hero picked an item up from the floor.
    static void CountPickUp();
    static void CountChestOpened();
    static void CountGold(int amount);
    // The hero's experience after a gain, and his new level when the gain made him level up.
    static void CountExperience(int heroExperience, std::optional<int> newLevel = std::nullopt);

    // --- Save storage (StatsFile, OldSaves, BonusList) ---
    // "Stats.dat" into the cross-slot statistics and achievements; without a readable file they stay.
    static void LoadGlobalData();
    // The cross-slot statistics and achievements into "Stats.dat"; false when it could not be written.
    static bool SaveGlobalData();
    // The shared bonus draw of the item generators.
    static void CreateBonusList(int nbBonus, const std::vector<int>& ranges, std::vector<bool>& bonus);

    // --- Texts ---
    // Text `Id` in the current language with the arguments in place; "" for an id without text.
    static std::string SetText(int Id, std::string_view Var1 = "", std::string_view Var2 = "",
                               std::string_view Var3 = "");
    // The item type word used inside item titles, in the current language; "" for other types.
    static std::string SetObjectType(std::string_view Type);
};
