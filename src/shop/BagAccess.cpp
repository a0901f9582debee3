#include "shop/BagAccess.h"

#include "core/GlobalVars.h"
#include "items/Inventory.h"

namespace BagAccess {
namespace {
Inventory* Inv() {
    return GlobalVars::Inventory;
}
}  // namespace

Dropped* Add(const Dropped& item) {
    return Inv() ? Inv()->Add(item) : nullptr;
}

void Remove(int n) {
    if (Inv()) Inv()->Remove(n);
}

void ToggleFavorite(int n) {
    if (Inv()) Inv()->SetFavorite(n);
}

Dropped* Worn(ItemKind kind) {
    const auto slot = Inventory::SlotFor(kind);
    return Inv() && slot ? Inv()->SlotItem(*slot) : nullptr;
}

int BagSize() {
    return Inv() ? static_cast<int>(Inv()->Package.size()) : 0;
}

Dropped* At(int n) {
    return Inv() ? Inv()->BagItem(n) : nullptr;
}

bool Full() {
    return !Inv() || Inv()->IsFull();
}
}  // namespace BagAccess
