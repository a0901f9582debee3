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

    // The piece's own members beside the record's members of the same name (see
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
        visit(a.BonusSkill, b.BonusSkill);
    }

    explicit ArmourPiece(ItemKind kind) : Dropped(kind) {}

    void Init(int level, int rare, int aspect, ItemKind kind) override;
    void Copy(const Dropped& source) override;
    void Save(ItemsDatas& data) const override;
    void Load(const ItemsDatas& data) override;
    void UpdateTexts() override;
    // Brings a hero's or dark piece to the hero's level.
    void UpdateHerosObject(int heroLevel) override;

    int GetDefense() const { return Defense; }
    int GetBonusDef() const { return BonusDef; }
    int GetBonusFire() const { return DefFire; }
    int GetBonusIce() const { return DefIce; }
    int GetBonusLightning() const { return DefLightning; }
    int GetBonusPoison() const { return DefPoison; }
    int GetBonusEsq() const { return BonusEsq; }
    const std::array<int, 8>& GetBonusSkill() const { return BonusSkill; }

protected:
    // Body armour has its own, higher defence table.
    virtual bool IsBodyArmour() const { return false; }
    // Bonuses of a magical and of an exceptional piece at item levels below ten.
    virtual int MagicalBonuses() const { return 2; }
    virtual int ExceptionalBonuses() const { return 4; }
    // The values of a hero's (Rare 3) or dark (Rare 4) piece of item level L, price included.
    virtual void SetFixedValues(int L) = 0;
    // The description lines of a hero's or dark piece, every line always shown.
    virtual std::string FixedLines() const = 0;
    // Copies only from a piece of the same class (an armour from an armour, boots from boots...).
    virtual bool SameClass(const Dropped& o) const = 0;
};
