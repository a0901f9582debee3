#pragma once
// The mana a skill is shown to cost, which the HUD compares with the hero's mana to tint the skill's
// button. What a cast really takes is the spell's own business.
#include "core/HeroClass.h"

// Skill `num` (1 to 8) of a hero class at effective level `level`; 0 for another number.
float GetSkillCost(HeroClass classe, int num, int level);
