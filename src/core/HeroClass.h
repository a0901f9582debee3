#pragma once
// The four hero classes. The names are what the settings store, the hero templates ("Sprites/" +
// name) and the animation folders spell; they enter and leave the game only through these two
// functions, and everything inside compares the enum.
#include <array>
#include <optional>
#include <string_view>

enum class HeroClass { Archer, Warrior, Wizard, Necro };

inline constexpr std::array<HeroClass, 4> kHeroClasses = {HeroClass::Archer, HeroClass::Warrior,
                                                          HeroClass::Wizard, HeroClass::Necro};

// The class a stored or typed name stands for; nullopt for anything else (case counts).
std::optional<HeroClass> ParseHeroClass(std::string_view name);
std::string_view HeroClassName(HeroClass c);
