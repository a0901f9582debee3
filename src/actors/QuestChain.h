#pragma once
// The soldier's chain of eight quests, one step at a time: where each one leads (ruins or a nest, in
// which camp of the cycle), what its dungeon asks (a boss or every enemy), what the soldier says about
// it and what he gives for it. Pure data: the running quest (actors/Quest) reads its step here.
#include <array>
#include <optional>
#include <string_view>

#include "core/HeroClass.h"
#include "items/ItemKind.h"

namespace QuestChain {

inline constexpr int Count = 8;
// The highest stage reached from which quest n may be offered, in the first cycle of twenty.
inline constexpr std::array<int, Count> Thresholds{0, 2, 5, 7, 10, 12, 15, 17};

// What the hero brings home.
enum class Reward { DarkItem, MagicPotion, CaracPotion };

// The two kinds of entrance and the quest dungeon each leads to (stage -1 or -2).
inline constexpr int Ruins = 1;
inline constexpr int Nest = 2;

struct Step {
    Reward reward;
    int type;               // Ruins or Nest
    int campOffset;         // the camp holding the entrance: 20 c + campOffset
    std::string_view boss;  // the dungeon's boss template, empty for none
    bool bossGoal;          // killing the boss is enough; otherwise every enemy must die
    int infoText;           // the HUD line while the quest is accepted ("Find the nest ...")
};

const Step& At(int questNum);
// The dark item of a step whose reward is one; the last quest's weapon follows the hero's class.
std::optional<ItemKind> RewardKind(int questNum, HeroClass classe);
// The soldier's story for quest n (texts 402 to 409).
inline int StoryText(int questNum) {
    return 402 + questNum;
}
// "in the desert" ... "in the volcanic lands" for the camp of quest n.
inline int BiomeText(int questNum) {
    return 261 + At(questNum).campOffset / 5;
}
// The HUD line inside a boss quest's dungeon (0 when the quest asks for every enemy).
int BossText(int questNum);

}  // namespace QuestChain
