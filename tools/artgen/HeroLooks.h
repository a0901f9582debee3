#pragma once
// What each body part of the hero looks like for each class and each worn piece: look 1 is the
// class's own clothes (nothing worn), 2 to 6 the five ordinary looks of an item, 7 the hero's item
// (gold) and 8 the dark item.
#include <string>

#include "ArtKit.h"
#include "HeroPose.h"

namespace HeroLooks {
struct Who {
    std::string classe;  // "Archer", "Warrior", "Wizard", "Necro"
    int look = 1;        // 1 to 8
};
void Foots(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w);
void Chest(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w);
void Head(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w);
void Left(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w);
// weapon: "Sword", "Axe", "Bow", "Staff".
void Right(const ArtKit::Pen& pen, const HeroPose::Pose& p, const Who& w, const std::string& weapon);
// The tier colour of worn armour, look 2 to 8.
Rgba Metal(int look);
}  // namespace HeroLooks
