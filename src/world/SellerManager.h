#pragma once
// The blacksmith or the healer of a camp: standing actors that open their shop when the hero
// reaches them. Their kind (`Type`, "Blacksmith" or "Healer") comes with the template.
#include "world/Sprite.h"

class StageDirector;

class SellerManager : public Sprite {
public:
    COMPONENT(SellerManager)
    Rect GetBounds() const;
    // The director that opens its screen; the board hands it over when it places the actor.
    void SetDirector(StageDirector* director) { director_ = director; }
    void Action() override;

private:
    // The actor is a child of the board's holder, removed before the director goes.
    StageDirector* director_ = nullptr;
};
