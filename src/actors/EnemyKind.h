#pragma once
// The enemies that have a rule of their own (an immunity, a missile, a boss's action, where his
// effects sit), told apart by the name of their template once, when the enemy is set up. Every other
// enemy is Common.
#include <string_view>

enum class EnemyKind {
    Common,
    Beetle,
    Spitter,
    Bat,
    Scorpion,
    Snake,
    Ghost,
    Shadow,
    IceDaemon,
    LavaTroll,
    FireSkelet,
    Daemon,
    Skelet,
    SkeletWarrior,
    BowSkel,
    GoatmanBow,
    // The bosses.
    BeetleQueen,
    SkeletKing,
    Dragon,
    Diable,
};

// The kind of the template named `name` (an instance's "(Clone)" left out).
EnemyKind EnemyKindOf(std::string_view name);
