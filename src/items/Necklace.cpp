/*
 * Rolls, copies, stores and describes a necklace. Init settles rarity, kind and look, then either
 * rolls bonuses and adds their worth to the price (rarities 1 and 2) or lets SetFixedValues derive
 * everything from the level (3 and 4). The texts are built from the resulting fields, so
 * UpdateTexts comes last both there and in UpdateHerosObject. Copy, Save and Load handle the
 * common members first, then walk Pair for the necklace's own.
 */
#include "items/Necklace.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/ItemFields.h"
#include "items/ItemRolls.h"
#include "items/ItemsDatas.h"
#include "platform/Random.h"

void Necklace::Copy(const Dropped& source) {
    const auto* o = dynamic_cast<const Necklace*>(&source);
    // Another class of item shares only the base members with a necklace, so Pair is skipped and
    // the necklace's own bonuses are not assigned here.
    if (!o) {
        Dropped::Copy(source);
        return;
    }
    Dropped::Copy(*o);
    Pair(*this, *o, ItemFields::Assign);
}

void Necklace::Save(ItemsDatas& d) const {
    SaveCommon(d);
    Pair(d, *this, ItemFields::Assign);
}

void Necklace::Load(const ItemsDatas& d) {
    LoadCommon(d);
    // A null skill list sets BonusSkill to zeros; a short one leaves the remaining skills at zero,
    // and entries past the eighth are ignored.
    Pair(*this, d, ItemFields::Assign);
}

void Necklace::Init(int level, int rare, int aspect, ItemKind kind) {
    // There are no basic necklaces.
    Rare = rare == 0 ? 1 : rare;
    SetItemKind(kind);
    Aspect = aspect;
    level = std::max(level, 1);
    // The count depends on the corrected Rare, so this must follow it. At level 30 and rarity 2 it
    // is 30 / 12 + 4 = 6; rarities 3 and 4 ask for none. The sixteen thresholds match cases 0 to
    // 15 below.
    const std::vector<bool> picked =
        ItemRolls::Pick(ItemRolls::BonusCount(Rare, level, 12, 2, 4),
                        {15, 30, 45, 60, 64, 68, 72, 76, 78, 82, 86, 90, 94, 96, 99, 100});
    if (Rare == 3 || Rare == 4) {
        SetFixedValues(level);
        UpdateTexts();
        return;
    }
    const int H = level / 2;
    const int S = ItemRolls::Steal(level);
    Price = (150 * Rare + 50) * level;
    auto attribute = [&](int& field) {
        field = Random::Range(0, 4) + H + 1;
        return 60 * field;
    };
    auto resistance = [&](int& field) {
        field = level + Random::Range(0, 8) + 2;
        return 5 * field;
    };
    // Kinds that were not picked keep the values they had, so Init counts on a new necklace whose
    // bonuses are still zero.
    for (size_t i = 0; i < picked.size(); ++i) {
        if (!picked[i]) continue;
        switch (i) {
            case 0:
                Price += resistance(DefFire);
                break;
            case 1:
                Price += resistance(DefIce);
                break;
            case 2:
                Price += resistance(DefLightning);
                break;
            case 3:
                Price += resistance(DefPoison);
                break;
            case 4:
                // Runs from 1 to 5, reaching the top at level 8.
                BonusSpeed = std::min(H, 4) + 1;
                Price += 30 * BonusSpeed;
                break;
            case 5:
                BonusExp = std::min(level, 19) + Random::Range(0, level + 1) + 1;
                Price += 30 * BonusExp;
                break;
            case 6:
                BonusDef = level + Random::Range(0, 6) + 1;
                Price += 5 * BonusDef;
                break;
            case 7:
                BonusEsq = level + Random::Range(0, 5) + 1;
                Price += 30 * BonusEsq;
                break;
            case 8:
                Price += attribute(BonusStr);
                break;
            case 9:
                Price += attribute(BonusInt);
                break;
            case 10:
                Price += attribute(BonusDex);
                break;
            case 11:
                Price += attribute(BonusVit);
                break;
            case 12:
                // The upper bound is excluded: level 10 gives 1 to 17.
                BonusAtt = Random::Range(1, level + std::min(level + 1, 8));
                Price += 80 * BonusAtt;
                break;
            case 13: {
                const int k = ItemRolls::SkillFromDraw(Random::Range(0, 24));
                BonusSkill[static_cast<size_t>(k)] = level;
                Price += 20 * k;
                break;
            }
            case 14:
                VolMana = S;
                Price += 10 * VolMana;
                break;
            case 15:
                VolLife = S;
                Price += 10 * VolLife;
                break;
            default:
                break;
        }
    }
    UpdateTexts();
}

// Assigns instead of adding, so a call with a new level replaces the old values. Level 10 at
// rarity 3 gives price 20000, attributes of 9, both leeches 45 and attack 17. Other rarities pass
// through unchanged.
void Necklace::SetFixedValues(int L) {
    const int H = L / 2;
    const int S = ItemRolls::Steal(L);
    if (Rare == 3) {
        Price = 1000 * L + 10000;
        BonusStr = BonusInt = BonusDex = BonusVit = H + 4;
        VolLife = S;
        VolMana = S;
        BonusAtt = L + std::min(L, 7);
    } else if (Rare == 4) {
        Price = 500 * L + 5000;
        BonusSkill[6] = BonusSkill[7] = L;
        VolMana = S;
        BonusAtt = L + std::min(L, 7);
    }
}

void Necklace::UpdateHerosObject(int heroLevel) {
    // Hero level 30 gives item level 30 / 4 + 1 = 8; ordinary necklaces keep their rolled values.
    if (Rare == 3 || Rare == 4) SetFixedValues(ItemRolls::HeroItemLevel(heroLevel));
    UpdateTexts();
}

// A necklace has no main line: it neither strikes nor guards.
void Necklace::UpdateTexts() {
    Special.clear();
    Titre = RarityTitle();
    if (Rare <= 2) {
        Special += ProtectionLines(*this);
        auto add = [&](int id, int v) {
            if (v > 0) Special += Line(id, v);
        };
        add(216, BonusSpeed);
        add(217, BonusAtt);
        Special += SkillLines(BonusSkill);
        add(219, VolMana);
        add(220, VolLife);
    } else if (Rare == 3) {
        // SetFixedValues gives the four attributes one value, so BonusVit alone is enough here.
        Special = EvolvesLine() + Line(225, BonusVit) + Line(220, VolLife) + Line(219, VolMana) +
                  Line(217, BonusAtt);
    } else {
        Special = EvolvesLine() + SkillLine(6, BonusSkill[6]) + SkillLine(7, BonusSkill[7]) +
                  Line(219, VolMana) + Line(217, BonusAtt);
    }
}
