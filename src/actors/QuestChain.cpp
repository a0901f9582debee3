/*
 * Holds the quest table and the lookups that go with it, all keyed by the same quest number. The
 * two switches repeat facts of the table: RewardKind has a case for each DarkItem row, and
 * BossText for each row whose bossGoal is true. Changing or reordering a row therefore means
 * changing the switches too.
 */
#include "actors/QuestChain.h"

#include <algorithm>

namespace QuestChain {
namespace {
constexpr std::array<Step, Count> kSteps{{
    {Reward::DarkItem, Nest, 0, "", false, 252},
    {Reward::MagicPotion, Ruins, 0, "Enemies/Dungeon/SkeletKing", true, 253},
    {Reward::DarkItem, Nest, 5, "Enemies/Pyramide/BeetleQueen", true, 252},
    {Reward::CaracPotion, Ruins, 5, "", false, 253},
    {Reward::DarkItem, Nest, 10, "Enemies/Pyramide/BeetleQueen", false, 252},
    {Reward::MagicPotion, Ruins, 10, "Enemies/Dungeon/SkeletKing", true, 253},
    {Reward::DarkItem, Nest, 15, "Enemies/Grotte/Dragon", true, 254},
    // The last ruins hold three bosses instead of one: every enemy must die.
    {Reward::DarkItem, Ruins, 15, "", false, 253},
}};
}  // namespace

const Step& At(int questNum) {
    // The running quest's number reaches Count once the chain is finished; the clamp then yields
    // the last row instead of reading past the table.
    return kSteps[static_cast<size_t>(std::clamp(questNum, 0, Count - 1))];
}

std::optional<ItemKind> RewardKind(int questNum, HeroClass classe) {
    switch (questNum) {
        case 0:
            return ItemKind::Boots;
        case 2:
            return ItemKind::Armor;
        case 4:
            return ItemKind::Helmet;
        case 6:
            return ItemKind::Necklace;
        case 7:
            if (classe == HeroClass::Archer) return ItemKind::Bow;
            if (classe == HeroClass::Wizard) return ItemKind::Staff;
            return ItemKind::Sword;
        default:
            return std::nullopt;
    }
}

// Quest 4 has a boss but bossGoal false, so it gets 0 and its line counts enemies.
int BossText(int questNum) {
    switch (questNum) {
        case 1:
            return 242;
        case 2:
            return 243;
        case 5:
            return 244;
        case 6:
            return 245;
        default:
            return 0;
    }
}

}  // namespace QuestChain
