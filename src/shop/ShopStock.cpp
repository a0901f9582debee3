// The shop's stock: drawn anew at each opening for the hero's class and level, with the hero's and
// dark items he does not own yet, dark ones only once enough quests are done.
#include <string>

#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "shop/ShopStock.h"

namespace {
int Aspect() {
    const int r = Random::Range(0, 20) + 1;
    if (r < 7) return 1;
    if (r < 13) return 2;
    if (r < 16) return 3;
    if (r < 19) return 4;
    return 5;
}

ItemKind BlacksmithKind(HeroClass c) {
    const int n = c == HeroClass::Warrior ? 6 : c == HeroClass::Necro ? 5 : c == HeroClass::Archer ? 4 : 3;
    switch (Random::Range(0, n)) {
        case 0:
            return ItemKind::Armor;
        case 1:
            return ItemKind::Boots;
        case 2:
            return ItemKind::Helmet;
        case 3:
            return c == HeroClass::Archer ? ItemKind::Bow : ItemKind::Sword;
        case 4:
            return ItemKind::Shield;
        default:
            return ItemKind::Axe;
    }
}

}  // namespace

std::vector<Ref<Dropped>>& Shop::Stock() {
    return Type == SpriteKind::Healer ? HealerLst : BlacksmithLst;
}

void Shop::Place(const Dropped* entry) {
    if (!entry) {
        Package.emplace_back(nullptr);
        return;
    }
    Inventory* inv = Bag();
    Dropped* copy = inv ? inv->MakeItem(entry->Class(), holder_.get(), {}) : nullptr;
    if (!copy) {
        Package.emplace_back(nullptr);
        return;
    }
    copy->Copy(*entry);
    copy->SetFloor(false);
    copy->InitDropped("Menus", 15);
    Package.emplace_back(copy);
}

Dropped* ShopStock::CreateObj(GameObject* holder, int Level, int Rare, int Aspect, ItemKind kind) {
    GameObject* obj = World::Current().Create(std::string(ItemKindName(kind)), holder);
    Dropped* item = AddItem(obj, ClassOf(kind));
    item->Init(Level, Rare, Aspect, kind);
    item->SetFloor(false);
    item->InitDropped("Menus", 15);
    return item;
}

std::vector<Dropped*> ShopStock::Draw(SpriteKind seller, const Buyer& b, GameObject* holder) {
    std::vector<Dropped*> list;
    const HeroClass c = b.classe;
    const int L = b.level / 4 + 1;
    const int quests = b.questsDone;
    auto OwnsHeros = [&](ItemKind k) { return b.owns && b.owns(k, 3); };
    auto OwnsDark = [&](ItemKind k) { return b.owns && b.owns(k, 4); };
    auto draw = [&](ItemKind kind) {
        const int rare = Random::Range(0, 10) == 0 ? 2 : 1;
        const int aspect = Aspect();
        const int level = L > 1 ? Random::Range(1, L) : 1;
        list.push_back(CreateObj(holder, level, rare, aspect, kind));
    };
    auto special = [&](ItemKind kind, int rare) {
        list.push_back(CreateObj(holder, L, rare, rare == 3 ? 6 : 7, kind));
    };
    const bool blade = c == HeroClass::Warrior || c == HeroClass::Necro;

    if (seller == SpriteKind::Blacksmith) {
        const int n = Random::Range(14, 26);
        for (int k = 0; k < n; ++k) draw(BlacksmithKind(c));
        for (ItemKind k :
             {ItemKind::Sword, ItemKind::Bow, ItemKind::Helmet, ItemKind::Armor, ItemKind::Boots}) {
            if (k == ItemKind::Sword && !blade) continue;
            if (k == ItemKind::Bow && c != HeroClass::Archer) continue;
            if (!OwnsHeros(k)) special(k, 3);
        }
        const struct {
            ItemKind kind;
            int quests;
            bool mine;
        } dark[] = {{ItemKind::Boots, 1, true},
                    {ItemKind::Armor, 3, true},
                    {ItemKind::Helmet, 5, true},
                    {ItemKind::Sword, 8, blade},
                    {ItemKind::Bow, 8, c == HeroClass::Archer}};
        for (const auto& d : dark)
            if (d.mine && quests >= d.quests && !OwnsDark(d.kind)) special(d.kind, 4);
        return list;
    }

    const int n = Random::Range(8, 16);
    for (int k = 0; k < n; ++k) {
        const bool staff = c == HeroClass::Wizard && Random::Range(0, 2) == 0;
        draw(staff ? ItemKind::Staff : ItemKind::Necklace);
    }
    for (ItemKind p : {ItemKind::PotionLife, ItemKind::PotionMana, ItemKind::PotionCarac,
                       ItemKind::PotionMagic, ItemKind::PotionReset}) {
        const std::string name(ItemKindName(p));
        GameObject* obj = Resources::Instantiate("Game/" + name, holder, {});
        Dropped* potion = obj ? obj->GetComponent<Dropped>() : nullptr;
        // Without the game's templates (the stock report) a bare potion has the same values.
        if (!potion) potion = World::Current().Create(name, holder)->AddComponent<Dropped>();
        potion->Init(L, 0, 1, p);
        potion->SetFloor(false);
        potion->SetLayer("Menus", 15);
        list.push_back(potion);
    }
    if (c == HeroClass::Wizard && !OwnsHeros(ItemKind::Staff)) special(ItemKind::Staff, 3);
    if (!OwnsHeros(ItemKind::Necklace)) special(ItemKind::Necklace, 3);
    if (c == HeroClass::Wizard && quests >= 8 && !OwnsDark(ItemKind::Staff)) special(ItemKind::Staff, 4);
    if (quests >= 7 && !OwnsDark(ItemKind::Necklace)) special(ItemKind::Necklace, 4);
    return list;
}

void Shop::CreateArticles() {
    const PlayerManager* hero = Hero();
    ShopStock::Buyer b;
    b.classe = GlobalVars::Classe;
    b.level = hero ? hero->stats.Level : 1;
    b.questsDone = quest_ ? quest_.get()->QuestNum : 0;
    b.owns = [this](ItemKind k, int rare) {
        const Inventory* inv = Bag();
        return inv && (rare == 3 ? inv->HasHerosObject(k) : inv->HasDarkObject(k));
    };
    auto& list = Stock();
    for (Dropped* d : ShopStock::Draw(Type, b, holder_.get())) list.emplace_back(d);
}

Dropped* Shop::CreateObj(int Level, int Rare, int Aspect, ItemKind kind) {
    return ShopStock::CreateObj(holder_.get(), Level, Rare, Aspect, kind);
}

void Shop::SetQuest(Quest* quest) {
    quest_ = quest;
}
