#include "items/ArmourPiece.h"

#include "items/ItemsDatas.h"

void ArmourPiece::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const ArmourPiece*>(&source);
    if (!o || !SameClass(source)) {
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
    BonusSkill = o->BonusSkill;
}

void ArmourPiece::Save(ItemsDatas& d) const {
    d = ItemsDatas{};
    SaveCommon(d);
    d.Defense = Defense;
    d.BonusDef = BonusDef;
    d.DefFire = DefFire;
    d.DefIce = DefIce;
    d.DefLightning = DefLightning;
    d.DefPoison = DefPoison;
    d.BonusEsq = BonusEsq;
    d.BonusSkill.emplace(BonusSkill.begin(), BonusSkill.end());
}

void ArmourPiece::Load(const ItemsDatas& d) {
    LoadCommon(d);
    Defense = d.Defense;
    BonusDef = d.BonusDef;
    DefFire = d.DefFire;
    DefIce = d.DefIce;
    DefLightning = d.DefLightning;
    DefPoison = d.DefPoison;
    BonusEsq = d.BonusEsq;
    BonusSkill.fill(0);
    // A null array is no bonus, as a new record holds.
    if (d.BonusSkill)
        for (size_t i = 0; i < BonusSkill.size() && i < d.BonusSkill->size(); ++i)
            BonusSkill[i] = (*d.BonusSkill)[i];
}
