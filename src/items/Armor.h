#pragma once
// A body armour.
#include "items/ArmourPiece.h"

class Armor : public ArmourPiece {
public:
    COMPONENT(Armor)
    Armor() : ArmourPiece(ItemKind::Armor) {}
    static constexpr ItemClass kClass = ItemClass::Armor;
    ItemClass Class() const override { return kClass; }

protected:
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Armor*>(&o) != nullptr; }
};
