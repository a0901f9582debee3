#pragma once
// The sound sources of the game scene that every actor may play: music, bow, spells, blows, chests.
// Found by path once when the stage manager wakes; any of them may be missing from the scene, so
// every user tests for null.
#include <array>

class AudioSource;

struct GameSounds {
    AudioSource* Music = nullptr;
    AudioSource* Bow = nullptr;
    AudioSource* Electricity = nullptr;
    AudioSource* Fireball = nullptr;
    AudioSource* Magic = nullptr;
    AudioSource* LevelUp = nullptr;
    AudioSource* Earthquake = nullptr;
    std::array<AudioSource*, 3> Punch{};
    std::array<AudioSource*, 3> Sword{};
    std::array<AudioSource*, 2> Chest{};

    // The sources under the scene object "Sounds" of the current world.
    static GameSounds Find();
};
