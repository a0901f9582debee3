#pragma once
// The keys of the settings store. Options are stored under fixed keys; each save slot's counters under
// the slot digit followed by a suffix ("1_MaxStage"). The spellings are what existing stores hold:
// "_killed" keeps its lower-case k.
#include <array>
#include <string>
#include <string_view>

class SaveKeys {
public:
    SaveKeys() = delete;

    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view Effects = "Effects";
    static constexpr std::string_view Music = "Music";
    // Sound and music in one switch, written by older versions; read only.
    static constexpr std::string_view Sound = "Sound";
    static constexpr std::string_view Privacy = "Privacy";
    static constexpr std::string_view Version = "Version";

    static std::string Classe(int slot);
    static std::string MaxStage(int slot);
    static std::string Killed(int slot);
    static std::string Boss(int slot);
    static std::string Dead(int slot);
    static std::string Objects(int slot);
    static std::string Chests(int slot);
    static std::string Experience(int slot);
    static std::string TutoShop(int slot);
    static std::string TutoPickUp(int slot);

    // The ten per-slot keys, in the order a save writes them; a new game deletes them all.
    static std::array<std::string, 10> SlotKeys(int slot);

    // Per-stage keys of older versions (slot, then stage, then "Version"); a new game deletes those of
    // the first OldStageVersionCount stages.
    static std::string OldStageVersion(int slot, int stage);
    static constexpr int OldStageVersionCount = 50;
};
