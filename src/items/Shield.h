#pragma once
// A shield, worn in the left hand with a sword or an axe.
#include "items/Dropped.h"

class Shield : public Dropped {
public:
    COMPONENT(Shield)
    Shield() : Dropped(ItemKind::Shield) {}
    static constexpr ItemClass kClass = ItemClass::Shield;
    ItemClass Class() const override { return kClass; }
    int Defense = 0;
    int BonusDef = 0;
    int DefFire = 0;
    int DefIce = 0;
    int DefLightning = 0;
    int DefPoison = 0;
    int BonusEsq = 0;
    int BonusSpeed = 0;
    int BonusMagic = 0;
    // Rare 3 sets 0, which is also the default, so this value alone does not tell whether the
    // shield has a magic bonus.
    int MagicType = 0;

    // The shield's own members beside the record's members of the same name (see
    // Dropped::PairCommon): the one list behind Copy, Save and Load.
    template <class A, class B, class Visit>
    static void Pair(A& a, B& b, Visit&& visit) {
        visit(a.Defense, b.Defense);
        visit(a.BonusDef, b.BonusDef);
        visit(a.DefFire, b.DefFire);
        visit(a.DefIce, b.DefIce);
        visit(a.DefLightning, b.DefLightning);
        visit(a.DefPoison, b.DefPoison);
        visit(a.BonusEsq, b.BonusEsq);
        visit(a.BonusSpeed, b.BonusSpeed);
        visit(a.BonusMagic, b.BonusMagic);
        visit(a.MagicType, b.MagicType);
    }

    void Init(int level, int rare, int aspect, ItemKind kind) override;
    void Copy(const Dropped& source) override;
    void Save(ItemsDatas& data) const override;
    void Load(const ItemsDatas& data) override;
    void UpdateTexts() override;
    // Brings a hero's or dark shield to the hero's level.
    void UpdateHerosObject(int heroLevel) override;

    int GetDefense() const { return Defense; }
    int GetBonusDef() const { return BonusDef; }
    int GetBonusFire() const { return DefFire; }
    int GetBonusIce() const { return DefIce; }
    int GetBonusLightning() const { return DefLightning; }
    int GetBonusPoison() const { return DefPoison; }
    int GetBonusEsq() const { return BonusEsq; }
    int GetBonusSpeed() const { return BonusSpeed; }
    int GetBonusMagic() const { return BonusMagic; }
    int GetMagicType() const { return MagicType; }

private:
    void SetFixedValues(int L);
    std::string MagicLine() const;
};
