#pragma once
// A helmet.
#include "items/ArmourPiece.h"

class Helmet : public ArmourPiece {
public:
    COMPONENT(Helmet)

protected:
    bool SameClass(const Dropped& o) const override { return dynamic_cast<const Helmet*>(&o) != nullptr; }
};
