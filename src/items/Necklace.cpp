#include "items/Necklace.h"

#include "items/ItemsDatas.h"

void Necklace::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const Necklace*>(&source);
    if (!o) {
        Dropped::Copy(source);
        return;
    }
    CopyCommon(*o);
    BonusAtt = o->BonusAtt;
    BonusDef = o->BonusDef;
    DefFire = o->DefFire;
    DefIce = o->DefIce;
    DefLightning = o->DefLightning;
    DefPoison = o->DefPoison;
    BonusSpeed = o->BonusSpeed;
    BonusEsq = o->BonusEsq;
    VolMana = o->VolMana;
    VolLife = o->VolLife;
    BonusSkill = o->BonusSkill;
}

void Necklace::Save(ItemsDatas& d) const {
    d = ItemsDatas{};
    SaveCommon(d);
    d.BonusAtt = BonusAtt;
    d.BonusDef = BonusDef;
    d.DefFire = DefFire;
    d.DefIce = DefIce;
    d.DefLightning = DefLightning;
    d.DefPoison = DefPoison;
    d.BonusSpeed = BonusSpeed;
    d.BonusEsq = BonusEsq;
    d.VolMana = VolMana;
    d.VolLife = VolLife;
    d.BonusSkill.emplace(BonusSkill.begin(), BonusSkill.end());
}

void Necklace::Load(const ItemsDatas& d) {
    LoadCommon(d);
    BonusAtt = d.BonusAtt;
    BonusDef = d.BonusDef;
    DefFire = d.DefFire;
    DefIce = d.DefIce;
    DefLightning = d.DefLightning;
    DefPoison = d.DefPoison;
    BonusSpeed = d.BonusSpeed;
    BonusEsq = d.BonusEsq;
    VolMana = d.VolMana;
    VolLife = d.VolLife;
    BonusSkill.fill(0);
    // A null array is no bonus, as a new record holds.
    if (d.BonusSkill)
        for (size_t i = 0; i < BonusSkill.size() && i < d.BonusSkill->size(); ++i)
            BonusSkill[i] = (*d.BonusSkill)[i];
}
