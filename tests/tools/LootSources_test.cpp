// What chests and dying enemies give, through the loot report over 10^5 openings or kills: the
// share of each kind of thing, the rarities and looks of the equipment, the item levels, and which
// classes find shields and axes. Each share is held within five standard deviations of its chance
// for the sample it is counted in.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "LootReport.h"

using lootreport::Line;

namespace {

// 10^5 openings or kills (2 x 10^4 under the sanitizers; the tolerances follow the sample).
constexpr int kDraws = lootreport::Sample(100000);

void ExpectShare(int hits, int of, double p, const std::string& what) {
    ASSERT_GT(of, 0) << what;
    const double tolerance = 5 * std::sqrt(p * (1 - p) / of) + 1e-9;
    EXPECT_NEAR(static_cast<double>(hits) / of, p, tolerance) << what << " (" << hits << " of " << of << ")";
}

struct Tally {
    std::map<std::string, int> types;
    // Rarities are counted without necklaces, which are never basic (a basic one is made magical).
    std::map<int, int> rarity, aspect;
    int equipment = 0, rated = 0;
};

bool IsFloorThing(const std::string& type) {
    return type.rfind("Potion", 0) == 0 || type == "Gold";
}

Tally Count(const std::vector<Line>& lines) {
    Tally t;
    for (const Line& l : lines) {
        ++t.types[l.Type];
        if (IsFloorThing(l.Type)) continue;
        ++t.equipment;
        if (l.Type == "Necklace") {
            EXPECT_GE(l["Rare"], 1);
        } else {
            ++t.rarity[l["Rare"]];
            ++t.rated;
        }
        ++t.aspect[l["Aspect"]];
    }
    return t;
}

std::string Source(const std::string& source, const std::string& cls, int heroLevel, int stage = 3) {
    return "--loot-source " + source + " --stage " + std::to_string(stage) + " --hero-level " +
           std::to_string(heroLevel) + " --class " + cls + " --count " + std::to_string(kDraws) +
           " --seed 11";
}

}  // namespace

TEST(LootSources, AnOrdinaryEnemyMostlyLeavesNothingThenGoldPotionsOrEquipment) {
    const auto lines = lootreport::Run(Source("enemy", "Warrior", 9));
    const Tally t = Count(lines);
    ExpectShare(kDraws - static_cast<int>(lines.size()), kDraws, 4.0 / 6, "nothing");
    ExpectShare(t.types.count("Gold") ? t.types.at("Gold") : 0, kDraws, 7.0 / 54, "gold");
    ExpectShare(t.types.count("PotionLife") ? t.types.at("PotionLife") : 0, kDraws, 1.0 / 54, "life potion");
    ExpectShare(t.types.count("PotionMana") ? t.types.at("PotionMana") : 0, kDraws, 1.0 / 54, "mana potion");
    ExpectShare(t.equipment, kDraws, 1.0 / 6, "equipment");
    ExpectShare(t.rarity.at(2), t.rated, 1.0 / 15, "exceptional");
    ExpectShare(t.rarity.at(1), t.rated, 5.0 / 15, "magical");
    ExpectShare(t.rarity.at(0), t.rated, 9.0 / 15, "basic");
    const double looks[] = {7, 7, 2, 2, 1};
    for (int a = 1; a <= 5; ++a)
        ExpectShare(t.aspect.at(a), t.equipment, looks[a - 1] / 19, "look " + std::to_string(a));
    // A warrior finds seven kinds, axes and shields among them, each as often.
    for (const char* kind : {"Armor", "Boots", "Helmet", "Necklace", "Sword", "Shield", "Axe"})
        ExpectShare(t.types.at(kind), t.equipment, 1.0 / 7, kind);
    // Hero level 9: item level 1 or 2, and gold is priced 0 (its amount comes at the pick-up).
    for (const Line& l : lines) {
        if (l.Type == "Gold") {
            EXPECT_EQ(l["Price"], 0);
        }
        if (l.Type == "PotionLife" || l.Type == "PotionMana") {
            EXPECT_EQ(l["Price"], 2);
        }
    }
}

TEST(LootSources, ChampionsAndBossesAlwaysLeaveEquipmentOfTheirLeastRarity) {
    const Tally champion = Count(lootreport::Run(Source("champion", "Necro", 30)));
    EXPECT_EQ(champion.equipment, kDraws);
    ExpectShare(champion.rarity.at(2), champion.rated, 1.0 / 15, "champion's exceptional");
    EXPECT_EQ(champion.rarity.count(0), 0u);
    // A necromancer finds swords and shields but no axes.
    EXPECT_EQ(champion.types.count("Axe"), 0u);
    for (const char* kind : {"Armor", "Boots", "Helmet", "Necklace", "Sword", "Shield"})
        ExpectShare(champion.types.at(kind), kDraws, 1.0 / 6, kind);
    const Tally boss = Count(lootreport::Run(Source("boss", "Wizard", 30)));
    EXPECT_EQ(boss.equipment, kDraws);
    EXPECT_EQ(boss.rarity.at(2), boss.rated);
    // A wizard never finds a shield or an axe.
    for (const char* kind : {"Shield", "Axe", "Sword", "Bow"}) EXPECT_EQ(boss.types.count(kind), 0u) << kind;
    ExpectShare(boss.types.at("Staff"), kDraws, 1.0 / 5, "staff");
}

TEST(LootSources, ASmallChestGivesOnePieceOrSpringsATrap) {
    const auto lines = lootreport::Run(Source("chest", "Archer", 7));
    const Tally t = Count(lines);
    EXPECT_EQ(t.equipment, static_cast<int>(lines.size()));
    ExpectShare(kDraws - t.equipment, kDraws, 0.1, "trap");
    ExpectShare(t.rarity.at(2), t.rated, 0.1, "exceptional");
    ExpectShare(t.rarity.at(1), t.rated, 0.3, "magical");
    ExpectShare(t.rarity.at(0), t.rated, 0.6, "basic");
    const double looks[] = {6, 6, 3, 3, 2};
    for (int a = 1; a <= 5; ++a)
        ExpectShare(t.aspect.at(a), t.equipment, looks[a - 1] / 20, "look " + std::to_string(a));
    for (const char* kind : {"Armor", "Boots", "Helmet", "Necklace", "Bow"})
        ExpectShare(t.types.at(kind), t.equipment, 0.2, kind);
    // A level 7 hero's loot is always of item level 1: a basic piece's price is 50 per level.
    for (const Line& l : lines)
        if (l["Rare"] == 0) {
            EXPECT_EQ(l["Price"], 50) << l.Type;
        }
}

TEST(LootSources, ABigChestGivesThreePiecesNeverBasicOrPotionsNeverMixed) {
    const auto lines = lootreport::Run(Source("bigchest", "Warrior", 12));
    const Tally t = Count(lines);
    // Per opening: three pieces (6 in 8), three attribute potions (1 in 8) or one skill potion.
    ExpectShare(t.equipment / 3, kDraws, 6.0 / 8, "three pieces");
    EXPECT_EQ(t.equipment % 3, 0);
    ExpectShare(t.types.at("PotionCarac") / 3, kDraws, 1.0 / 8, "three attribute potions");
    EXPECT_EQ(t.types.at("PotionCarac") % 3, 0);
    ExpectShare(t.types.at("PotionMagic"), kDraws, 1.0 / 8, "skill potion");
    EXPECT_EQ(t.rarity.count(0), 0u);
    ExpectShare(t.rarity.at(2), t.rated, 0.4, "exceptional");
    // Potions are priced by the table: 200 and 1000.
    for (const Line& l : lines) {
        if (l.Type == "PotionCarac") {
            EXPECT_EQ(l["Price"], 200);
        }
        if (l.Type == "PotionMagic") {
            EXPECT_EQ(l["Price"], 1000);
        }
    }
}

TEST(LootSources, ItemLevelsFollowTheHerosLevel) {
    for (auto [hero, top] : {std::pair{7, 1}, {8, 2}, {40, 10}}) {
        std::map<int, int> seen;
        // Swords are one boss drop in seven and each of up to ten levels one in ten: 2 x 10^4 drops
        // show each level some 280 times.
        for (const Line& l : lootreport::Run(Source("boss", "Warrior", hero, 20000))) {
            // A boss's exceptional piece of level L costs 350 L plus its bonuses; the level shows in
            // the damage or defence tables, so read it from a weapon's exact damage.
            if (l.Type != "Sword") continue;
            const int band = l["Aspect"] <= 2 ? 1 : l["Aspect"] <= 4 ? 2 : 3;
            ASSERT_EQ(l["DegatMin"] % band, 0);
            ++seen[l["DegatMin"] / band];
        }
        EXPECT_EQ(seen.begin()->first, 1) << "hero level " << hero;
        EXPECT_EQ(seen.rbegin()->first, top) << "hero level " << hero;
    }
}
