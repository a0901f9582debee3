#include "items/ItemKind.h"

std::string_view ItemKindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Armor:
            return "Armor";
        case ItemKind::Boots:
            return "Boots";
        case ItemKind::Helmet:
            return "Helmet";
        case ItemKind::Necklace:
            return "Necklace";
        case ItemKind::Sword:
            return "Sword";
        case ItemKind::Bow:
            return "Bow";
        case ItemKind::Staff:
            return "Staff";
        case ItemKind::Shield:
            return "Shield";
        case ItemKind::Axe:
            return "Axe";
        case ItemKind::PotionLife:
            return "PotionLife";
        case ItemKind::PotionMana:
            return "PotionMana";
        case ItemKind::PotionCarac:
            return "PotionCarac";
        case ItemKind::PotionMagic:
            return "PotionMagic";
        case ItemKind::PotionReset:
            return "PotionReset";
        case ItemKind::Gold:
            return "Gold";
    }
    return "";
}

std::optional<ItemKind> ParseItemKind(std::string_view name) {
    for (ItemKind k : kItemKinds)
        if (ItemKindName(k) == name) return k;
    return std::nullopt;
}

// No default case: a new kind that is given no class is a compiler warning here.
ItemClass ClassOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::Armor:
            return ItemClass::Armor;
        case ItemKind::Boots:
            return ItemClass::Boots;
        case ItemKind::Helmet:
            return ItemClass::Helmet;
        case ItemKind::Necklace:
            return ItemClass::Necklace;
        case ItemKind::Shield:
            return ItemClass::Shield;
        case ItemKind::Sword:
        case ItemKind::Bow:
        case ItemKind::Staff:
        case ItemKind::Axe:
            return ItemClass::Arme;
        case ItemKind::PotionLife:
        case ItemKind::PotionMana:
        case ItemKind::PotionCarac:
        case ItemKind::PotionMagic:
        case ItemKind::PotionReset:
        case ItemKind::Gold:
            return ItemClass::Dropped;
    }
    return ItemClass::Dropped;
}
