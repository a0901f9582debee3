#pragma once
// The mana a skill takes when it is used: what arming a spell, summoning, a magic attack or a fire
// blow pays. The hero's casting pays it, the HUD compares it with the hero's mana to tint the skill's
// button and the skills page writes it, so the three never disagree.
#include "core/HeroClass.h"

// Skill `num` (1 to 8) of a hero class at effective level `level`; 0 for a skill that costs nothing
// and for another number.
float GetSkillCost(HeroClass classe, int num, int level);
