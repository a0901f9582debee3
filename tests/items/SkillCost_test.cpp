// The mana a skill takes when used: what casting pays, the HUD tints by and the skills page writes.
#include <gtest/gtest.h>

#include "items/SkillCost.h"

TEST(SkillCost, EachClassesTableWithItsFloors) {
    struct Case {
        HeroClass classe;
        int num, level;
        float cost;
    };
    const Case cases[] = {
        {HeroClass::Wizard, 1, 0, 6},
        {HeroClass::Wizard, 1, 10, 3},
        {HeroClass::Wizard, 4, 2, 36},
        {HeroClass::Wizard, 7, 20, 12},
        {HeroClass::Wizard, 3, 5, 0},
        {HeroClass::Warrior, 1, 5, 4},
        {HeroClass::Warrior, 2, 1, 9},
        {HeroClass::Warrior, 3, 1, 5.5f},
        {HeroClass::Warrior, 6, 3, 12},
        {HeroClass::Archer, 2, 1, 2.5f},
        {HeroClass::Archer, 4, 2, 18},
        {HeroClass::Archer, 5, 3, 15},
        {HeroClass::Necro, 1, 1, 30},
        {HeroClass::Necro, 8, 5, 0},
        {HeroClass::Wizard, 9, 1, 0},
        // What casting pays, where the skills tree's own figures differ: the ice ring of both casters,
        // the necromancer's ice ball, each fire blow down to 1, the minions' fire paid by nobody.
        {HeroClass::Wizard, 6, 1, 5.5f},
        {HeroClass::Wizard, 6, 10, 3},
        {HeroClass::Necro, 6, 1, 5.5f},
        {HeroClass::Necro, 6, 10, 3},
        {HeroClass::Necro, 2, 1, 7.5f},
        {HeroClass::Necro, 2, 3, 6.5f},
        {HeroClass::Necro, 2, 10, 4},
        {HeroClass::Warrior, 1, 15, 2},
        {HeroClass::Warrior, 1, 30, 1},
        {HeroClass::Necro, 4, 3, 0},
        {HeroClass::Wizard, 7, 3, 21},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetSkillCost(c.classe, c.num, c.level), c.cost)
            << HeroClassName(c.classe) << " " << c.num << " " << c.level;
}
