#pragma once
// A helmet.
#include "items/ArmourPiece.h"

class Helmet : public ArmourPiece {
public:
    COMPONENT(Helmet)
    Helmet() : ArmourPiece(ItemKind::Helmet) {}
    static constexpr ItemClass kClass = ItemClass::Helmet;
    ItemClass Class() const override { return kClass; }

protected:
    // A helmet carries one bonus fewer than the other pieces, two fewer when exceptional.
    int MagicalBonuses() const override { return 1; }
    int ExceptionalBonuses() const override { return 2; }
    void SetFixedValues(int L) override;
    std::string FixedLines() const override;
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Helmet*>(&o) != nullptr; }
};
