#include "items/Shield.h"

#include "items/ItemsDatas.h"

void Shield::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const Shield*>(&source);
    if (!o) {
        Dropped::Copy(source);
        return;
    }
    CopyCommon(*o);
    Defense = o->Defense;
    BonusDef = o->BonusDef;
    DefFire = o->DefFire;
    DefIce = o->DefIce;
    DefLightning = o->DefLightning;
    DefPoison = o->DefPoison;
    BonusEsq = o->BonusEsq;
    BonusSpeed = o->BonusSpeed;
    BonusMagic = o->BonusMagic;
    MagicType = o->MagicType;
}

void Shield::Save(ItemsDatas& d) const {
    d = ItemsDatas{};
    SaveCommon(d);
    d.Defense = Defense;
    d.BonusDef = BonusDef;
    d.DefFire = DefFire;
    d.DefIce = DefIce;
    d.DefLightning = DefLightning;
    d.DefPoison = DefPoison;
    d.BonusEsq = BonusEsq;
    d.BonusSpeed = BonusSpeed;
    d.BonusMagic = BonusMagic;
    d.MagicType = MagicType;
}

void Shield::Load(const ItemsDatas& d) {
    LoadCommon(d);
    Defense = d.Defense;
    BonusDef = d.BonusDef;
    DefFire = d.DefFire;
    DefIce = d.DefIce;
    DefLightning = d.DefLightning;
    DefPoison = d.DefPoison;
    BonusEsq = d.BonusEsq;
    BonusSpeed = d.BonusSpeed;
    BonusMagic = d.BonusMagic;
    MagicType = d.MagicType;
}
