/*
 * Fits boots into the shared armour code by supplying their class, fixed values and lines.
 */
#pragma once
// A pair of boots.
#include "items/ArmourPiece.h"

class Boots : public ArmourPiece {
public:
    COMPONENT(Boots)
    Boots() : ArmourPiece(ItemKind::Boots) {}
    // Static, so MakeItem<Boots> can read it before an object exists.
    static constexpr ItemClass kClass = ItemClass::Boots;
    ItemClass Class() const override { return kClass; }

protected:
    void SetFixedValues(int L) override;
    std::string FixedLines() const override;
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Boots*>(&o) != nullptr; }
};
