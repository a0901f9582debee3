// The inventory file of the current slot: the six slots and the bag, holes kept.
#include <optional>
#include <string>
#include <type_traits>

#include "core/GlobalVars.h"
#include "core/RecordFile.h"
#include "items/InvDatas.h"
#include "items/Inventory.h"
#include "items/ItemsDatas.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
std::string FileName() {
    return std::to_string(GlobalVars::Slot) + "Inventory.dat";
}

// Each equipment slot beside the record's member that keeps it, with where its item stands on the
// screen and the slot's name for the log: the one list behind Save and Load. A loaded inventory is
// rebuilt in this order.
template <class Inv, class Datas, class Visit>
void PairSlots(Inv& inv, Datas& d, Visit&& visit) {
    visit(inv.Head, d.Head, Inventory::HeadPos, "the head slot");
    visit(inv.Chest, d.Chest, Inventory::ChestPos, "the chest slot");
    visit(inv.Foots, d.Foots, Inventory::FootsPos, "the feet slot");
    visit(inv.Left, d.Left, Inventory::LeftPos, "the left hand");
    visit(inv.Neck, d.Neck, Inventory::NeckPos, "the neck slot");
    visit(inv.Right, d.Right, Inventory::RightPos, "the right hand");
}
}  // namespace

void Inventory::Save() const {
    InvDatas d;
    PairSlots(*this, d, [](const auto& slot, std::optional<ItemsDatas>& field, Vec3, const char*) {
        const Dropped* item = slot.get();
        if (!item) return;
        ItemsDatas rec;
        item->Save(rec);
        field = rec;
    });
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
    // No file: the inventory stays as it is. A damaged one is logged and set aside as .corrupt
    // (savetool can still read it; the next save writes a good file under the name), and the hero
    // keeps his starting weapon.
    bool damaged = false;
    auto d = RecordFile::Load<InvDatas>(FileName(), "Load Inventory", &damaged);
    if (!d) {
        if (damaged && !Right) CreateStartingWeapon();
        return;
    }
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
    PairSlots(*this, *d, [&](auto& slot, const std::optional<ItemsDatas>& rec, Vec3 pos, const char* where) {
        if (!rec) return;
        using T = std::remove_pointer_t<decltype(slot.get())>;
        const auto kind = kindOf(*rec, where);
        if (!kind) return;
        if (ClassOf(*kind) != T::kClass) {
            Log::Write("Load Inventory: " + std::string(where) + " holds a " +
                       std::string(ItemKindName(*kind)) + ", which does not go there; left out");
            return;
        }
        T* item = MakeItem<T>(WornHolder(), pos);
        item->Load(*rec);
        item->InitDropped("Menus", 15);
        slot = item;
    });
    // A null bag is an empty one.
    const Nrbf::List<std::optional<ItemsDatas>> noBag;
    for (const auto& rec : d->Package ? *d->Package : noBag) {
        const int cell = static_cast<int>(Package.size());
        if (cell >= BagSize) {
            Log::Write("Load Inventory: the bag holds more than 28 entries; the rest is left out");
            break;
        }
        const auto kind = rec ? kindOf(*rec, "the bag") : std::nullopt;
        if (!kind) {
            Package.push_back(nullptr);
            continue;
        }
        Dropped* item = MakeItem(ClassOf(*kind), BagPage(), CellPos(cell));
        item->Load(*rec);
        item->InitDropped("Menus", 15);
        Package.push_back(item);
    }
    if (Owner) Owner->EquipmentChanged();
    Changed();
}
