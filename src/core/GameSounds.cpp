#include "core/GameSounds.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
AudioSource* SoundAt(const char* path) {
    GameObject* obj = World::Current().Find(path);
    return obj ? obj->GetComponent<AudioSource>() : nullptr;
}
}  // namespace

GameSounds GameSounds::Find() {
    GameSounds s;
    s.Music = SoundAt("Sounds");
    s.Bow = SoundAt("Sounds/Bow");
    s.Electricity = SoundAt("Sounds/Electricity");
    s.Fireball = SoundAt("Sounds/Fireball");
    s.Magic = SoundAt("Sounds/Magic0");
    s.LevelUp = SoundAt("Sounds/Magic1");
    s.Earthquake = SoundAt("Sounds/Earthquake");
    s.Chest = {SoundAt("Sounds/ChestOpen0"), SoundAt("Sounds/ChestOpen1")};
    s.Punch = {SoundAt("Sounds/Punch0"), SoundAt("Sounds/Punch1"), SoundAt("Sounds/Punch2")};
    s.Sword = {SoundAt("Sounds/Sword0"), SoundAt("Sounds/Sword1"), SoundAt("Sounds/Sword2")};
    return s;
}
