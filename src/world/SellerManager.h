#pragma once
// The blacksmith or the healer of a camp: standing actors that open their shop when the hero
// reaches them. Their kind (`Type`, "Blacksmith" or "Healer") comes with the template.
#include "world/Sprite.h"

class SellerManager : public Sprite {
public:
    COMPONENT(SellerManager)
    Rect GetBounds() const;
    void Action() override;
};
