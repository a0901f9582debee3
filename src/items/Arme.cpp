/*
 * Rolls, scales, stores and describes a weapon. Init settles kind, aspect and rarity, then gives
 * rarities 3 and 4 fixed values by level and the others drawn bonuses that raise the price. Damage
 * follows and the texts come last, because they quote the finished numbers. Copy, Save and Load
 * handle the base class's members first, then the weapon's own through Pair, whose first argument
 * is the one written.
 */
#include "items/Arme.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "items/ItemFields.h"
#include "items/ItemRolls.h"
#include "items/ItemsDatas.h"
#include "platform/Random.h"

// Bonuses that are not drawn keep the value they had, so this expects a freshly made weapon.
void Arme::Init(int level, int rare, int aspect, ItemKind kind) {
    Rare = rare;
    SetItemKind(kind);
    Aspect = aspect;
    level = std::max(level, 1);
    // Index i of the result is the bonus handled by case i below, so the eleven thresholds and the
    // cases must stay in step. The thresholds are cumulative percentages: case 4 owns 50 to 70, a
    // 20% share, and case 8 owns 94 to 96, a 2% share.
    const std::vector<bool> picked = ItemRolls::Pick(ItemRolls::BonusCount(Rare, level, 10, 2, 4),
                                                     {15, 30, 40, 50, 70, 80, 87, 94, 96, 98, 100});
    if (Rare == 3 || Rare == 4) {
        SetFixedValues(level);
    } else {
        const int H = level / 2;
        const int S = ItemRolls::Steal(level);
        Price = (150 * Rare + 50) * level;
        for (size_t i = 0; i < picked.size(); ++i) {
            if (!picked[i]) continue;
            switch (i) {
                case 0:
                    // The upper bound of an integer Range is excluded: level 4 gives 4 + (0 to 4)
                    // + 1, so 5 to 9.
                    BonusExp = std::min(level, 19) + Random::Range(0, level + 1) + 1;
                    Price += 30 * BonusExp;
                    break;
                case 1:
                    BonusSpeed = std::min(H, 4) + 1;
                    Price += 30 * BonusSpeed;
                    break;
                case 2:
                    BonusStr = Random::Range(0, 4) + H + 1;
                    Price += 60 * BonusStr;
                    break;
                case 3:
                    BonusInt = Random::Range(0, 4) + H + 1;
                    Price += 60 * BonusInt;
                    break;
                case 4:
                    BonusDex = Random::Range(0, 4) + H + 1;
                    Price += 60 * BonusDex;
                    break;
                case 5:
                    BonusVit = Random::Range(0, 4) + H + 1;
                    Price += 60 * BonusVit;
                    break;
                case 6:
                    // The draw starts at 1 so that a chosen bonus is not zero; level 10 gives
                    // Range(1, 18), so 1 to 17.
                    BonusAtt = Random::Range(1, level + std::min(level + 1, 8));
                    Price += 80 * BonusAtt;
                    break;
                case 7:
                    BonusMagic = H + Random::Range(0, level) + 1;
                    MagicType = Random::Range(0, 2);
                    Price += 80 * BonusMagic;
                    break;
                case 8: {
                    int k = ItemRolls::SkillFromDraw(Random::Range(0, 24));
                    BonusSkill[static_cast<size_t>(k)] = level;
                    Price += 20 * k;
                    break;
                }
                case 9:
                    VolMana = S;
                    Price += 10 * VolMana;
                    break;
                case 10:
                    VolLife = S;
                    Price += 10 * VolLife;
                    break;
                default:
                    break;
            }
        }
    }
    // Needed by fixed and rolled weapons alike, and only after SetItemKind, since the damage
    // depends on the kind actually held.
    SetDamage(level);
    UpdateTexts();
}

void Arme::SetDamage(int level) {
    // Damage per level, lower and upper end, before kind and aspect adjust it. An axe of aspect 3
    // takes 5 and 6, so at level 10 it deals 50 to 60.
    int d = 3, x = 4;
    const ItemKind kind = GetItemKind();
    if (kind == ItemKind::Axe) {
        d = 6, x = 7;
        if (Aspect == 1 || Aspect == 2)
            d = 4, x = 5;
        else if (Aspect == 3 || Aspect == 4)
            d = 5, x = 6;
    } else if (Aspect == 1 || Aspect == 2) {
        d = 1, x = 2;
    } else if (Aspect == 3 || Aspect == 4) {
        d = 2, x = 3;
    }
    DegatMin = d * level;
    DegatMax = x * level;
    Cadence = kind == ItemKind::Axe ? 25 : kind == ItemKind::Staff ? 20 : 15;
}

// Values are assigned, not added, so a later call at a new level replaces the old ones. At L = 10,
// rarity 3 is priced 20000 with attack 17 and magic 15; rarity 4 is priced 10000 with the same two
// bonuses and speed 5.
void Arme::SetFixedValues(int L) {
    const int H = L / 2;
    const int S = ItemRolls::Steal(L);
    if (Rare == 3) {
        Price = 1000 * L + 10000;
        VolLife = S;
        VolMana = S;
        BonusAtt = L + std::min(L, 7);
        BonusMagic = L + H;
        MagicType = 0;
    } else if (Rare == 4) {
        Price = 500 * L + 5000;
        VolLife = S;
        BonusAtt = L + std::min(L, 7);
        BonusSpeed = std::min(H, 4) + 1;
        BonusMagic = L + H;
        MagicType = 1;
    }
}

void Arme::UpdateHerosObject(int heroLevel) {
    const int L = ItemRolls::HeroItemLevel(heroLevel);
    // Other rarities keep their rolled bonuses and price.
    if (Rare == 3 || Rare == 4) SetFixedValues(L);
    DegatMin = 3 * L;
    DegatMax = 4 * L;
    UpdateTexts();
}

float Arme::Degats(int bonusAtt) const {
    return Random::Range(static_cast<float>(DegatMin + bonusAtt), static_cast<float>(DegatMax + bonusAtt));
}

void Arme::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const Arme*>(&source);
    if (!o) {
        Dropped::Copy(source);
        return;
    }
    Dropped::Copy(*o);
    Pair(*this, *o, ItemFields::Assign);
}

void Arme::Save(ItemsDatas& d) const {
    // Must come first: it resets the whole record and would wipe the weapon's values if they were
    // already written.
    SaveCommon(d);
    Pair(d, *this, ItemFields::Assign);
}

void Arme::Load(const ItemsDatas& d) {
    // Sets the kind and aspect that the axe check below reads; a stored axe aspect of 9 becomes 3.
    LoadCommon(d);
    Pair(*this, d, ItemFields::Assign);
    // Axes once shared the hero's and dark looks of swords; their pictures are now the plain ones.
    if (GetItemKind() == ItemKind::Axe && Aspect > 6) Aspect -= 6;
}

void Arme::UpdateTexts() {
    Special.clear();
    Titre = RarityTitle();
    // Rolled weapons list just the bonuses above 0, while the fixed ones below show their lines
    // whatever the value.
    if (Rare <= 2) {
        auto add = [&](int id, int v) {
            if (v > 0) Special += Line(id, v);
        };
        add(209, BonusExp);
        add(212, BonusStr);
        add(213, BonusInt);
        add(214, BonusDex);
        add(215, BonusVit);
        add(216, BonusSpeed);
        add(217, BonusAtt);
        Special += SkillLines(BonusSkill);
        add(219, VolMana);
        add(220, VolLife);
        if (BonusMagic > 0) Special += Line(MagicType == 0 ? 221 : 222, BonusMagic);
    } else if (Rare == 3) {
        Special = EvolvesLine() + Line(220, VolLife) + Line(219, VolMana) + Line(217, BonusAtt) +
                  Line(221, BonusMagic);
    } else {
        Special = EvolvesLine() + Line(220, VolLife) + Line(217, BonusAtt) + Line(216, BonusSpeed) +
                  Line(222, BonusMagic);
    }
    Main = GlobalVars::SetText(226, std::to_string(DegatMin), std::to_string(DegatMax));
}
