#pragma once
// Sits on the hero's body parts and on one-shot effects: turns their animation events into calls on
// the hero (always the registered hero, whichever part carries the event), sets its own sprite's
// alpha, and removes a finished effect.
#include "platform/Component.h"

class AnimManager : public Behaviour {
public:
    COMPONENT(AnimManager)
    AnimManager();

    void Strike();
    void Shoot();
    void AttackEnd();
    void MagicEnd();
    // The moment a spell leaves the hero's hand (magic and jump animations).
    void Cast();
    void SetAlpha(int Percent);
    void Destroy();
};
