#include "app/LootReport.h"

#include "app/ReportLine.h"

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/GlobalVars.h"
#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Helmet.h"
#include "items/Inventory.h"
#include "items/ItemsDatas.h"
#include "items/LootRolls.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace {

// The hero as far as the items ask: only his level matters here.
class ReportHero final : public ItemOwner {
public:
    virtual ~ReportHero() = default;
    int level = 1;
    int OwnerLevel() const override { return level; }
    int OwnerStrength() const override { return 0; }
    int OwnerCaracPoints() const override { return 0; }
    void EquipmentChanged() override {}
    void DeactivateZeal() override {}
    void LayOnFloor(Dropped&) override {}
};

void PrintRecord(const ItemsDatas& record) {
    std::printf("%s\n", ReportLine::Record(record).c_str());
}

void PrintFloorThing(const Dropped& d) {
    std::printf("%s\n", ReportLine::FloorThing(d).c_str());
}

template <class T>
Dropped* NewItem(World& world) {
    return world.Create("Item")->AddComponent<T>();
}

Dropped* NewOfClass(World& world, ItemClass c) {
    switch (c) {
        case ItemClass::Arme:
            return NewItem<Arme>(world);
        case ItemClass::Armor:
            return NewItem<Armor>(world);
        case ItemClass::Boots:
            return NewItem<Boots>(world);
        case ItemClass::Helmet:
            return NewItem<Helmet>(world);
        case ItemClass::Necklace:
            return NewItem<Necklace>(world);
        case ItemClass::Shield:
            return NewItem<Shield>(world);
        case ItemClass::Dropped:
            return NewItem<Dropped>(world);
    }
    return nullptr;
}

std::optional<ItemClass> ParseClass(const std::string& name) {
    static const std::map<std::string, ItemClass> kClasses = {
        {"Arme", ItemClass::Arme},     {"Armor", ItemClass::Armor},       {"Boots", ItemClass::Boots},
        {"Helmet", ItemClass::Helmet}, {"Necklace", ItemClass::Necklace}, {"Shield", ItemClass::Shield}};
    auto it = kClasses.find(name);
    if (it == kClasses.end()) return std::nullopt;
    return it->second;
}

// A type of the class when none is given: a weapon is any of the four, uniformly; the other
// classes have one type each.
ItemKind DrawKind(ItemClass c) {
    switch (c) {
        case ItemClass::Arme: {
            static constexpr ItemKind kWeapons[] = {ItemKind::Sword, ItemKind::Bow, ItemKind::Staff,
                                                    ItemKind::Axe};
            return kWeapons[Random::Range(0, 4)];
        }
        case ItemClass::Armor:
            return ItemKind::Armor;
        case ItemClass::Boots:
            return ItemKind::Boots;
        case ItemClass::Helmet:
            return ItemKind::Helmet;
        case ItemClass::Necklace:
            return ItemKind::Necklace;
        case ItemClass::Shield:
        case ItemClass::Dropped:
            break;
    }
    return ItemKind::Shield;
}

struct Args {
    std::map<std::string, std::string> values;
    bool Has(const std::string& k) const { return values.count(k) > 0; }
    const std::string& Text(const std::string& k) const {
        auto it = values.find(k);
        if (it == values.end()) throw std::invalid_argument("missing --" + k);
        return it->second;
    }
    int Int(const std::string& k) const {
        const std::string& v = Text(k);
        size_t used = 0;
        int n = 0;
        try {
            n = std::stoi(v, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != v.size() || v.empty())
            throw std::invalid_argument("--" + k + " wants a number, not " + v);
        return n;
    }
    int Int(const std::string& k, int fallback) const { return Has(k) ? Int(k) : fallback; }
};

Args Parse(const std::vector<std::string>& args) {
    Args a;
    // Options come in pairs: a name and its value.
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size())
            throw std::invalid_argument("unexpected " + args[i]);
        a.values[args[i].substr(2)] = args[i + 1];
    }
    return a;
}

int RollItems(const Args& a, World& world, ReportHero& hero) {
    const int n = a.Int("roll-items");
    const auto c = ParseClass(a.Text("item-class"));
    if (!c)
        throw std::invalid_argument("--item-class is one of Arme, Armor, Boots, Helmet, Necklace, Shield");
    const int level = a.Int("level"), rare = a.Int("rare");
    if (rare < 0 || rare > 4) throw std::invalid_argument("--rare is 0 to 4");
    std::optional<ItemKind> type;
    if (a.Has("type")) {
        type = ParseItemKind(a.Text("type"));
        if (!type || ClassOf(*type) != *c)
            throw std::invalid_argument(a.Text("type") + " is no type of " + a.Text("item-class"));
    }
    Random::Seed(static_cast<uint64_t>(a.Int("seed")));
    const bool refresh = a.Has("hero-level");
    hero.level = a.Int("hero-level", 1);
    for (int i = 0; i < n; ++i) {
        const ItemKind kind = type ? *type : DrawKind(*c);
        // Callers give ordinary items looks 1 to 5, hero's items 6 and dark items 7.
        const int aspect = rare == 3 ? 6 : rare == 4 ? 7 : 1 + Random::Range(0, 5);
        Dropped* item = NewOfClass(world, *c);
        item->Init(level, rare, aspect, kind);
        if (refresh && item->Rare >= 3) item->UpdateHerosObject(hero.level);
        ItemsDatas record;
        item->Save(record);
        PrintRecord(record);
        world.DestroyImmediate(item->gameObject);
    }
    return 0;
}

int LootSource(const Args& a, World& world, ReportHero& hero) {
    const std::string source = a.Text("loot-source");
    const int stage = a.Int("stage"), count = a.Int("count");
    hero.level = a.Int("hero-level");
    const auto cls = ParseHeroClass(a.Text("class"));
    if (!cls) throw std::invalid_argument("--class is Archer, Warrior, Wizard or Necro");
    GlobalVars::Classe = *cls;
    GlobalVars::CurrentStage = stage;
    Random::Seed(static_cast<uint64_t>(a.Int("seed", 1)));
    for (int i = 0; i < count; ++i) {
        Loot::Plan plan;
        if (source == "chest" || source == "bigchest")
            plan = Loot::ChestContent(source == "bigchest", 1, hero.level, stage, *cls);
        else if (source == "enemy" || source == "champion" || source == "boss")
            plan = Loot::EnemyDrop(source == "enemy"      ? 0
                                   : source == "champion" ? 1
                                                          : 2,
                                   hero.level, *cls, false);
        else
            throw std::invalid_argument("--loot-source is chest, bigchest, enemy, champion or boss");
        for (const Loot::Drop& drop : plan.drops) {
            Dropped* item = NewOfClass(world, ClassOf(drop.kind));
            item->Init(drop.level, drop.rare, drop.aspect, drop.kind);
            if (ClassOf(drop.kind) == ItemClass::Dropped) {
                PrintFloorThing(*item);
            } else {
                ItemsDatas record;
                item->Save(record);
                PrintRecord(record);
            }
            world.DestroyImmediate(item->gameObject);
        }
    }
    return 0;
}

}  // namespace

bool IsLootReport(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--roll-items" || a == "--loot-source") return true;
    return false;
}

int RunLootReport(const std::vector<std::string>& args) {
    try {
        const Args a = Parse(args);
        GlobalVars::Reset();
        World world;
        ReportHero hero;
        Inventory* inv = world.Create("Inventory")->AddComponent<Inventory>();
        inv->Owner = &hero;
        return a.Has("roll-items") ? RollItems(a, world, hero) : LootSource(a, world, hero);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "stonecrawl: %s\n", e.what());
        return 2;
    }
}
