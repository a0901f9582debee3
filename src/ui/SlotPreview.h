#pragma once
// What the slot screen shows of a save slot, read from its files: whether it is in use, the class
// (a missing or strange "_Classe" is shown as a Necro), the worn pieces and the eight skill levels.
#include <array>
#include <optional>

#include "core/HeroClass.h"
#include "ui/HeroFigure.h"

struct SlotPreview {
    bool inUse = false;
    HeroClass classe = HeroClass::Necro;
    // Looks and skills only when the slot has an inventory file; a hero file without one shows
    // nothing but the card.
    std::optional<FigureLooks> looks;
    std::array<int, 8> skills{};

    static SlotPreview Read(int slot);
};
