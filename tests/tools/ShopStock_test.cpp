// The stock report runs the shop's own stock draw: a line per opening, the articles fitting the
// class, the hero's items always there for a hero who owns none, the dark ones only from their quest
// on, and the healer's five potions at their prices.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {
std::vector<nlohmann::json> Stocks(const std::string& args, int exitCode = 0) {
    const std::string cmd = std::string("\"") + STONECRAWL_BIN_DIR + "/stonecrawl\" " + args + " 2>/dev/null";
    std::vector<nlohmann::json> out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::string line;
    for (int c; (c = std::fgetc(p)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        out.push_back(nlohmann::json::parse(line));
        line.clear();
    }
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == exitCode) << cmd;
    EXPECT_TRUE(line.empty()) << "every line ends";
    return out;
}
int Count(const nlohmann::json& stock, const std::string& type, int rare) {
    int n = 0;
    for (const auto& e : stock) n += e["Type"] == type && e.value("Rare", -1) == rare;
    return n;
}
}  // namespace

TEST(ShopStock, TheBlacksmithSellsWhatTheClassWearsAndDarkItemsFromTheirQuest) {
    struct Case {
        const char* classe;
        std::set<std::string> kinds;
        const char* weapon;
    };
    const Case cases[] = {
        {"Wizard", {"Armor", "Boots", "Helmet"}, nullptr},
        {"Archer", {"Armor", "Boots", "Helmet", "Bow"}, "Bow"},
        {"Warrior", {"Armor", "Boots", "Helmet", "Sword", "Shield", "Axe"}, "Sword"},
    };
    for (const Case& c : cases) {
        const auto stocks = Stocks(std::string("--shop-stock Blacksmith --class ") + c.classe +
                                   " --hero-level 12 --quest-num 3 --count 20 --seed 9");
        ASSERT_EQ(stocks.size(), 20u) << c.classe;
        for (const auto& stock : stocks) {
            int ordinary = 0;
            for (const auto& e : stock) {
                const std::string type = e["Type"];
                if (e["Rare"] <= 2) {
                    ++ordinary;
                    EXPECT_TRUE(c.kinds.count(type)) << c.classe << " offered " << type;
                    EXPECT_TRUE(e["Rare"] == 1 || e["Rare"] == 2);
                    EXPECT_GE(e["Aspect"], 1);
                    EXPECT_LE(e["Aspect"], 5);
                }
            }
            EXPECT_GE(ordinary, 14);
            EXPECT_LT(ordinary, 26);
            for (const char* k : {"Helmet", "Armor", "Boots"}) EXPECT_EQ(Count(stock, k, 3), 1) << k;
            if (c.weapon) {
                EXPECT_EQ(Count(stock, c.weapon, 3), 1) << c.weapon;
            }
            // Three quests done: dark boots and armour, not yet the helmet.
            EXPECT_EQ(Count(stock, "Boots", 4), 1);
            EXPECT_EQ(Count(stock, "Armor", 4), 1);
            EXPECT_EQ(Count(stock, "Helmet", 4), 0);
        }
    }
}

TEST(ShopStock, TheHealerSellsFivePotionsAndTheDarkNecklaceFromTheSeventhQuest) {
    for (int quests : {6, 7}) {
        const auto stocks = Stocks("--shop-stock Healer --class Necro --hero-level 3 --quest-num " +
                                   std::to_string(quests) + " --count 5 --seed 2");
        ASSERT_EQ(stocks.size(), 5u);
        for (const auto& stock : stocks) {
            std::vector<std::pair<std::string, int>> potions;
            for (const auto& e : stock) {
                const std::string type = e["Type"];
                if (type.rfind("Potion", 0) == 0)
                    potions.emplace_back(type, e["Price"]);
                else
                    EXPECT_EQ(type, "Necklace") << "a necromancer's healer sells no staff";
            }
            EXPECT_EQ(potions, (std::vector<std::pair<std::string, int>>{{"PotionLife", 2},
                                                                         {"PotionMana", 2},
                                                                         {"PotionCarac", 200},
                                                                         {"PotionMagic", 1000},
                                                                         {"PotionReset", 500}}));
            EXPECT_EQ(Count(stock, "Necklace", 4), quests >= 7 ? 1 : 0);
        }
    }
    EXPECT_TRUE(Stocks("--shop-stock Tavern --class Necro --hero-level 3 --count 1 --seed 2", 2).empty());
}
