#pragma once
// Keeps the title music playing without a break while the player moves between the menu scenes;
// the game scene stops it.
#include "platform/Component.h"

class AudioSource;

class MenuMusic : public Behaviour {
public:
    COMPONENT(MenuMusic)
    // A keeper is already playing.
    static bool AudioBegin;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The source of the keeper now playing (the title screen stops and restarts it with its music
    // switch), or none.
    static AudioSource* KeeperSource();

private:
    bool keeper_ = false;
    static MenuMusic* keeper;
};
