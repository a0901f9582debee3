#pragma once
// Sits on the hero's body parts and on one-shot effects: turns their animation events into calls on
// the hero (the one whose object carries the part, whichever part carries the event), sets its own
// sprite's alpha, and removes a finished effect.
#include "platform/Component.h"

class PlayerManager;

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

private:
    // The hero on this object or above it; none on an effect of its own.
    PlayerManager* Hero() const;
};
