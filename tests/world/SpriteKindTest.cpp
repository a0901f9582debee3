/*
 * Checks that five sprite kinds convert to their template names and back, while None and Item have
 * an empty name and can't be parsed.
 */
#include <gtest/gtest.h>

#include "world/SpriteKind.h"

TEST(SpriteKind, TheNamedKindsRoundTripThroughTheirTemplateNames) {
    const std::pair<SpriteKind, const char*> table[] = {
        {SpriteKind::Enemy, "Enemy"},   {SpriteKind::Blacksmith, "Blacksmith"},
        {SpriteKind::Healer, "Healer"}, {SpriteKind::Soldat, "Soldat"},
        {SpriteKind::Chest, "Chest"},
    };
    for (auto [k, name] : table) {
        EXPECT_EQ(SpriteKindName(k), name);
        EXPECT_EQ(ParseSpriteKind(name), k) << name;
    }
}

// Parsing needs the exact name: a different case, as in enemy, or a trailing digit, as in Chest0,
// is refused.
TEST(SpriteKind, NoneItemsAndStrangersAreNotParsed) {
    EXPECT_EQ(SpriteKindName(SpriteKind::None), "");
    EXPECT_EQ(SpriteKindName(SpriteKind::Item), "");
    for (const char* s : {"", "Item", "None", "enemy", "Sword", "Gold", "Chest0"})
        EXPECT_FALSE(ParseSpriteKind(s)) << '"' << s << '"';
}
