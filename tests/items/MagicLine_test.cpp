// A hero's or dark weapon or shield says which element its magic deals: "+N fire damage" for fire
// (MagicType 0), "+N ice damage" for ice, never the other one.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalVars.h"
#include "items/Arme.h"
#include "items/ItemKind.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
template <class T>
void ExpectTheLineOfItsElement(World& world, ItemKind kind, int rare) {
    auto* item = world.Create(std::string(ItemKindName(kind)))->AddComponent<T>();
    item->Init(12, rare, 1, kind);
    const std::string line = std::to_string(item->GetBonusMagic());
    const std::string fire = "+" + line + " fire damage", ice = "+" + line + " ice damage";
    const bool isFire = item->GetMagicType() == 0;
    const std::string& special = item->GetSpecial();
    EXPECT_NE(special.find(isFire ? fire : ice), std::string::npos)
        << ItemKindName(kind) << " rarity " << rare << ": " << special;
    EXPECT_EQ(special.find(isFire ? ice : fire), std::string::npos)
        << ItemKindName(kind) << " rarity " << rare << ": " << special;
    world.DestroyImmediate(item->gameObject);
}
}  // namespace

TEST(MagicLine, HerosAndDarkItemsNameTheElementTheyDeal) {
    GlobalVars::Reset();
    GlobalVars::Language = "en";
    World world;
    for (int rare : {3, 4}) {
        ExpectTheLineOfItsElement<Shield>(world, ItemKind::Shield, rare);
        for (ItemKind kind : {ItemKind::Sword, ItemKind::Axe, ItemKind::Bow, ItemKind::Staff})
            ExpectTheLineOfItsElement<Arme>(world, kind, rare);
    }
    GlobalVars::Reset();
}
