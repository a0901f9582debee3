#pragma once
// A necklace: no defence of its own, but attack, resistances, speed, dodge, leech and skill bonuses.
#include <array>

#include "items/Dropped.h"

class Necklace : public Dropped {
public:
    COMPONENT(Necklace)
    Necklace() : Dropped(ItemKind::Necklace) {}
    static constexpr ItemClass kClass = ItemClass::Necklace;
    ItemClass Class() const override { return kClass; }
    int BonusAtt = 0;
    int BonusDef = 0;
    int DefFire = 0;
    int DefIce = 0;
    int DefLightning = 0;
    int DefPoison = 0;
    int BonusSpeed = 0;
    int BonusEsq = 0;
    int VolMana = 0;
    int VolLife = 0;
    // Entries 0 to 7, where 0 means no bonus. An ordinary necklace sets one entry at most, and
    // Rare 4 sets entries 6 and 7.
    std::array<int, 8> BonusSkill{};

    // The necklace's own members beside the record's members of the same name (see
    // Dropped::PairCommon): the one list behind Copy, Save and Load.
    template <class A, class B, class Visit>
    static void Pair(A& a, B& b, Visit&& visit) {
        visit(a.BonusAtt, b.BonusAtt);
        visit(a.BonusDef, b.BonusDef);
        visit(a.DefFire, b.DefFire);
        visit(a.DefIce, b.DefIce);
        visit(a.DefLightning, b.DefLightning);
        visit(a.DefPoison, b.DefPoison);
        visit(a.BonusSpeed, b.BonusSpeed);
        visit(a.BonusEsq, b.BonusEsq);
        visit(a.VolMana, b.VolMana);
        visit(a.VolLife, b.VolLife);
        visit(a.BonusSkill, b.BonusSkill);
    }

    void Init(int level, int rare, int aspect, ItemKind kind) override;
    void Copy(const Dropped& source) override;
    void Save(ItemsDatas& data) const override;
    void Load(const ItemsDatas& data) override;
    void UpdateTexts() override;
    // Brings a hero's or dark necklace to the hero's level.
    void UpdateHerosObject(int heroLevel) override;

    int GetBonusAtt() const { return BonusAtt; }
    int GetBonusDef() const { return BonusDef; }
    int GetBonusFire() const { return DefFire; }
    int GetBonusIce() const { return DefIce; }
    int GetBonusLightning() const { return DefLightning; }
    int GetBonusPoison() const { return DefPoison; }
    int GetBonusSpeed() const { return BonusSpeed; }
    int GetBonusEsq() const { return BonusEsq; }
    int GetVolMana() const { return VolMana; }
    int GetVolLife() const { return VolLife; }
    const std::array<int, 8>& GetBonusSkill() const { return BonusSkill; }

private:
    // Acts only on Rare 3 and 4, so Rare must be set before the call.
    void SetFixedValues(int L);
};
