// The bag, equipping, who may wear what, the screen's bubbles, opening and closing.
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "items/InventoryView.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "world/StageDirector.h"

void Inventory::Changed() {
    if (View) View->ContentChanged();
}

int Inventory::GetEmptyPos() const {
    for (size_t k = 0; k < Package.size(); ++k)
        if (!Package[k]) return static_cast<int>(k);
    return Package.size() < BagSize ? static_cast<int>(Package.size()) : -1;
}

bool Inventory::IsFull() const {
    return GetEmptyPos() < 0;
}

Dropped* Inventory::BagItem(int cell) const {
    if (cell < 0 || static_cast<size_t>(cell) >= Package.size()) return nullptr;
    return Package[static_cast<size_t>(cell)].get();
}

void Inventory::PutInBag(Dropped* item, int cell) {
    item->gameObject->SetParent(BagPage(), false);
    item->gameObject->localPosition = CellPos(cell);
    if (static_cast<size_t>(cell) == Package.size())
        Package.emplace_back(item);
    else
        Package[static_cast<size_t>(cell)] = item;
}

void Inventory::PickUp(Dropped* item) {
    const int pos = GetEmptyPos();
    if (!item || pos < 0) return;
    item->SetFloor(false);
    item->SetLayer("Menus", 15);
    PutInBag(item, pos);
    Changed();
}

Dropped* Inventory::Add(const Dropped& source) {
    const int pos = GetEmptyPos();
    if (pos < 0) return nullptr;
    Dropped* item = MakeItem(ClassOf(source.GetItemKind()), BagPage(), CellPos(pos));
    item->Copy(source);
    item->SetFloor(false);
    item->InitDropped("Menus", 15);
    PutInBag(item, pos);
    Changed();
    return item;
}

void Inventory::Remove(int cell) {
    Dropped* item = BagItem(cell);
    if (item) World::Current().DestroyImmediate(item->gameObject);
    if (cell >= 0 && static_cast<size_t>(cell) < Package.size()) Package[static_cast<size_t>(cell)] = nullptr;
    Unselect();
    Changed();
}

void Inventory::SetFavorite(int cell) {
    if (Dropped* item = BagItem(cell)) item->SetFavorite();
}

std::optional<EquipSlot> Inventory::SlotFor(ItemKind kind) {
    // The item's class decides its slot; every weapon kind is held in the right hand.
    switch (ClassOf(kind)) {
        case ItemClass::Helmet:
            return EquipSlot::Head;
        case ItemClass::Necklace:
            return EquipSlot::Neck;
        case ItemClass::Armor:
            return EquipSlot::Chest;
        case ItemClass::Boots:
            return EquipSlot::Foots;
        case ItemClass::Shield:
            return EquipSlot::Left;
        case ItemClass::Arme:
            return EquipSlot::Right;
        case ItemClass::Dropped:
            return std::nullopt;
    }
    return std::nullopt;
}

bool Inventory::MayEquip(const Dropped& item) const {
    const ItemKind kind = item.GetItemKind();
    const auto slot = SlotFor(kind);
    if (!slot) return false;
    const HeroClass cls = GlobalVars::Classe;
    if (*slot == EquipSlot::Right) {
        switch (cls) {
            case HeroClass::Warrior:
                return kind == ItemKind::Sword || kind == ItemKind::Axe;
            case HeroClass::Necro:
                return kind == ItemKind::Sword;
            case HeroClass::Archer:
                return kind == ItemKind::Bow;
            case HeroClass::Wizard:
                return kind == ItemKind::Staff;
        }
        return false;
    }
    if (*slot == EquipSlot::Left) {
        if (cls != HeroClass::Warrior && cls != HeroClass::Necro) return false;
        const auto weapon = GetArmeType();
        return weapon != ItemKind::Bow && weapon != ItemKind::Staff;
    }
    return true;
}

bool Inventory::Equip(int cell) {
    Dropped* item = BagItem(cell);
    if (!item || !MayEquip(*item)) return false;
    const EquipSlot slot = *SlotFor(item->GetItemKind());
    Dropped* former = SlotItem(slot);
    item->gameObject->SetParent(WornHolder(), false);
    item->gameObject->localPosition = SlotPos(slot);
    SetSlotItem(slot, item);
    Package[static_cast<size_t>(cell)] = nullptr;
    if (former) PutInBag(former, cell);
    if (slot == EquipSlot::Right) {
        const ItemKind weapon = item->GetItemKind();
        if (weapon == ItemKind::Axe && GlobalVars::Classe == HeroClass::Warrior && Owner)
            Owner->DeactivateZeal();
        // A shield needs a one-handed weapon beside it.
        if (equipped.Left && weapon != ItemKind::Sword && weapon != ItemKind::Axe) {
            Shield* shield = equipped.Left.get();
            equipped.Left = nullptr;
            const int free = GetEmptyPos();
            if (free >= 0) {
                PutInBag(shield, free);
            } else {
                shield->SetFloor(true);
                shield->SetLayer("Floors", 10);
                if (Owner)
                    Owner->LayOnFloor(*shield);
                else
                    World::Current().DestroyImmediate(shield->gameObject);
            }
        }
    }
    Unselect();
    Changed();
    return true;
}

void Inventory::Unselect() {
    SelectedObj = -1;
}

void Inventory::ShowTuto(int index) {
    if (index < 0 || index >= 3) return;
    if (!TutoState[static_cast<size_t>(index)]) TutoShown[static_cast<size_t>(index)] = true;
}

void Inventory::HideTuto(int index) {
    if (index < 0 || index >= 3) return;
    const auto i = static_cast<size_t>(index);
    if (!TutoShown[i]) return;
    TutoShown[i] = false;
    TutoState[i] = true;
}

void Inventory::OpenInventory() {
    if (!Package.empty() && Package[0]) ShowTuto(1);
    UpdateHerosObject();
    Opened = true;
    Page = InventoryPage::Inventory;
    Unselect();
    if (View) View->OpenScreen();
    Changed();
}

void Inventory::OpenSkills() {
    if (Owner && Owner->OwnerCaracPoints() > 0) ShowTuto(0);
    Opened = true;
    Page = InventoryPage::Skills;
    SkillTab = 1;
    Unselect();
    if (View) View->OpenScreen();
    Changed();
}

void Inventory::Close() {
    if (!Opened) return;
    HideTuto(0);
    Opened = false;
    Unselect();
    if (View) View->CloseScreen();
    if (Owner) Owner->EquipmentChanged();
    if (Owner) Owner->SaveGame();
    if (onClosed) onClosed();
}

void Inventory::UpdateTexts() {
    for (EquipSlot slot : kEquipSlots)
        if (Dropped* item = SlotItem(slot)) item->UpdateTexts();
    for (const auto& item : Package)
        if (item) item->UpdateTexts();
}
