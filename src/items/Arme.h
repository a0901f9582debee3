#pragma once
// A weapon: sword, axe, bow or staff, held in the right hand.
#include <array>

#include "items/Dropped.h"

class Arme : public Dropped {
public:
    COMPONENT(Arme)
    Arme() : Dropped(ItemKind::Sword) {}
    static constexpr ItemClass kClass = ItemClass::Arme;
    ItemClass Class() const override { return kClass; }
    int DegatMax = 0;
    int DegatMin = 0;
    int Cadence = 0;
    int BonusMagic = 0;
    int MagicType = 0;
    int BonusSpeed = 0;
    int BonusAtt = 0;
    int VolMana = 0;
    int VolLife = 0;
    std::array<int, 8> BonusSkill{};

    // The weapon's own members beside the record's members of the same name (see
    // Dropped::PairCommon): the one list behind Copy, Save and Load.
    template <class A, class B, class Visit>
    static void Pair(A& a, B& b, Visit&& visit) {
        visit(a.DegatMax, b.DegatMax);
        visit(a.DegatMin, b.DegatMin);
        visit(a.Cadence, b.Cadence);
        visit(a.BonusMagic, b.BonusMagic);
        visit(a.MagicType, b.MagicType);
        visit(a.BonusSpeed, b.BonusSpeed);
        visit(a.BonusAtt, b.BonusAtt);
        visit(a.VolMana, b.VolMana);
        visit(a.VolLife, b.VolLife);
        visit(a.BonusSkill, b.BonusSkill);
    }

    void Init(int level, int rare, int aspect, ItemKind kind) override;
    void Copy(const Dropped& source) override;
    void Save(ItemsDatas& data) const override;
    void UpdateTexts() override;
    void Load(const ItemsDatas& data) override;
    // Brings a hero's or dark weapon to the hero's level; every weapon's damage follows.
    void UpdateHerosObject(int heroLevel) override;
    // One strike's raw damage: uniform in [DegatMin + A, DegatMax + A], A = `bonusAtt`, the attack
    // bonus of all the equipment worn.
    float Degats(int bonusAtt) const;

    int GetDegatMax() const { return DegatMax; }
    int GetDegatMin() const { return DegatMin; }
    int GetCadence() const { return Cadence; }
    int GetBonusMagic() const { return BonusMagic; }
    int GetMagicType() const { return MagicType; }
    int GetBonusSpeed() const { return BonusSpeed; }
    int GetBonusAtt() const { return BonusAtt; }
    int GetVolMana() const { return VolMana; }
    int GetVolLife() const { return VolLife; }
    const std::array<int, 8>& GetBonusSkill() const { return BonusSkill; }

private:
    void SetFixedValues(int L);
    void SetDamage(int level);
};
