// An item holds only kinds of its own class, whichever way the kind arrives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/SaveDirFixture.h"
#include "items/Arme.h"
#include "items/ItemsDatas.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/TemplateBuilder.h"
#include "platform/World.h"

namespace {
// SaveDirFixture supplies the log that ReadLog returns, which is how these tests see the reason
// for a refusal.
class ItemClassGuard : public SaveDirFixture {
protected:
    World world;
    template <class T>
    T* Make() {
        return world.Create("Item")->AddComponent<T>();
    }
};
}  // namespace

TEST_F(ItemClassGuard, EachClassStartsAsAKindOfItsOwn) {
    // No kind has been set yet, so these are the defaults. The Shield and Gold checks further down
    // rely on them.
    EXPECT_EQ(Make<Dropped>()->GetItemKind(), ItemKind::Gold);
    EXPECT_EQ(Make<Arme>()->GetItemKind(), ItemKind::Sword);
    EXPECT_EQ(Make<Shield>()->Type(), "Shield");
    EXPECT_EQ(Make<Shield>()->Kind(), SpriteKind::Item);
}

TEST_F(ItemClassGuard, AKindOfAnotherClassIsRefusedAndTheItemKeepsItsOwn) {
    Arme* w = Make<Arme>();
    // Bow is not the Sword a new Arme starts with, so finding Bow after two refusals shows that
    // the last accepted kind stays and is not reset.
    EXPECT_TRUE(w->SetItemKind(ItemKind::Bow));
    EXPECT_FALSE(w->SetItemKind(ItemKind::Shield));
    EXPECT_FALSE(w->SetItemKind(ItemKind::PotionLife));
    EXPECT_EQ(w->GetItemKind(), ItemKind::Bow);
    EXPECT_EQ(w->Type(), "Bow");

    // A record read into the wrong class does not change its kind either.
    Shield* s = Make<Shield>();
    ItemsDatas rec;
    rec.Type = "Sword";
    s->Load(rec);
    EXPECT_EQ(s->GetItemKind(), ItemKind::Shield);
    EXPECT_NE(ReadLog().find("a Shield cannot be a Sword"), std::string::npos);
}

TEST_F(ItemClassGuard, ATemplateNamesAnItemKindOrIsRefused) {
    Dropped* potion = Make<Dropped>();
    // The two keys differ only in case: "type" names the component class, "Type" the item kind.
    TemplateBuilder::Configure(*potion, {{"type", "Dropped"}, {"Type", "PotionMana"}}, "Test/PotionMana");
    EXPECT_EQ(potion->GetItemKind(), ItemKind::PotionMana);

    Dropped* odd = Make<Dropped>();
    // Two different refusals: "Elixir" parses to no kind, while "Sword" is a real kind whose class
    // is Arme. Both must leave the starting Gold.
    TemplateBuilder::Configure(*odd, {{"type", "Dropped"}, {"Type", "Elixir"}}, "Test/Elixir");
    TemplateBuilder::Configure(*odd, {{"type", "Dropped"}, {"Type", "Sword"}}, "Test/FloorSword");
    EXPECT_EQ(odd->GetItemKind(), ItemKind::Gold);
    const std::string log = ReadLog();
    EXPECT_NE(log.find("Test/Elixir: bad value for Dropped: \"Elixir\" is no item type"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Test/FloorSword: bad value for Dropped"), std::string::npos) << log;
}
