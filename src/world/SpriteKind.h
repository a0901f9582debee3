#pragma once
// What a tappable actor is, for the hero's control and combat: an enemy, one of the three town
// actors, a chest, or an item (whose own kind is the item's, see items/ItemKind.h). None is an actor
// the hero only walks to. The names are the templates' spelling of the "Type" field.
#include <optional>
#include <string_view>

enum class SpriteKind { None, Enemy, Blacksmith, Healer, Soldat, Chest, Item };

// The kinds a template or the code names by string: Enemy, Blacksmith, Healer, Soldat and Chest.
// Anything else, "" and "Item" included, is nullopt (items spell their own kind).
std::optional<SpriteKind> ParseSpriteKind(std::string_view name);
// "" for None and Item.
std::string_view SpriteKindName(SpriteKind kind);
