#include "actors/DamageKind.h"

#include <array>
#include <utility>

std::optional<DamageKind> ParseDamageKind(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, DamageKind>, 8> kNames{{
        {"", DamageKind::Plain},
        {"Fire", DamageKind::Fire},
        {"Ice", DamageKind::Ice},
        {"Lightning", DamageKind::Lightning},
        {"Poison", DamageKind::Poison},
        {"Holy", DamageKind::Holy},
        {"Choc", DamageKind::Shock},
        {"Fort", DamageKind::Heavy},
    }};
    for (const auto& [n, kind] : kNames)
        if (n == name) return kind;
    return std::nullopt;
}
