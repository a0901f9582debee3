#pragma once
// The spell the hero has armed and casts at the "Cast" event of his animation.
enum class Spell { None, ManaBall, Jump, Lightning, IceRing, Healing };
