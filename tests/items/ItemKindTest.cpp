/*
 * Holds the item kinds to a hand-written table of names and classes, checking the name in both
 * directions so that what is saved can be read again. A second test feeds the parser near misses,
 * which must give no kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/ItemKind.h"

// The names are the inventory file's type strings: a changed one makes saved items unreadable.
TEST(ItemKind, EachKindHasItsStoredNameAndClassAndParsesBack) {
    struct Row {
        ItemKind kind;
        const char* name;
        ItemClass cls;
    };
    const Row table[] = {
        {ItemKind::Armor, "Armor", ItemClass::Armor},
        {ItemKind::Boots, "Boots", ItemClass::Boots},
        {ItemKind::Helmet, "Helmet", ItemClass::Helmet},
        {ItemKind::Necklace, "Necklace", ItemClass::Necklace},
        {ItemKind::Sword, "Sword", ItemClass::Arme},
        {ItemKind::Bow, "Bow", ItemClass::Arme},
        {ItemKind::Staff, "Staff", ItemClass::Arme},
        {ItemKind::Shield, "Shield", ItemClass::Shield},
        {ItemKind::Axe, "Axe", ItemClass::Arme},
        {ItemKind::PotionLife, "PotionLife", ItemClass::Dropped},
        {ItemKind::PotionMana, "PotionMana", ItemClass::Dropped},
        {ItemKind::PotionCarac, "PotionCarac", ItemClass::Dropped},
        {ItemKind::PotionMagic, "PotionMagic", ItemClass::Dropped},
        {ItemKind::PotionReset, "PotionReset", ItemClass::Dropped},
        {ItemKind::Gold, "Gold", ItemClass::Dropped},
    };
    // A kind added without a row stops the test here. Equal sizes, and every one of the distinct
    // rows being found in the set, also mean that kItemKinds repeats nothing.
    ASSERT_EQ(std::size(table), kItemKinds.size());
    std::set<ItemKind> listed(kItemKinds.begin(), kItemKinds.end());
    for (const Row& r : table) {
        EXPECT_TRUE(listed.count(r.kind)) << r.name;
        EXPECT_EQ(ItemKindName(r.kind), r.name);
        EXPECT_EQ(ParseItemKind(r.name), r.kind) << r.name;
        EXPECT_EQ(ClassOf(r.kind), r.cls) << r.name;
        // True for Sword, Bow, Staff and Axe only.
        EXPECT_EQ(IsWeapon(r.kind), r.cls == ItemClass::Arme) << r.name;
    }
}

TEST(ItemKind, AnythingButAnExactNameIsRefused) {
    // Covers wrong case, a trailing space, a shortened name and "Arme", which names a class and
    // not a kind.
    for (const char* s :
         {"", "sword", "SWORD", "Sword ", "Shild", "Potion", "Enemy", "Chest", "Arme", "Weapon"})
        EXPECT_FALSE(ParseItemKind(s)) << '"' << s << '"';
}
