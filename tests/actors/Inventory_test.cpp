/*
 * Puts items straight into the bag's slots and reads back what the bag derives from them: defence,
 * speed and magic bonuses, worn aspects, weapon damage and cadence. The hero's strength enters
 * through the same ActorWorld, and a fresh one per case keeps worn items apart.
 */
#include <gtest/gtest.h>

#include "ActorWorld.h"

TEST(Inventory, TotalDefenceCountsStrengthByFives) {
    ActorWorld w;
    w.hero->Strength = 14;
    // Five points of strength make one of defence and the rest is dropped: 14 / 5 gives 2, 15 / 5
    // gives 3.
    EXPECT_EQ(w.inventory->GetTotalDef(), 2);
    w.hero->Strength = 15;
    EXPECT_EQ(w.inventory->GetTotalDef(), 3);
    auto* armor = w.world.Create("Armor", w.inventory->gameObject)->AddComponent<Armor>();
    armor->Defense = 20;
    armor->BonusDef = 7;  // already inside Defense, and counted once more
    w.inventory->Chest = armor;
    EXPECT_EQ(w.inventory->GetTotalDef(), 20 + 7 + 3);
}

TEST(Inventory, ShieldSpeedAndMagicDoNotCount) {
    ActorWorld w;
    w.Weapon(ItemKind::Sword, 1, 2);
    auto* shield = w.world.Create("Shield", w.inventory->gameObject)->AddComponent<Shield>();
    shield->BonusSpeed = 3;
    shield->BonusMagic = 9;
    shield->Aspect = 4;
    w.inventory->Left = shield;
    // The shield carries 3 and 9, yet neither sum takes them in; its aspect read below shows that
    // it is worn.
    EXPECT_EQ(w.inventory->GetBonusSpeed(), 0);
    EXPECT_EQ(w.inventory->GetBonusMagic(), 0);
    EXPECT_EQ(w.inventory->GetAnimNum(BodyPart::Left), 4);
    EXPECT_EQ(w.inventory->GetAnimNum(BodyPart::Head), 0);  // nothing worn there
}

TEST(Inventory, WeaponDamageRangeAndSkillBonusCopies) {
    ActorWorld w;
    Arme* sword = w.Weapon(ItemKind::Sword, 3, 5);
    for (int k = 0; k < 200; ++k) {
        const float d = w.inventory->Degats();
        EXPECT_GE(d, 3);
        EXPECT_LE(d, 5);
    }
    sword->BonusSkill[2] = 4;
    auto bonus = w.inventory->GetBonusSkill();
    // The list returned is a copy: writing 99 into it must leave the sword's 4 as it was.
    bonus[2] = 99;
    EXPECT_EQ(w.inventory->GetBonusSkill()[2], 4);
    EXPECT_EQ(w.hero->GetSpells()[2], 4);
}

TEST(Inventory, StartingWeaponOfEachClass) {
    for (auto [classe, type, cadence] : {std::tuple{HeroClass::Warrior, ItemKind::Sword, 15},
                                         {HeroClass::Necro, ItemKind::Sword, 15},
                                         {HeroClass::Archer, ItemKind::Bow, 15},
                                         {HeroClass::Wizard, ItemKind::Staff, 20}}) {
        ActorWorld w(classe);
        w.inventory->CreateStartingWeapon();
        // An ASSERT, because Right is dereferenced below.
        ASSERT_TRUE(w.inventory->Right);
        EXPECT_EQ(w.inventory->GetArmeType(), type);
        EXPECT_EQ(w.inventory->GetCadence(), cadence);
        EXPECT_EQ(w.inventory->GetDegatMin(), 1);
        EXPECT_EQ(w.inventory->GetDegatMax(), 2);
        EXPECT_EQ(w.inventory->Right->Rare, 0);
        EXPECT_EQ(w.inventory->GetAnimNum(BodyPart::Right), 1);
    }
}
