#pragma once
// What a blow, a ball or a bolt carries besides its figures: it picks the immunities that apply,
// freezing and poisoning, the effect shown on the one hit and whether the hit makes him flinch.
// Templates name it by the strings of ParseDamageKind; the code only ever holds the enum.
#include <optional>
#include <string_view>

enum class DamageKind {
    Plain,  // a blow with nothing added
    Fire,
    Ice,
    Lightning,
    Poison,
    Holy,
    Shock,  // the mana ball and the stunning blows: always makes him flinch, gets through the ghosts
    Heavy,  // the warrior's heavy blows: always makes him flinch
};

// "" (Plain), "Fire", "Ice", "Lightning", "Poison", "Holy", "Choc" (Shock), "Fort" (Heavy); nothing
// for another name.
std::optional<DamageKind> ParseDamageKind(std::string_view name);
