#pragma once
// The skill tree of each hero class: eight skills, shown two to a tab on the four tabs of the skills
// page. Their names, the hero level each tab needs, what a skill point may buy, and the texts of a
// page slot (the effect now, the effect at the next level, the level line and the requirement) with
// every number the page shows; the costs it writes are items/SkillCost's. What the skills
// do when used is the hero's business (actors/PlayerManager); this is what the player is shown and
// the rules of buying.
//
// Skills are numbered by index 0 to 7 here (the page's "num" is index + 1); a level L is the hero's
// effective level for the skill (points bought plus the equipment's bonus).
#include <array>
#include <string>

#include "core/HeroClass.h"

namespace SkillTree {
constexpr int Skills = 8;
constexpr int Tabs = 4;
// The necromancer's Summon Mastery (index 2) stops at this level.
constexpr int SummonMasteryMax = 5;

// Text id of the skill's name: 85 + 2 i (wizard), 105 + 2 i (warrior), 125 + 2 i (archer),
// 145 + 2 i (necromancer); 0 outside 0 to 7.
int NameId(HeroClass classe, int index);
// The name in the current language ("" outside 0 to 7).
std::string GetSkillName(HeroClass classe, int index);
// The skills of the current game's class (GlobalVars::Classe), as item descriptions name them.
std::string GetSkillName(int index);

// The tab of a skill (1 to 4) and the hero level it needs: 4 × (tab − 1).
int TabOf(int index);
int LevelNeeded(int index);

// What stops one more point going into a skill, or "" when it may be bought: the hero's level below
// the tab's, no point left, or Summon Mastery at its maximum (L is its effective level).
std::string RaiseRefusal(HeroClass classe, int index, int heroLevel, int magicPoints, int L);
inline bool CanRaise(HeroClass classe, int index, int heroLevel, int magicPoints, int L) {
    return RaiseRefusal(classe, index, heroLevel, magicPoints, L).empty();
}

// A new hero of `classe` brought to `heroLevel` (one skill point a level after the first, the first
// skill known at level 1) buys his way to `levels` one point at a time by the rules above: what
// stops him, or "" when he gets there.
std::string PlanRefusal(HeroClass classe, int heroLevel, const std::array<int, Skills>& levels);

// A page slot in the current language. I8 is ⌊base intelligence × 0.125⌋.
struct Slot {
    std::string title, level, desc, next, req;
    // The requirement is not met: the icon is shown dimmed (skills 3 to 8 only).
    bool dimmed = false;
};
Slot Describe(HeroClass classe, int index, int L, int I8, int heroLevel);

// A real as the page prints it: the shortest form ("5.5", "3", "2.25").
std::string Number(float v);
}  // namespace SkillTree
