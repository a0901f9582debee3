#include "app/StockReport.h"

#include "app/ReportLine.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "core/GlobalVars.h"
#include "game/GameComponents.h"
#include "items/Dropped.h"
#include "items/ItemsDatas.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "shop/ShopStock.h"

namespace {
std::string Entry(const Dropped& d) {
    if (ClassOf(d.GetItemKind()) == ItemClass::Dropped) return ReportLine::FloorThing(d);
    ItemsDatas record;
    d.Save(record);
    return ReportLine::Record(record);
}

int Int(const std::map<std::string, std::string>& a, const std::string& key, int fallback, bool required) {
    auto it = a.find(key);
    if (it == a.end()) {
        if (required) throw std::invalid_argument("--" + key + " is needed");
        return fallback;
    }
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(it->second, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != it->second.size()) throw std::invalid_argument("--" + key + " needs a number");
    return v;
}
}  // namespace

bool IsStockReport(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--shop-stock") return true;
    return false;
}

int RunStockReport(const std::vector<std::string>& args) {
    try {
        std::map<std::string, std::string> a;
        for (size_t i = 0; i < args.size(); i += 2) {
            if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size())
                throw std::invalid_argument("unexpected " + args[i]);
            a[args[i].substr(2)] = args[i + 1];
        }
        const std::string seller = a["shop-stock"];
        const auto kind = ParseSpriteKind(seller);
        if (!kind || (*kind != SpriteKind::Blacksmith && *kind != SpriteKind::Healer))
            throw std::invalid_argument("--shop-stock is Blacksmith or Healer");
        const auto classe = ParseHeroClass(a["class"]);
        if (!classe) throw std::invalid_argument("--class is Archer, Warrior, Wizard or Necro");
        ShopStock::Buyer buyer;
        buyer.classe = *classe;
        buyer.level = Int(a, "hero-level", 1, true);
        buyer.questsDone = Int(a, "quest-num", 0, false);
        const int count = Int(a, "count", 1, true);
        if (buyer.level < 1 || count < 0 || buyer.questsDone < 0)
            throw std::invalid_argument("--hero-level is 1 or more, --count and --quest-num 0 or more");
        RegisterGameComponents();
        GlobalVars::Reset();
        GlobalVars::Classe = *classe;
        Random::Seed(static_cast<uint64_t>(Int(a, "seed", 1, true)));
        World world;
        for (int n = 0; n < count; ++n) {
            GameObject* holder = world.Create("Stock");
            std::string line = "[";
            for (Dropped* d : ShopStock::Draw(*kind, buyer, holder)) {
                if (line.size() > 1) line += ", ";
                line += Entry(*d);
            }
            std::printf("%s]\n", line.c_str());
            world.DestroyImmediate(holder);
        }
        return 0;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "stonecrawl: %s\n", e.what());
        return 2;
    }
}
