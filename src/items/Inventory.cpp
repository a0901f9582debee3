#include "items/Inventory.h"

#include <stdexcept>

#include "core/GlobalVars.h"
#include "core/RecordFile.h"
#include "items/InvDatas.h"
#include "items/ItemsDatas.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
template <class T, class C>
int Val(const Ref<T>& slot, int (C::*get)() const) {
    return slot ? (static_cast<const C*>(slot.get())->*get)() : 0;
}
std::string FileName() {
    return std::to_string(GlobalVars::Slot) + "Inventory.dat";
}
}  // namespace

void Inventory::Awake() {
    GlobalVars::Inventory = this;
}

void Inventory::OnDestroy() {
    if (GlobalVars::Inventory == this) GlobalVars::Inventory = nullptr;
}

void Inventory::Start() {
    if (!GlobalVars::Load && !Right) CreateStartingWeapon();
}

template <class T>
T* Inventory::MakeItem(Vec3 localPosition) {
    GameObject* obj = World::Current().Create("Item", gameObject);
    obj->localPosition = localPosition;
    T* item = obj->AddComponent<T>();
    item->SetFloor(false);
    return item;
}

Dropped* Inventory::MakeItem(ItemClass c, Vec3 localPosition) {
    switch (c) {
        case ItemClass::Dropped:
            return MakeItem<Dropped>(localPosition);
        case ItemClass::Arme:
            return MakeItem<Arme>(localPosition);
        case ItemClass::Armor:
            return MakeItem<Armor>(localPosition);
        case ItemClass::Boots:
            return MakeItem<Boots>(localPosition);
        case ItemClass::Helmet:
            return MakeItem<Helmet>(localPosition);
        case ItemClass::Necklace:
            return MakeItem<Necklace>(localPosition);
        case ItemClass::Shield:
            return MakeItem<Shield>(localPosition);
    }
    return nullptr;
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
    Arme* w = MakeItem<Arme>(RightPos);
    w->Init(1, 0, 1, type);
    w->InitDropped("Menus", 15);
    Right = w;
    if (Owner) Owner->EquipmentChanged();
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

int Inventory::GetAnimNum(const std::string& Part) const {
    if (Part == "Right") return Val(Right, &Dropped::GetAspect);
    if (Part == "Head") return Val(Head, &Dropped::GetAspect);
    if (Part == "Left") return Val(Left, &Dropped::GetAspect);
    if (Part == "Foots") return Val(Foots, &Dropped::GetAspect);
    if (Part == "Neck") return Val(Neck, &Dropped::GetAspect);
    if (Part == "Chest") return Val(Chest, &Dropped::GetAspect);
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
    // Only weapons roll hero's and dark values so far; the other pieces keep what they were given.
    if (Right && Right->Rare > 2) Right->UpdateHerosObject();
    for (const auto& item : Package)
        if (item && item->Rare >= 3)
            if (auto* w = dynamic_cast<Arme*>(item.get()); w && w->GetItemKind() != ItemKind::Axe)
                w->UpdateHerosObject();
}

int Inventory::GetEmptyPos() const {
    for (size_t k = 0; k < Package.size(); ++k)
        if (!Package[k]) return static_cast<int>(k);
    return Package.size() < 28 ? static_cast<int>(Package.size()) : -1;
}

void Inventory::PickUp(Dropped* item) {
    const int pos = GetEmptyPos();
    if (!item || pos < 0) return;
    item->SetFloor(false);
    GameObject* page = gameObject->Find("Inventory");
    item->gameObject->SetParent(page ? page : gameObject, false);
    const int column = pos % 4, row = pos / 4;
    item->gameObject->localPosition = {0.38f + 0.486f * static_cast<float>(column),
                                       1.386f - 0.486f * static_cast<float>(row), 0};
    item->SetLayer("Menus", 15);
    if (static_cast<size_t>(pos) == Package.size())
        Package.emplace_back(item);
    else
        Package[static_cast<size_t>(pos)] = item;
}

void Inventory::Save() const {
    InvDatas d;
    auto put = [](std::optional<ItemsDatas>& field, const Dropped* item) {
        if (!item) return;
        ItemsDatas rec;
        item->Save(rec);
        field = rec;
    };
    put(d.Head, Head.get());
    put(d.Chest, Chest.get());
    put(d.Foots, Foots.get());
    put(d.Left, Left.get());
    put(d.Right, Right.get());
    put(d.Neck, Neck.get());
    for (const auto& item : Package) {
        if (!item) {
            d.Package->push_back(std::nullopt);
            continue;
        }
        ItemsDatas rec;
        item->Save(rec);
        d.Package->push_back(rec);
    }
    if (!Files::WriteAtomic(FileName(), d.Write()))
        Log::Write("Save Inventory: could not write " + FileName());
}

void Inventory::ClearAll() {
    auto drop = [](auto& slot) {
        if (auto* item = slot.get()) World::Current().DestroyImmediate(item->gameObject);
        slot = nullptr;
    };
    drop(Right);
    drop(Head);
    drop(Left);
    drop(Foots);
    drop(Neck);
    drop(Chest);
    for (auto& item : Package) drop(item);
    Package.clear();
}

void Inventory::Load() {
    // No file, or a damaged one (logged and set aside): the inventory stays as it is.
    auto d = RecordFile::Load<InvDatas>(FileName(), "Load Inventory");
    if (!d) return;
    ClearAll();
    // The one place a stored type string becomes a kind: refused when it names none.
    auto kindOf = [](const ItemsDatas& rec, const char* where) -> std::optional<ItemKind> {
        const std::string type = rec.Type.value_or("");
        const auto kind = ParseItemKind(type);
        if (!kind)
            Log::Write("Load Inventory: " + std::string(where) + " holds \"" + type +
                       "\", no item type; left out");
        return kind;
    };
    auto fill = [&](auto& slot, const std::optional<ItemsDatas>& rec, Vec3 pos, auto* tag,
                    const char* where) {
        if (!rec) return;
        using T = std::remove_pointer_t<decltype(tag)>;
        const auto kind = kindOf(*rec, where);
        if (!kind) return;
        if (ClassOf(*kind) != T::kClass) {
            Log::Write("Load Inventory: " + std::string(where) + " holds a " +
                       std::string(ItemKindName(*kind)) + ", which does not go there; left out");
            return;
        }
        T* item = MakeItem<T>(pos);
        item->Load(*rec);
        item->InitDropped("Menus", 15);
        slot = item;
    };
    fill(Head, d->Head, HeadPos, static_cast<Helmet*>(nullptr), "the head slot");
    fill(Chest, d->Chest, ChestPos, static_cast<Armor*>(nullptr), "the chest slot");
    fill(Foots, d->Foots, FootsPos, static_cast<Boots*>(nullptr), "the feet slot");
    fill(Left, d->Left, LeftPos, static_cast<Shield*>(nullptr), "the left hand");
    fill(Neck, d->Neck, NeckPos, static_cast<Necklace*>(nullptr), "the neck slot");
    fill(Right, d->Right, RightPos, static_cast<Arme*>(nullptr), "the right hand");
    // A null bag is an empty one.
    if (!d->Package) return;
    for (const auto& rec : *d->Package) {
        const auto kind = rec ? kindOf(*rec, "the bag") : std::nullopt;
        if (!kind) {
            Package.push_back(nullptr);
            continue;
        }
        Dropped* item = MakeItem(ClassOf(*kind), {});
        item->Load(*rec);
        item->InitDropped("Menus", 15);
        Package.push_back(item);
    }
}
