#include "world/SpriteKind.h"

std::string_view SpriteKindName(SpriteKind kind) {
    switch (kind) {
        case SpriteKind::Enemy:
            return "Enemy";
        case SpriteKind::Blacksmith:
            return "Blacksmith";
        case SpriteKind::Healer:
            return "Healer";
        case SpriteKind::Soldat:
            return "Soldat";
        case SpriteKind::Chest:
            return "Chest";
        case SpriteKind::None:
        case SpriteKind::Item:
            return "";
    }
    return "";
}

std::optional<SpriteKind> ParseSpriteKind(std::string_view name) {
    for (SpriteKind k : {SpriteKind::Enemy, SpriteKind::Blacksmith, SpriteKind::Healer, SpriteKind::Soldat,
                         SpriteKind::Chest})
        if (SpriteKindName(k) == name) return k;
    return std::nullopt;
}
