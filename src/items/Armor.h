#pragma once
// A body armour.
#include "items/ArmourPiece.h"

class Armor : public ArmourPiece {
public:
    COMPONENT(Armor)

protected:
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Armor*>(&o) != nullptr; }
};
