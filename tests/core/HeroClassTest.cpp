#include <gtest/gtest.h>

#include <string>

#include "core/HeroClass.h"

// The names are stored in the settings store and name the hero templates: they must stay these.
TEST(HeroClass, EachClassHasItsStoredNameAndParsesBackFromIt) {
    const std::pair<HeroClass, const char*> table[] = {
        {HeroClass::Archer, "Archer"},
        {HeroClass::Warrior, "Warrior"},
        {HeroClass::Wizard, "Wizard"},
        {HeroClass::Necro, "Necro"},
    };
    ASSERT_EQ(std::size(table), kHeroClasses.size());
    for (auto [c, name] : table) {
        EXPECT_EQ(HeroClassName(c), name);
        EXPECT_EQ(ParseHeroClass(name), c) << name;
    }
}

TEST(HeroClass, AnythingButAnExactNameIsRefused) {
    for (const char* s : {"", "archer", "ARCHER", "Archer ", " Necro", "Necromancer", "Sword", "../Boss"})
        EXPECT_FALSE(ParseHeroClass(s)) << '"' << s << '"';
}
