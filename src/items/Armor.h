/*
 * Fills in the hooks ArmourPiece calls, so rolling, copying, saving and describing stay in the
 * base class.
 */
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
    bool IsBodyArmour() const override { return true; }
    void SetFixedValues(int L) override;
    std::string FixedLines() const override;
    // Accepts classes derived from Armor too, because dynamic_cast does.
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Armor*>(&o) != nullptr; }
};
