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
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Helmet*>(&o) != nullptr; }
};
