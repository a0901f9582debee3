#pragma once
// Keeps the title music playing without a break while the player moves between the menu scenes;
// the game scene stops it.
#include "platform/Component.h"

class MenuMusic : public Behaviour {
public:
    COMPONENT(MenuMusic)
    // A keeper is already playing.
    static bool AudioBegin;
    void Awake() override;
    void Update() override;

private:
    bool keeper_ = false;
};
