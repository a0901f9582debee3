/*
 * Sums up what the hero wears and looks after the worn items. The figures are recomputed from the
 * equipment slots on every call, so nothing has to be refreshed after an item changes hands. Most
 * of them go through Val, which gives 0 for an empty slot and bounds what a single item can
 * contribute. Awake has to run before items are made, because it sets up the two holder objects
 * they hang from. Start then arms a new hero, and UpdateHerosObject passes the hero's level on to
 * the rarer items.
 */
#include "items/Inventory.h"

#include <algorithm>

#include "core/GlobalVars.h"
#include "items/ItemFactory.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
// Reads one figure from one slot. T is the slot's item type and C the class that declares the
// getter, deduced separately, so a getter of Dropped can be used on a Ref to Arme or to Helmet.
template <class T, class C>
int Val(const Ref<T>& slot, int (C::*get)() const) {
    // Far beyond any rolled value: a figure from a damaged file cannot make the sums of the six
    // slots, or the hero's figures derived from them, overflow.
    constexpr int kMaxFigure = 1000000;
    // An item reporting 5000000 counts as 1000000, and one reporting -5000000 as -1000000. Six
    // slots therefore add up to 6000000 at most, well inside an int.
    return slot ? std::clamp((static_cast<const C*>(slot.get())->*get)(), -kMaxFigure, kMaxFigure) : 0;
}
}  // namespace

// Both holders must exist before Start, since CreateStartingWeapon hangs its weapon from
// WornHolder.
void Inventory::Awake() {
    bagPage_ = Holder("Inventory");
    worn_ = Holder("Equipped");
}

// The holders stay inactive: the items under them are shown by the screen, never in the world.
GameObject* Inventory::Holder(const char* name) {
    // A child that already carries the name is reused, so a second object is created only when
    // none is found.
    GameObject* o = gameObject->Find(name);
    if (!o) o = World::Current().Create(name, gameObject);
    o->SetActive(false);
    return o;
}

// Cells run left to right, then down, four to a row. Cell 5 is column 1, row 1: x = 0.38 + 0.486 =
// 0.866 and y = 1.386 - 0.486 = 0.9. The last cell, 27, is column 3, row 6.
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
    // Reached only by a value outside the enum; every named slot has returned above.
    return {};
}

// The slots are separate members of different types, so this switch and the one in SetSlotItem are
// what let other code treat them alike. A new slot needs a case in both. An empty slot gives null.
Dropped* Inventory::SlotItem(EquipSlot slot) const {
    switch (slot) {
        case EquipSlot::Head:
            return equipped.Head.get();
        case EquipSlot::Neck:
            return equipped.Neck.get();
        case EquipSlot::Chest:
            return equipped.Chest.get();
        case EquipSlot::Right:
            return equipped.Right.get();
        case EquipSlot::Left:
            return equipped.Left.get();
        case EquipSlot::Foots:
            return equipped.Foots.get();
    }
    return nullptr;
}

// The cast keeps each slot to its own class: an item of another class, or a null item, leaves the
// slot empty. The former item is neither destroyed nor moved, so a caller that still wants it must
// fetch it with SlotItem first, as Equip does.
void Inventory::SetSlotItem(EquipSlot slot, Dropped* item) {
    switch (slot) {
        case EquipSlot::Head:
            equipped.Head = dynamic_cast<Helmet*>(item);
            break;
        case EquipSlot::Neck:
            equipped.Neck = dynamic_cast<Necklace*>(item);
            break;
        case EquipSlot::Chest:
            equipped.Chest = dynamic_cast<Armor*>(item);
            break;
        case EquipSlot::Right:
            equipped.Right = dynamic_cast<Arme*>(item);
            break;
        case EquipSlot::Left:
            equipped.Left = dynamic_cast<Shield*>(item);
            break;
        case EquipSlot::Foots:
            equipped.Foots = dynamic_cast<Boots*>(item);
            break;
    }
}

// A loaded game gets no weapon from here, and a right hand that is already filled is left alone.
void Inventory::Start() {
    if (!GlobalVars::Load && !equipped.Right) CreateStartingWeapon();
}

// The object comes first because the item is a component added to it. With no parent given, it
// hangs from the inventory's own object. The item starts off the floor, but it is in no slot or
// bag cell until the caller puts it there.
Dropped* Inventory::MakeItem(ItemClass c, GameObject* parent, Vec3 localPosition) {
    GameObject* obj = World::Current().Create("Item", parent ? parent : gameObject);
    obj->localPosition = localPosition;
    Dropped* item = AddItem(obj, c);
    item->SetFloor(false);
    return item;
}

// The class chosen for the game decides the weapon: a bow for the archer, a staff for the wizard,
// a sword for the other two.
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
    // The slot only refers to the weapon, so overwriting it would leave the old object hanging
    // under the holder. It is destroyed before the new one is made.
    if (Arme* old = equipped.Right.get()) World::Current().DestroyImmediate(old->gameObject);
    Arme* w = MakeItem<Arme>(WornHolder(), RightPos);
    w->Init(1, 0, 1, type);
    w->InitDropped("Menus", 15);
    // The slot is filled before the hero and the screen are told, so whatever they read in
    // response already includes the new weapon.
    equipped.Right = w;
    if (Owner) Owner->EquipmentChanged();
    Changed();
}

// The five attribute sums, from strength to experience, take all six slots, because their getters
// belong to Dropped, the base of every worn class.
int Inventory::GetBonusStr() const {
    return Val(equipped.Right, &Dropped::GetBonusStr) + Val(equipped.Head, &Dropped::GetBonusStr) +
           Val(equipped.Left, &Dropped::GetBonusStr) + Val(equipped.Foots, &Dropped::GetBonusStr) +
           Val(equipped.Neck, &Dropped::GetBonusStr) + Val(equipped.Chest, &Dropped::GetBonusStr);
}
int Inventory::GetBonusDex() const {
    return Val(equipped.Right, &Dropped::GetBonusDex) + Val(equipped.Head, &Dropped::GetBonusDex) +
           Val(equipped.Left, &Dropped::GetBonusDex) + Val(equipped.Foots, &Dropped::GetBonusDex) +
           Val(equipped.Neck, &Dropped::GetBonusDex) + Val(equipped.Chest, &Dropped::GetBonusDex);
}
int Inventory::GetBonusInt() const {
    return Val(equipped.Right, &Dropped::GetBonusInt) + Val(equipped.Head, &Dropped::GetBonusInt) +
           Val(equipped.Left, &Dropped::GetBonusInt) + Val(equipped.Foots, &Dropped::GetBonusInt) +
           Val(equipped.Neck, &Dropped::GetBonusInt) + Val(equipped.Chest, &Dropped::GetBonusInt);
}
int Inventory::GetBonusVit() const {
    return Val(equipped.Right, &Dropped::GetBonusVit) + Val(equipped.Head, &Dropped::GetBonusVit) +
           Val(equipped.Left, &Dropped::GetBonusVit) + Val(equipped.Foots, &Dropped::GetBonusVit) +
           Val(equipped.Neck, &Dropped::GetBonusVit) + Val(equipped.Chest, &Dropped::GetBonusVit);
}
int Inventory::GetBonusExp() const {
    return Val(equipped.Right, &Dropped::GetBonusExp) + Val(equipped.Head, &Dropped::GetBonusExp) +
           Val(equipped.Left, &Dropped::GetBonusExp) + Val(equipped.Foots, &Dropped::GetBonusExp) +
           Val(equipped.Neck, &Dropped::GetBonusExp) + Val(equipped.Chest, &Dropped::GetBonusExp);
}
// Attack and speed come from the necklace and the weapon alone.
int Inventory::GetBonusAtt() const {
    return Val(equipped.Neck, &Necklace::GetBonusAtt) + Val(equipped.Right, &Arme::GetBonusAtt);
}
int Inventory::GetBonusSpeed() const {
    return Val(equipped.Neck, &Necklace::GetBonusSpeed) + Val(equipped.Right, &Arme::GetBonusSpeed);
}
// Defence, dodge and the four elements come from the five pieces other than the weapon.
int Inventory::GetBonusDef() const {
    return Val(equipped.Head, &Helmet::GetBonusDef) + Val(equipped.Neck, &Necklace::GetBonusDef) +
           Val(equipped.Chest, &Armor::GetBonusDef) + Val(equipped.Left, &Shield::GetBonusDef) +
           Val(equipped.Foots, &Boots::GetBonusDef);
}
int Inventory::GetBonusEsq() const {
    return Val(equipped.Head, &Helmet::GetBonusEsq) + Val(equipped.Neck, &Necklace::GetBonusEsq) +
           Val(equipped.Chest, &Armor::GetBonusEsq) + Val(equipped.Left, &Shield::GetBonusEsq) +
           Val(equipped.Foots, &Boots::GetBonusEsq);
}
int Inventory::GetBonusFire() const {
    return Val(equipped.Head, &Helmet::GetBonusFire) + Val(equipped.Neck, &Necklace::GetBonusFire) +
           Val(equipped.Chest, &Armor::GetBonusFire) + Val(equipped.Left, &Shield::GetBonusFire) +
           Val(equipped.Foots, &Boots::GetBonusFire);
}
int Inventory::GetBonusIce() const {
    return Val(equipped.Head, &Helmet::GetBonusIce) + Val(equipped.Neck, &Necklace::GetBonusIce) +
           Val(equipped.Chest, &Armor::GetBonusIce) + Val(equipped.Left, &Shield::GetBonusIce) +
           Val(equipped.Foots, &Boots::GetBonusIce);
}
int Inventory::GetBonusLightning() const {
    return Val(equipped.Head, &Helmet::GetBonusLightning) + Val(equipped.Neck, &Necklace::GetBonusLightning) +
           Val(equipped.Chest, &Armor::GetBonusLightning) + Val(equipped.Left, &Shield::GetBonusLightning) +
           Val(equipped.Foots, &Boots::GetBonusLightning);
}
int Inventory::GetBonusPoison() const {
    return Val(equipped.Head, &Helmet::GetBonusPoison) + Val(equipped.Neck, &Necklace::GetBonusPoison) +
           Val(equipped.Chest, &Armor::GetBonusPoison) + Val(equipped.Left, &Shield::GetBonusPoison) +
           Val(equipped.Foots, &Boots::GetBonusPoison);
}
// The defence of the four armour pieces, plus the defence bonuses, plus one point for every five
// of strength. Own and bonus strength are added before the integer division: 23 and 4 make 27,
// which gives 5, while dividing them apart would give 4. Without an owner only the bonus strength
// counts.
int Inventory::GetTotalDef() const {
    const int strength = Owner ? Owner->OwnerStrength() : 0;
    return Val(equipped.Head, &Helmet::GetDefense) + Val(equipped.Chest, &Armor::GetDefense) +
           Val(equipped.Left, &Shield::GetDefense) + Val(equipped.Foots, &Boots::GetDefense) + GetBonusDef() +
           (strength + GetBonusStr()) / 5;
}
// This and the other figures read from the weapon alone are 0 with an empty right hand.
int Inventory::GetCadence() const {
    return Val(equipped.Right, &Arme::GetCadence);
}
int Inventory::GetDegatMin() const {
    return Val(equipped.Right, &Arme::GetDegatMin);
}
int Inventory::GetDegatMax() const {
    return Val(equipped.Right, &Arme::GetDegatMax);
}
int Inventory::GetBonusMagic() const {
    return Val(equipped.Right, &Arme::GetBonusMagic);
}
int Inventory::GetMagicType() const {
    return Val(equipped.Right, &Arme::GetMagicType);
}
int Inventory::GetVolLife() const {
    return Val(equipped.Neck, &Necklace::GetVolLife) + Val(equipped.Right, &Arme::GetVolLife);
}
int Inventory::GetVolMana() const {
    return Val(equipped.Neck, &Necklace::GetVolMana) + Val(equipped.Right, &Arme::GetVolMana);
}

// Adds entry by entry, so index i means the same skill in each item's array and in the result.
std::array<int, 8> Inventory::GetBonusSkill() const {
    std::array<int, 8> out{};
    auto add = [&](const std::array<int, 8>& b) {
        for (size_t i = 0; i < 8; ++i) out[i] += b[i];
    };
    if (equipped.Neck) add(equipped.Neck->BonusSkill);
    if (equipped.Right) add(equipped.Right->BonusSkill);
    if (equipped.Head) add(equipped.Head->BonusSkill);
    if (equipped.Chest) add(equipped.Chest->BonusSkill);
    if (equipped.Foots) add(equipped.Foots->BonusSkill);
    return out;
}

float Inventory::Degats() const {
    // The weapon is given the whole attack bonus, the necklace's share included, and not just its
    // own.
    return equipped.Right ? equipped.Right->Degats(GetBonusAtt()) : 0.f;
}

std::optional<ItemKind> Inventory::GetArmeType() const {
    if (!equipped.Right) return std::nullopt;
    return equipped.Right->GetItemKind();
}

int Inventory::GetAnimNum(BodyPart part) const {
    switch (part) {
        case BodyPart::Right:
            return Val(equipped.Right, &Dropped::GetAspect);
        case BodyPart::Head:
            return Val(equipped.Head, &Dropped::GetAspect);
        case BodyPart::Left:
            return Val(equipped.Left, &Dropped::GetAspect);
        case BodyPart::Foots:
            return Val(equipped.Foots, &Dropped::GetAspect);
        case BodyPart::Neck:
            return Val(equipped.Neck, &Dropped::GetAspect);
        case BodyPart::Chest:
            return Val(equipped.Chest, &Dropped::GetAspect);
    }
    return 0;
}

// Looks first at the one slot where the kind could be worn, then through the whole bag.
bool Inventory::HasObjectOfRarity(ItemKind kind, int rare) const {
    const Dropped* worn = nullptr;
    switch (kind) {
        case ItemKind::Staff:
        case ItemKind::Sword:
        case ItemKind::Bow:
            worn = equipped.Right.get();
            break;
        case ItemKind::Helmet:
            worn = equipped.Head.get();
            break;
        case ItemKind::Armor:
            worn = equipped.Chest.get();
            break;
        case ItemKind::Boots:
            worn = equipped.Foots.get();
            break;
        case ItemKind::Necklace:
            worn = equipped.Neck.get();
            break;
        case ItemKind::Shield:
            worn = equipped.Left.get();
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
    // The kind is compared as well as the rarity because the right hand serves several kinds: a
    // worn hero's bow must not answer for a sword.
    if (worn && worn->Rare == rare && worn->GetItemKind() == kind) return true;
    // The bag keeps null entries for its empty cells, so each one is tested before it is read.
    for (const auto& item : Package)
        if (item && item->Rare == rare && item->GetItemKind() == kind) return true;
    return false;
}

void Inventory::UpdateHerosObject() {
    // Without an owner the items are brought to level 1.
    const int level = Owner ? Owner->OwnerLevel() : 1;
    for (EquipSlot slot : {EquipSlot::Right, EquipSlot::Head, EquipSlot::Chest, EquipSlot::Foots,
                           EquipSlot::Neck, EquipSlot::Left})
        if (Dropped* item = SlotItem(slot); item && item->Rare > 2) item->UpdateHerosObject(level);
    // No hero's or dark axe exists, so a bag's axe (or a potion) is never brought up to date.
    for (const auto& ref : Package) {
        // Rarity 3 is a hero's item and 4 a dark one; lower rarities keep the figures they have.
        // Items of the plain Dropped class are passed over whatever their rarity.
        Dropped* item = ref.get();
        if (item && item->Rare >= 3 && item->GetItemKind() != ItemKind::Axe &&
            item->Class() != ItemClass::Dropped)
            item->UpdateHerosObject(level);
    }
}
