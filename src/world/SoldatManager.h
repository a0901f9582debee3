#pragma once
// The soldier of a camp, who hands out the quests: a standing actor that opens the quest screen
// when the hero reaches him.
#include "world/Sprite.h"

class StageDirector;

class SoldatManager : public Sprite {
public:
    COMPONENT(SoldatManager)
    Rect GetBounds() const;
    // The director that opens its screen; the board hands it over when it places the actor.
    void SetDirector(StageDirector* director) { director_ = director; }
    void Action() override;

private:
    // The actor is a child of the board's holder, removed before the director goes.
    StageDirector* director_ = nullptr;
};
