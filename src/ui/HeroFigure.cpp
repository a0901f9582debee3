/*
 * Draws a hero as five images of equal size laid over one another at the same spot, with sprite
 * paths built from the class name and the chosen looks.
 */
#include "ui/HeroFigure.h"

#include "ui/ScreenKit.h"
#include "ui/UiImage.h"

// Classes other than Archer and Wizard get the sword; the other looks keep their defaults.
FigureLooks StartingLooks(HeroClass c) {
    FigureLooks l;
    l.right = c == HeroClass::Archer ? "Bow1" : c == HeroClass::Wizard ? "Staff1" : "Sword1";
    return l;
}

void AddHeroFigure(GameObject* parent, HeroClass c, const FigureLooks& looks, std::string_view anchor,
                   Vec2 offset, float size, int order) {
    const std::string base = "Art/Hero/" + std::string(HeroClassName(c)) + "/";
    // List order is stacking order: Foots takes order and Right order + 4, so a figure uses five
    // consecutive values. A chest of 2 gives a path ending in "Chest2#0".
    const std::pair<const char*, std::string> parts[] = {{"Foots", std::to_string(looks.foots)},
                                                         {"Chest", std::to_string(looks.chest)},
                                                         {"Left", std::to_string(looks.left)},
                                                         {"Head", std::to_string(looks.head)},
                                                         {"Right", looks.right}};
    int k = 0;
    for (const auto& [part, number] : parts)
        ScreenKit::AddImage(parent, std::string("Hero") + part, base + part + number + "#0", anchor, offset,
                            {size, size}, order + k++);
}
