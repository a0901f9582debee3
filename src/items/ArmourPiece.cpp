/*
 * Gives armour pieces one shared path for rolling, levelling, storing and describing, and asks the
 * subclass through virtual calls for bonus counts, the defence table, fixed values and fixed
 * lines.
 */
#include "items/ArmourPiece.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/ItemFields.h"
#include "items/ItemRolls.h"
#include "items/ItemsDatas.h"

void ArmourPiece::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const ArmourPiece*>(&source);
    // The cast alone would accept boots as the source for a helmet; SameClass narrows it, and a
    // mismatch copies just the common members.
    if (!o || !SameClass(source)) {
        Dropped::Copy(source);
        return;
    }
    Dropped::Copy(*o);
    Pair(*this, *o, ItemFields::Assign);
}

void ArmourPiece::Save(ItemsDatas& d) const {
    // Resets the record, so the piece's own members have to be written after it.
    SaveCommon(d);
    Pair(d, *this, ItemFields::Assign);
}

void ArmourPiece::Load(const ItemsDatas& d) {
    LoadCommon(d);
    Pair(*this, d, ItemFields::Assign);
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
        for (size_t i = 0; i < picked.size(); ++i)
            if (picked[i]) Price += ItemRolls::RollArmourKind(*this, i, level);
        // Comes after the bonus loop because BonusDef, which that loop may have rolled, goes into
        // the defence.
        Defense = ItemRolls::OrdinaryDefense(IsBodyArmour(), Aspect, Rare, level, BonusDef);
    }
    UpdateTexts();
}

void ArmourPiece::UpdateHerosObject(int heroLevel) {
    if (Rare == 3 || Rare == 4) SetFixedValues(ItemRolls::HeroItemLevel(heroLevel));
    UpdateTexts();
}

void ArmourPiece::UpdateTexts() {
    Special.clear();
    Titre = RarityTitle();
    if (Rare <= 2) {
        Special += ProtectionLines(*this);
        Special += SkillLines(BonusSkill);
    } else {
        Special = FixedLines();
    }
    Main = GlobalVars::SetText(227, std::to_string(Defense));
}
