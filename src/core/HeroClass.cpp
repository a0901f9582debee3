#include "core/HeroClass.h"

std::string_view HeroClassName(HeroClass c) {
    switch (c) {
        case HeroClass::Archer:
            return "Archer";
        case HeroClass::Warrior:
            return "Warrior";
        case HeroClass::Wizard:
            return "Wizard";
        case HeroClass::Necro:
            return "Necro";
    }
    return "";
}

std::optional<HeroClass> ParseHeroClass(std::string_view name) {
    for (HeroClass c : kHeroClasses)
        if (HeroClassName(c) == name) return c;
    return std::nullopt;
}
