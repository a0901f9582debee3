// What a rolled item is worth: the rarity's base per level plus what each drawn bonus adds, and the
// fixed prices of hero's and dark items; and the skill a skill bonus lands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GlobalVars.h"
#include "items/Arme.h"
#include "items/ArmourPiece.h"
#include "items/ItemFactory.h"
#include "items/ItemKind.h"
#include "items/ItemRolls.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace {
// 20 gold per skill number, not per level: skill 0 adds nothing.
template <class T>
int SkillTerm(const T& item) {
    for (int k = 0; k < 8; ++k)
        if (item.BonusSkill[static_cast<size_t>(k)] > 0) return 20 * k;
    return 0;
}

// What the drawn bonuses add to the price, each kind at its own rate.
int BonusTerms(const Dropped& d) {
    const int attributes = 60 * (d.BonusStr + d.BonusInt + d.BonusDex + d.BonusVit) + 30 * d.BonusExp;
    if (const auto* w = dynamic_cast<const Arme*>(&d))
        return attributes + 30 * w->BonusSpeed + 80 * w->BonusAtt + 80 * w->BonusMagic +
               10 * (w->VolMana + w->VolLife) + SkillTerm(*w);
    if (const auto* a = dynamic_cast<const ArmourPiece*>(&d))
        return attributes + 5 * (a->DefFire + a->DefIce + a->DefLightning + a->DefPoison + a->BonusDef) +
               30 * a->BonusEsq;
    if (const auto* s = dynamic_cast<const Shield*>(&d))
        return attributes + 5 * (s->DefFire + s->DefIce + s->DefLightning + s->DefPoison + s->BonusDef) +
               30 * s->BonusEsq;
    if (const auto* n = dynamic_cast<const Necklace*>(&d))
        return attributes + 5 * (n->DefFire + n->DefIce + n->DefLightning + n->DefPoison + n->BonusDef) +
               30 * (n->BonusEsq + n->BonusSpeed) + 80 * n->BonusAtt + 10 * (n->VolMana + n->VolLife) +
               SkillTerm(*n);
    return -1;
}

struct Kind {
    ItemKind kind;
    ItemClass cls;
    int heros, dark;  // the fixed prices' rate per level; the constant is ten times it
};
const Kind kKinds[] = {
    {ItemKind::Sword, ItemClass::Arme, 1000, 500},        {ItemKind::Axe, ItemClass::Arme, 1000, 500},
    {ItemKind::Armor, ItemClass::Armor, 500, 250},        {ItemKind::Boots, ItemClass::Boots, 500, 250},
    {ItemKind::Helmet, ItemClass::Helmet, 500, 250},      {ItemKind::Shield, ItemClass::Shield, 500, 250},
    {ItemKind::Necklace, ItemClass::Necklace, 1000, 500},
};
}  // namespace

TEST(ItemPrices, AnOrdinaryItemIsWorthItsRaritysBasePlusEachBonusAtItsRate) {
    GlobalVars::Reset();
    World world;
    Random::Seed(5);
    for (const Kind& k : kKinds)
        for (int rare : {0, 1, 2})
            for (int level : {1, 4, 13, 37})
                for (int draw = 0; draw < 40; ++draw) {
                    GameObject* o = world.Create(std::string(ItemKindName(k.kind)));
                    Dropped* d = AddItem(o, k.cls);
                    d->Init(level, rare, 1 + draw % 5, k.kind);
                    // There is no basic necklace: it is priced as the magical one it becomes.
                    const int r = d->Rare;
                    EXPECT_EQ(d->Price, (150 * r + 50) * level + BonusTerms(*d))
                        << ItemKindName(k.kind) << " rarity " << rare << " level " << level;
                    world.DestroyImmediate(o);
                }
    GlobalVars::Reset();
}

TEST(ItemPrices, HerosAndDarkItemsHaveTheirFixedPrices) {
    GlobalVars::Reset();
    World world;
    for (const Kind& k : kKinds)
        for (int level : {1, 6}) {
            for (int rare : {3, 4}) {
                GameObject* o = world.Create(std::string(ItemKindName(k.kind)));
                Dropped* d = AddItem(o, k.cls);
                d->Init(level, rare, rare == 3 ? 6 : 7, k.kind);
                const int rate = rare == 3 ? k.heros : k.dark;
                EXPECT_EQ(d->Price, rate * level + 10 * rate)
                    << ItemKindName(k.kind) << " rarity " << rare << " level " << level;
                world.DestroyImmediate(o);
            }
        }
    GlobalVars::Reset();
}

TEST(ItemPrices, TheSkillBonusFavoursTheFirstSkills) {
    const int expected[24] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 7};
    for (int r = 0; r < 24; ++r) EXPECT_EQ(ItemRolls::SkillFromDraw(r), expected[r]) << "draw " << r;
}
