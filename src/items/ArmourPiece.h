#pragma once
// What a body armour, a pair of boots and a helmet share: a defence value, resistances, dodge and
// skill bonuses.
#include <array>

#include "items/Dropped.h"

class ArmourPiece : public Dropped {
public:
    int Defense = 0;
    int BonusDef = 0;
    int DefFire = 0;
    int DefIce = 0;
    int DefLightning = 0;
    int DefPoison = 0;
    int BonusEsq = 0;
    std::array<int, 8> BonusSkill{};

    explicit ArmourPiece(ItemKind kind) : Dropped(kind) {}

    void Copy(const Dropped& source) override;
    void Save(ItemsDatas& data) const override;
    void Load(const ItemsDatas& data) override;

    int GetDefense() const { return Defense; }
    int GetBonusDef() const { return BonusDef; }
    int GetBonusFire() const { return DefFire; }
    int GetBonusIce() const { return DefIce; }
    int GetBonusLightning() const { return DefLightning; }
    int GetBonusPoison() const { return DefPoison; }
    int GetBonusEsq() const { return BonusEsq; }
    const std::array<int, 8>& GetBonusSkill() const { return BonusSkill; }

protected:
    // Copies only from a piece of the same class (an armour from an armour, boots from boots...).
    virtual bool SameClass(const Dropped& o) const = 0;
};
