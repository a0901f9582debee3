#pragma once
// The kinds of item and the record class each is built as. The names are what the inventory file,
// the item templates and the type words of the texts spell; they enter and leave the game only
// through ParseItemKind and ItemKindName, so a record whose type is misspelt is refused where it is
// read instead of turning into some other class further on.
#include <array>
#include <optional>
#include <string_view>

enum class ItemKind {
    Armor,
    Boots,
    Helmet,
    Necklace,
    Sword,
    Bow,
    Staff,
    Shield,
    Axe,
    PotionLife,
    PotionMana,
    PotionCarac,
    PotionMagic,
    PotionReset,
    Gold,
};

inline constexpr std::array<ItemKind, 15> kItemKinds = {
    ItemKind::Armor,       ItemKind::Boots,       ItemKind::Helmet,     ItemKind::Necklace,
    ItemKind::Sword,       ItemKind::Bow,         ItemKind::Staff,      ItemKind::Shield,
    ItemKind::Axe,         ItemKind::PotionLife,  ItemKind::PotionMana, ItemKind::PotionCarac,
    ItemKind::PotionMagic, ItemKind::PotionReset, ItemKind::Gold,
};

// The component class that carries an item of a kind: potions and gold are plain Dropped, the four
// weapons are Arme, the other equipment has a class of its own.
enum class ItemClass { Dropped, Arme, Armor, Boots, Helmet, Necklace, Shield };

std::optional<ItemKind> ParseItemKind(std::string_view name);
std::string_view ItemKindName(ItemKind kind);
ItemClass ClassOf(ItemKind kind);
inline bool IsWeapon(ItemKind kind) {
    return ClassOf(kind) == ItemClass::Arme;
}
