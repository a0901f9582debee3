/*
 * Rolls, copies, stores and describes a shield. Init rolls price, armour bonuses and defence for
 * rarities 0 to 2, while SetFixedValues computes rarities 3 and 4 from the level, at creation and
 * again when UpdateHerosObject follows the hero. Both paths end in UpdateTexts, which reads the
 * finished fields.
 */
#include "items/Shield.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/ItemFields.h"
#include "items/ItemRolls.h"
#include "items/ItemsDatas.h"
#include "platform/Random.h"

void Shield::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const Shield*>(&source);
    // An item that is no shield can give only its base members, so Pair is skipped.
    if (!o) {
        Dropped::Copy(source);
        return;
    }
    Dropped::Copy(*o);
    Pair(*this, *o, ItemFields::Assign);
}

void Shield::Save(ItemsDatas& d) const {
    SaveCommon(d);
    Pair(d, *this, ItemFields::Assign);
}

void Shield::Load(const ItemsDatas& d) {
    LoadCommon(d);
    Pair(*this, d, ItemFields::Assign);
}

void Shield::Init(int level, int rare, int aspect, ItemKind kind) {
    Rare = rare;
    SetItemKind(kind);
    Aspect = aspect;
    level = std::max(level, 1);
    const std::vector<bool> picked =
        ItemRolls::Pick(ItemRolls::BonusCount(Rare, level, 10, 2, 4), ItemRolls::kArmourThresholds);
    if (Rare == 3 || Rare == 4) {
        SetFixedValues(level);
    } else {
        Price = (150 * Rare + 50) * level;
        for (size_t i = 0; i < picked.size(); ++i)
            if (picked[i]) Price += ItemRolls::RollArmourKind(*this, i, level);
        // Must come after the loop, which may have rolled the BonusDef it includes. Look 1, rarity
        // 1 at level 10 gives BonusDef + 0 to 19 + 120.
        Defense = ItemRolls::OrdinaryDefense(false, Aspect, Rare, level, BonusDef);
    }
    UpdateTexts();
}

// Each value is assigned outright, so calling it again does not pile up bonuses. Level 10 gives
// defence 320 and magic 15 at rarity 3, defence 280 and resistances of 19 at rarity 4.
void Shield::SetFixedValues(int L) {
    const int H = L / 2;
    if (Rare == 3) {
        Price = 500 * L + 5000;
        BonusStr = BonusInt = BonusDex = BonusVit = H + 4;
        BonusSpeed = std::min(H, 4) + 1;
        BonusMagic = L + H;
        MagicType = 0;
        Defense = 32 * L;
    } else if (Rare == 4) {
        Price = 250 * L + 2500;
        BonusEsq = L + 4;
        DefFire = DefIce = DefLightning = DefPoison = L + 9;
        BonusMagic = L + H;
        MagicType = 1;
        Defense = 28 * L;
    }
}

void Shield::UpdateHerosObject(int heroLevel) {
    if (Rare == 3 || Rare == 4) SetFixedValues(ItemRolls::HeroItemLevel(heroLevel));
    UpdateTexts();
}

// The line names the element the shield's magic deals (MagicType 0 is fire, 1 ice), as a weapon's does.
std::string Shield::MagicLine() const {
    return Line(MagicType == 0 ? 221 : 222, BonusMagic);
}

void Shield::UpdateTexts() {
    Special.clear();
    Titre = RarityTitle();
    if (Rare <= 2) {
        Special += ProtectionLines(*this);
    } else if (Rare == 3) {
        Special = EvolvesLine() + Line(225, BonusVit) + Line(216, BonusSpeed) + MagicLine();
    } else {
        // The four resistances are set to one value at this rarity, so DefFire alone is passed.
        Special = EvolvesLine() + Line(224, DefFire) + Line(211, BonusEsq) + MagicLine();
    }
    Main = GlobalVars::SetText(227, std::to_string(Defense));
}
