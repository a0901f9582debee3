#include "items/Inventory.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/ItemFactory.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
template <class T, class C>
int Val(const Ref<T>& slot, int (C::*get)() const) {
    // Far beyond any rolled value: a figure from a damaged file cannot make the sums of the six
    // slots, or the hero's figures derived from them, overflow.
    constexpr int kMaxFigure = 1000000;
    return slot ? std::clamp((static_cast<const C*>(slot.get())->*get)(), -kMaxFigure, kMaxFigure) : 0;
}
}  // namespace

void Inventory::Awake() {
    GlobalVars::Inventory = this;
    bagPage_ = Holder("Inventory");
    worn_ = Holder("Equipped");
}

// The holders stay inactive: the items under them are shown by the screen, never in the world.
GameObject* Inventory::Holder(const char* name) {
    GameObject* o = gameObject->Find(name);
    if (!o) o = World::Current().Create(name, gameObject);
    o->SetActive(false);
    return o;
}

Vec3 Inventory::CellPos(int cell) {
    return {FirstCase.x + Ecart * static_cast<float>(cell % BagColumns),
            FirstCase.y - Ecart * static_cast<float>(cell / BagColumns), 0};
}

Vec3 Inventory::SlotPos(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Head:
            return HeadPos;
        case EquipSlot::Neck:
            return NeckPos;
        case EquipSlot::Chest:
            return ChestPos;
        case EquipSlot::Right:
            return RightPos;
        case EquipSlot::Left:
            return LeftPos;
        case EquipSlot::Foots:
            return FootsPos;
    }
    return {};
}

Dropped* Inventory::SlotItem(EquipSlot slot) const {
    switch (slot) {
        case EquipSlot::Head:
            return Head.get();
        case EquipSlot::Neck:
            return Neck.get();
        case EquipSlot::Chest:
            return Chest.get();
        case EquipSlot::Right:
            return Right.get();
        case EquipSlot::Left:
            return Left.get();
        case EquipSlot::Foots:
            return Foots.get();
    }
    return nullptr;
}

void Inventory::SetSlotItem(EquipSlot slot, Dropped* item) {
    switch (slot) {
        case EquipSlot::Head:
            Head = dynamic_cast<Helmet*>(item);
            break;
        case EquipSlot::Neck:
            Neck = dynamic_cast<Necklace*>(item);
            break;
        case EquipSlot::Chest:
            Chest = dynamic_cast<Armor*>(item);
            break;
        case EquipSlot::Right:
            Right = dynamic_cast<Arme*>(item);
            break;
        case EquipSlot::Left:
            Left = dynamic_cast<Shield*>(item);
            break;
        case EquipSlot::Foots:
            Foots = dynamic_cast<Boots*>(item);
            break;
    }
}

void Inventory::OnDestroy() {
    if (GlobalVars::Inventory == this) GlobalVars::Inventory = nullptr;
}

void Inventory::Start() {
    if (!GlobalVars::Load && !Right) CreateStartingWeapon();
}

Dropped* Inventory::MakeItem(ItemClass c, GameObject* parent, Vec3 localPosition) {
    GameObject* obj = World::Current().Create("Item", parent ? parent : gameObject);
    obj->localPosition = localPosition;
    Dropped* item = AddItem(obj, c);
    item->SetFloor(false);
    return item;
}

void Inventory::CreateStartingWeapon() {
    ItemKind type = ItemKind::Sword;
    switch (GlobalVars::Classe) {
        case HeroClass::Archer:
            type = ItemKind::Bow;
            break;
        case HeroClass::Wizard:
            type = ItemKind::Staff;
            break;
        case HeroClass::Warrior:
        case HeroClass::Necro:
            type = ItemKind::Sword;
            break;
    }
    if (Arme* old = Right.get()) World::Current().DestroyImmediate(old->gameObject);
    Arme* w = MakeItem<Arme>(WornHolder(), RightPos);
    w->Init(1, 0, 1, type);
    w->InitDropped("Menus", 15);
    Right = w;
    if (Owner) Owner->EquipmentChanged();
    Changed();
}

int Inventory::GetBonusStr() const {
    return Val(Right, &Dropped::GetBonusStr) + Val(Head, &Dropped::GetBonusStr) +
           Val(Left, &Dropped::GetBonusStr) + Val(Foots, &Dropped::GetBonusStr) +
           Val(Neck, &Dropped::GetBonusStr) + Val(Chest, &Dropped::GetBonusStr);
}
int Inventory::GetBonusDex() const {
    return Val(Right, &Dropped::GetBonusDex) + Val(Head, &Dropped::GetBonusDex) +
           Val(Left, &Dropped::GetBonusDex) + Val(Foots, &Dropped::GetBonusDex) +
           Val(Neck, &Dropped::GetBonusDex) + Val(Chest, &Dropped::GetBonusDex);
}
int Inventory::GetBonusInt() const {
    return Val(Right, &Dropped::GetBonusInt) + Val(Head, &Dropped::GetBonusInt) +
           Val(Left, &Dropped::GetBonusInt) + Val(Foots, &Dropped::GetBonusInt) +
           Val(Neck, &Dropped::GetBonusInt) + Val(Chest, &Dropped::GetBonusInt);
}
int Inventory::GetBonusVit() const {
    return Val(Right, &Dropped::GetBonusVit) + Val(Head, &Dropped::GetBonusVit) +
           Val(Left, &Dropped::GetBonusVit) + Val(Foots, &Dropped::GetBonusVit) +
           Val(Neck, &Dropped::GetBonusVit) + Val(Chest, &Dropped::GetBonusVit);
}
int Inventory::GetBonusExp() const {
    return Val(Right, &Dropped::GetBonusExp) + Val(Head, &Dropped::GetBonusExp) +
           Val(Left, &Dropped::GetBonusExp) + Val(Foots, &Dropped::GetBonusExp) +
           Val(Neck, &Dropped::GetBonusExp) + Val(Chest, &Dropped::GetBonusExp);
}
int Inventory::GetBonusAtt() const {
    return Val(Neck, &Necklace::GetBonusAtt) + Val(Right, &Arme::GetBonusAtt);
}
int Inventory::GetBonusSpeed() const {
    return Val(Neck, &Necklace::GetBonusSpeed) + Val(Right, &Arme::GetBonusSpeed);
}
int Inventory::GetBonusDef() const {
    return Val(Head, &Helmet::GetBonusDef) + Val(Neck, &Necklace::GetBonusDef) +
           Val(Chest, &Armor::GetBonusDef) + Val(Left, &Shield::GetBonusDef) +
           Val(Foots, &Boots::GetBonusDef);
}
int Inventory::GetBonusEsq() const {
    return Val(Head, &Helmet::GetBonusEsq) + Val(Neck, &Necklace::GetBonusEsq) +
           Val(Chest, &Armor::GetBonusEsq) + Val(Left, &Shield::GetBonusEsq) +
           Val(Foots, &Boots::GetBonusEsq);
}
int Inventory::GetBonusFire() const {
    return Val(Head, &Helmet::GetBonusFire) + Val(Neck, &Necklace::GetBonusFire) +
           Val(Chest, &Armor::GetBonusFire) + Val(Left, &Shield::GetBonusFire) +
           Val(Foots, &Boots::GetBonusFire);
}
int Inventory::GetBonusIce() const {
    return Val(Head, &Helmet::GetBonusIce) + Val(Neck, &Necklace::GetBonusIce) +
           Val(Chest, &Armor::GetBonusIce) + Val(Left, &Shield::GetBonusIce) +
           Val(Foots, &Boots::GetBonusIce);
}
int Inventory::GetBonusLightning() const {
    return Val(Head, &Helmet::GetBonusLightning) + Val(Neck, &Necklace::GetBonusLightning) +
           Val(Chest, &Armor::GetBonusLightning) + Val(Left, &Shield::GetBonusLightning) +
           Val(Foots, &Boots::GetBonusLightning);
}
int Inventory::GetBonusPoison() const {
    return Val(Head, &Helmet::GetBonusPoison) + Val(Neck, &Necklace::GetBonusPoison) +
           Val(Chest, &Armor::GetBonusPoison) + Val(Left, &Shield::GetBonusPoison) +
           Val(Foots, &Boots::GetBonusPoison);
}
int Inventory::GetTotalDef() const {
    const int strength = Owner ? Owner->OwnerStrength() : 0;
    return Val(Head, &Helmet::GetDefense) + Val(Chest, &Armor::GetDefense) + Val(Left, &Shield::GetDefense) +
           Val(Foots, &Boots::GetDefense) + GetBonusDef() + (strength + GetBonusStr()) / 5;
}
int Inventory::GetCadence() const {
    return Val(Right, &Arme::GetCadence);
}
int Inventory::GetDegatMin() const {
    return Val(Right, &Arme::GetDegatMin);
}
int Inventory::GetDegatMax() const {
    return Val(Right, &Arme::GetDegatMax);
}
int Inventory::GetBonusMagic() const {
    return Val(Right, &Arme::GetBonusMagic);
}
int Inventory::GetMagicType() const {
    return Val(Right, &Arme::GetMagicType);
}
int Inventory::GetVolLife() const {
    return Val(Neck, &Necklace::GetVolLife) + Val(Right, &Arme::GetVolLife);
}
int Inventory::GetVolMana() const {
    return Val(Neck, &Necklace::GetVolMana) + Val(Right, &Arme::GetVolMana);
}

std::array<int, 8> Inventory::GetBonusSkill() const {
    std::array<int, 8> out{};
    auto add = [&](const std::array<int, 8>& b) {
        for (size_t i = 0; i < 8; ++i) out[i] += b[i];
    };
    if (Neck) add(Neck->BonusSkill);
    if (Right) add(Right->BonusSkill);
    if (Head) add(Head->BonusSkill);
    if (Chest) add(Chest->BonusSkill);
    if (Foots) add(Foots->BonusSkill);
    return out;
}

float Inventory::Degats() const {
    return Right ? Right->Degats() : 0.f;
}

std::optional<ItemKind> Inventory::GetArmeType() const {
    if (!Right) return std::nullopt;
    return Right->GetItemKind();
}

int Inventory::GetAnimNum(BodyPart part) const {
    switch (part) {
        case BodyPart::Right:
            return Val(Right, &Dropped::GetAspect);
        case BodyPart::Head:
            return Val(Head, &Dropped::GetAspect);
        case BodyPart::Left:
            return Val(Left, &Dropped::GetAspect);
        case BodyPart::Foots:
            return Val(Foots, &Dropped::GetAspect);
        case BodyPart::Neck:
            return Val(Neck, &Dropped::GetAspect);
        case BodyPart::Chest:
            return Val(Chest, &Dropped::GetAspect);
    }
    return 0;
}

bool Inventory::HasObjectOfRarity(ItemKind kind, int rare) const {
    const Dropped* worn = nullptr;
    switch (kind) {
        case ItemKind::Staff:
        case ItemKind::Sword:
        case ItemKind::Bow:
            worn = Right.get();
            break;
        case ItemKind::Helmet:
            worn = Head.get();
            break;
        case ItemKind::Armor:
            worn = Chest.get();
            break;
        case ItemKind::Boots:
            worn = Foots.get();
            break;
        case ItemKind::Necklace:
            worn = Neck.get();
            break;
        case ItemKind::Shield:
            worn = Left.get();
            break;
        // No hero's or dark axe is sold, so a worn axe is not looked at; potions and gold are never worn.
        case ItemKind::Axe:
        case ItemKind::PotionLife:
        case ItemKind::PotionMana:
        case ItemKind::PotionCarac:
        case ItemKind::PotionMagic:
        case ItemKind::PotionReset:
        case ItemKind::Gold:
            break;
    }
    if (worn && worn->Rare == rare && worn->GetItemKind() == kind) return true;
    for (const auto& item : Package)
        if (item && item->Rare == rare && item->GetItemKind() == kind) return true;
    return false;
}

void Inventory::UpdateHerosObject() {
    for (EquipSlot slot : {EquipSlot::Right, EquipSlot::Head, EquipSlot::Chest, EquipSlot::Foots,
                           EquipSlot::Neck, EquipSlot::Left})
        if (Dropped* item = SlotItem(slot); item && item->Rare > 2) item->UpdateHerosObject();
    // No hero's or dark axe exists, so a bag's axe (or a potion) is never brought up to date.
    for (const auto& ref : Package) {
        Dropped* item = ref.get();
        if (item && item->Rare >= 3 && item->GetItemKind() != ItemKind::Axe &&
            item->Class() != ItemClass::Dropped)
            item->UpdateHerosObject();
    }
}
