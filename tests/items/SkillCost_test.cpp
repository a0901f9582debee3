// The mana a skill button compares with the hero's mana.
#include <gtest/gtest.h>

#include "items/SkillCost.h"

TEST(SkillCost, EachClassesTableWithItsFloors) {
    struct Case {
        const char* classe;
        int num, level;
        float cost;
    };
    const Case cases[] = {
        {"Wizard", 1, 0, 6},   {"Wizard", 1, 10, 3},   {"Wizard", 4, 2, 36}, {"Wizard", 7, 20, 12},
        {"Wizard", 3, 5, 0},   {"Warrior", 1, 5, 4},   {"Warrior", 2, 1, 9}, {"Warrior", 3, 1, 5},
        {"Warrior", 6, 3, 12}, {"Archer", 2, 1, 2.5f}, {"Archer", 4, 2, 18}, {"Archer", 5, 3, 15},
        {"Necro", 1, 1, 30},   {"Necro", 2, 3, 4},     {"Necro", 6, 10, 4},  {"Necro", 8, 5, 0},
        {"Knight", 1, 1, 0},   {"Wizard", 9, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetSkillCost(c.classe, c.num, c.level), c.cost)
            << c.classe << " " << c.num << " " << c.level;
}
