/*
 * Holds the life cycle shared by the armour classes: rolling, copying, saving, loading, levelling
 * and describing a piece. The derived class supplies bonus counts, fixed values, fixed lines and
 * the class check through virtual methods. Init and UpdateHerosObject end in UpdateTexts, which
 * reads the finished values.
 */
#include "items/ArmourPiece.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/ItemRolls.h"
#include "items/ItemsDatas.h"

void ArmourPiece::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const ArmourPiece*>(&source);
    // Being some armour piece is not enough: a source of another armour class also goes to the
    // base class's Copy.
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
    // Resets the whole record, so fields that armour does not use carry nothing over from another
    // item.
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
    // Zeroed first, so skills absent from the saved array do not keep this object's old values.
    BonusSkill.fill(0);
    // A null array is no bonus, as a new record holds.
    if (d.BonusSkill)
        for (size_t i = 0; i < BonusSkill.size() && i < d.BonusSkill->size(); ++i)
            BonusSkill[i] = (*d.BonusSkill)[i];
}

void ArmourPiece::Init(int level, int rare, int aspect, ItemKind kind) {
    Rare = rare;
    SetItemKind(kind);
    Aspect = aspect;
    level = std::max(level, 1);
    const int count = ItemRolls::BonusCount(Rare, level, 10, MagicalBonuses(), ExceptionalBonuses());
    const std::vector<bool> picked = ItemRolls::Pick(count, ItemRolls::kArmourThresholds);
    if (Rare == 3 || Rare == 4) {
        SetFixedValues(level);
    } else {
        Price = (150 * Rare + 50) * level;
        // Each picked kind writes its bonus into this piece and returns what it adds to the price.
        for (size_t i = 0; i < picked.size(); ++i)
            if (picked[i]) Price += ItemRolls::RollArmourKind(*this, i, level);
        // Comes after the loop because it takes BonusDef, which a picked bonus may have just set.
        Defense = ItemRolls::OrdinaryDefense(IsBodyArmour(), Aspect, Rare, level, BonusDef);
    }
    UpdateTexts();
}

void ArmourPiece::UpdateHerosObject() {
    // Ordinary pieces keep their rolled values and only have their texts rebuilt.
    if (Rare == 3 || Rare == 4) SetFixedValues(ItemRolls::HeroItemLevel());
    UpdateTexts();
}

void ArmourPiece::UpdateTexts() {
    Special.clear();
    Titre = RarityTitle();
    if (Rare <= 2) {
        auto add = [&](int id, int v) {
            if (v > 0) Special += Line(id, v);
        };
        add(205, DefFire);
        add(206, DefIce);
        add(207, DefLightning);
        add(208, DefPoison);
        add(209, BonusExp);
        add(210, BonusDef);
        add(211, BonusEsq);
        add(212, BonusStr);
        add(213, BonusInt);
        add(214, BonusDex);
        add(215, BonusVit);
        Special += SkillLines(BonusSkill);
    } else {
        // The derived class chooses these lines, as each has its own fixed bonuses.
        Special = FixedLines();
    }
    Main = GlobalVars::SetText(227, std::to_string(Defense));
}
