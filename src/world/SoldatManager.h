#pragma once
// The soldier of a camp, who hands out the quests: a standing actor that opens the quest screen
// when the hero reaches him.
#include "world/Sprite.h"

class SoldatManager : public Sprite {
public:
    COMPONENT(SoldatManager)
    Rect GetBounds() const;
    void Action() override;
};
