#include "shop/BagAccess.h"

#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace BagAccess {
namespace {
Inventory* Inv() {
    return GlobalVars::Inventory;
}
}  // namespace

Dropped* Add(const Dropped& item) {
    Inventory* inv = Inv();
    if (!inv || inv->GetEmptyPos() < 0) return nullptr;
    Dropped* copy = inv->MakeItem(item.Class(), {});
    copy->Copy(item);
    copy->SetFloor(false);
    copy->InitDropped("Menus", 15);
    inv->PickUp(copy);
    return copy;
}

void Remove(int n) {
    Inventory* inv = Inv();
    if (!inv || n < 0 || n >= static_cast<int>(inv->Package.size())) return;
    if (Dropped* d = inv->Package[static_cast<size_t>(n)].get()) World::Current().DestroyImmediate(d->gameObject);
    inv->Package[static_cast<size_t>(n)] = nullptr;
}

void ToggleFavorite(int n) {
    if (Dropped* d = At(n)) d->SetFavorite();
}

Dropped* Worn(ItemKind kind) {
    Inventory* inv = Inv();
    if (!inv) return nullptr;
    switch (kind) {
        case ItemKind::Helmet:
            return inv->GetHead();
        case ItemKind::Necklace:
            return inv->GetNeck();
        case ItemKind::Armor:
            return inv->GetChest();
        case ItemKind::Shield:
            return inv->GetLeft();
        case ItemKind::Boots:
            return inv->GetFoots();
        case ItemKind::Sword:
        case ItemKind::Axe:
        case ItemKind::Bow:
        case ItemKind::Staff:
            return inv->GetRight();
        default:
            return nullptr;
    }
}

int BagSize() {
    return Inv() ? static_cast<int>(Inv()->Package.size()) : 0;
}

Dropped* At(int n) {
    if (n < 0 || n >= BagSize()) return nullptr;
    return Inv()->Package[static_cast<size_t>(n)].get();
}

bool Full() {
    return !Inv() || Inv()->GetEmptyPos() < 0;
}
}  // namespace BagAccess
