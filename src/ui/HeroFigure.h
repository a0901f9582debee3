#pragma once
// The hero standing as the game draws him: the first frame of his five body-part sheets
// ("Art/Hero/<class>/<part><n>"), stacked in the order the hero template stacks them, over one
// square box. The slot cards show a saved hero in what he wears; the class screen shows each class
// in its own clothes.
#include <string>
#include <string_view>

#include "core/HeroClass.h"
#include "platform/Math.h"

class GameObject;

struct FigureLooks {
    // The numbers after each part's name: 1 is the class's own clothes.
    int foots = 1, chest = 1, head = 1, left = 1;
    // The weapon sheet after "Right": "Bow1", "Sword3", "Axe2", or "1" for an empty hand.
    std::string right = "1";
};

// The class's starting look: its clothes and its first weapon.
FigureLooks StartingLooks(HeroClass c);

// The five parts as children of `parent`, over a square box of `size` pixels pinned like any widget.
void AddHeroFigure(GameObject* parent, HeroClass c, const FigureLooks& looks, std::string_view anchor,
                   Vec2 offset, float size, int order);
