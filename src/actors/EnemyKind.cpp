/*
 * Turns a template's name into its kind: one trailing "(Clone)" is dropped, then the whole name is
 * compared, case included, with a fixed table, so "Bat(Clone)" gives Bat and "bat" gives Common.
 */
#include "actors/EnemyKind.h"

#include <array>
#include <utility>

EnemyKind EnemyKindOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, EnemyKind>, 19> kNames{{
        {"Beetle", EnemyKind::Beetle},
        {"Spitter", EnemyKind::Spitter},
        {"Bat", EnemyKind::Bat},
        {"Scorpion", EnemyKind::Scorpion},
        {"Snake", EnemyKind::Snake},
        {"Ghost", EnemyKind::Ghost},
        {"Shadow", EnemyKind::Shadow},
        {"IceDaemon", EnemyKind::IceDaemon},
        {"LavaTroll", EnemyKind::LavaTroll},
        {"FireSkelet", EnemyKind::FireSkelet},
        {"Daemon", EnemyKind::Daemon},
        {"Skelet", EnemyKind::Skelet},
        {"SkeletWarrior", EnemyKind::SkeletWarrior},
        {"BowSkel", EnemyKind::BowSkel},
        {"GoatmanBow", EnemyKind::GoatmanBow},
        {"BeetleQueen", EnemyKind::BeetleQueen},
        {"SkeletKing", EnemyKind::SkeletKing},
        {"Dragon", EnemyKind::Dragon},
        {"Diable", EnemyKind::Diable},
    }};
    constexpr std::string_view clone = "(Clone)";
    if (name.ends_with(clone)) name.remove_suffix(clone.size());
    // Whole names are compared, so "Skelet" does not catch "SkeletWarrior" and the order of the
    // table does not matter.
    for (const auto& [n, kind] : kNames)
        if (n == name) return kind;
    // An empty name also ends here.
    return EnemyKind::Common;
}
