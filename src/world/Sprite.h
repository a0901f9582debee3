#pragma once
// The base of every actor the hero can tap or touch: the hero, enemies, minions, town actors, chests
// and items on the floor. Its kind string is tested by equality all over the game ("Enemy", "Chest",
// "Gold", an item type...), and Action() is what happens when the hero reaches it.
#include <string>

#include "platform/Component.h"

class Sprite : public Behaviour {
public:
    COMPONENT(Sprite)
    std::string Type;

    virtual void Action() {}
    void Describe(Fields& f) override;
    // World position of the actor's object (its offset from the hero).
    Vec3 Position() const;
};
