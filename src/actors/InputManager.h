#pragma once
// Turns the held pointer or a key into one action per frame: the open full-screen panel gets a
// press first, else the HUD and then the hero; after a handled input the next 9 frames ignore
// input. Also the keyboard shortcuts.
#include "platform/Component.h"

class InputManager : public Behaviour {
public:
    COMPONENT(InputManager)
    int Delay = 0;
    void Update() override;

private:
    // A pointer press; true when something took it.
    bool Click();
    // The shortcut keys; true when one was matched.
    bool Keys();
};
