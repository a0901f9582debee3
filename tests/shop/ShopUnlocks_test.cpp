// The dark items the sellers offer open up with the quests completed: each from its quest on, not one
// quest before, only for the classes that wear it and not while the hero owns one.
#include <gtest/gtest.h>

#include <string>

#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "shop/ShopStock.h"
#include "support/TestPlatform.h"

namespace {
bool OffersDark(SpriteKind seller, HeroClass classe, int questsDone, ItemKind kind, bool ownsOne = false) {
    ShopStock::Buyer b;
    b.classe = classe;
    b.level = 12;
    b.questsDone = questsDone;
    b.owns = [&](ItemKind k, int rare) { return ownsOne && rare == 4 && k == kind; };
    GameObject* holder = World::Current().Create("Stock");
    bool found = false;
    for (const Dropped* d : ShopStock::Draw(seller, b, holder))
        found = found || (d->GetItemKind() == kind && d->Rare == 4 && d->Aspect == 7);
    World::Current().DestroyImmediate(holder);
    return found;
}
}  // namespace

TEST(ShopUnlocks, EachDarkItemFromItsQuestOnForTheClassesThatWearIt) {
    const SpriteKind smith = SpriteKind::Blacksmith, healer = SpriteKind::Healer;
    struct Case {
        SpriteKind seller;
        ItemKind kind;
        int quests;  // completed quests from which it is offered
        HeroClass classe;
        bool wears;
    };
    const Case cases[] = {
        {smith, ItemKind::Boots, 1, HeroClass::Wizard, true},
        {smith, ItemKind::Armor, 3, HeroClass::Archer, true},
        {smith, ItemKind::Helmet, 5, HeroClass::Necro, true},
        {smith, ItemKind::Sword, 8, HeroClass::Warrior, true},
        {smith, ItemKind::Sword, 8, HeroClass::Necro, true},
        {smith, ItemKind::Sword, 8, HeroClass::Archer, false},
        {smith, ItemKind::Bow, 8, HeroClass::Archer, true},
        {smith, ItemKind::Bow, 8, HeroClass::Warrior, false},
        {healer, ItemKind::Necklace, 7, HeroClass::Warrior, true},
        {healer, ItemKind::Staff, 8, HeroClass::Wizard, true},
        {healer, ItemKind::Staff, 8, HeroClass::Archer, false},
    };
    TestPlatform p;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ItemKindName(c.kind)) + " for class " +
                     std::to_string(static_cast<int>(c.classe)));
        EXPECT_FALSE(OffersDark(c.seller, c.classe, c.quests - 1, c.kind)) << "a quest early";
        EXPECT_EQ(OffersDark(c.seller, c.classe, c.quests, c.kind), c.wears);
        EXPECT_FALSE(OffersDark(c.seller, c.classe, 8, c.kind, true)) << "while he owns one";
    }
}
