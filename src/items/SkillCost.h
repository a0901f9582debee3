#pragma once
// The mana a skill takes when it is used: what arming a spell, summoning, a magic attack, a fire blow
// or a special arrow pays. One table holds it with where the skills page writes it, so what casting
// pays, what the HUD compares with the hero's mana to tint the skill's button and what the page shows
// come from the same row.
#include "core/HeroClass.h"

// Skill `num` (1 to 8) of a hero class at effective level `level`; 0 for a skill that costs nothing
// and for another number.
float GetSkillCost(HeroClass classe, int num, int level);

// Where the skills page writes skill `num`'s cost among the figures of its text (0 for the first);
// -1 when its text shows no cost.
int SkillCostShownAt(HeroClass classe, int num);
