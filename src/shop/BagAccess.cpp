#include "shop/BagAccess.h"

#include "items/Inventory.h"

Dropped* BagAccess::Add(const Dropped& item) const {
    return bag_ ? bag_->Add(item) : nullptr;
}

void BagAccess::Remove(int n) const {
    if (bag_) bag_->Remove(n);
}

void BagAccess::ToggleFavorite(int n) const {
    if (bag_) bag_->SetFavorite(n);
}

Dropped* BagAccess::Worn(ItemKind kind) const {
    const auto slot = Inventory::SlotFor(kind);
    return bag_ && slot ? bag_->SlotItem(*slot) : nullptr;
}

int BagAccess::BagSize() const {
    return bag_ ? static_cast<int>(bag_->Package.size()) : 0;
}

Dropped* BagAccess::At(int n) const {
    return bag_ ? bag_->BagItem(n) : nullptr;
}

bool BagAccess::Full() const {
    return !bag_ || bag_->IsFull();
}
