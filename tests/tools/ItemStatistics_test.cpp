// Items rolled by the game's own Init through the loot report, 10^5 per class: how many bonuses
// each rarity gets, how often each bonus kind comes up, the range of every rolled value, the exact
// price, the damage and defence tables, and the fixed values of hero's and dark items.
//
// The kinds are drawn without repeats, so the share of items carrying a kind is not the kind's
// per-draw chance once an item has two bonuses or more: it is computed exactly from the stated
// chances (drawing again on a repeat is the same as drawing among the kinds still free). A helmet
// of level below 10 has one bonus, so there the share is the stated chance itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "LootReport.h"

using lootreport::Line;

namespace {

// 10^5 rolls per class (2 x 10^4 under the sanitizers).
constexpr int kRolls = lootreport::Sample(100000);
// Within one percentage point at 10^5 rolls, where a share's standard deviation is at most 0.16
// points; with the sanitizers' smaller sample, five standard deviations of that sample.
double Tolerance(double p) {
    return lootreport::kSanitized ? 5 * std::sqrt(p * (1 - p) / kRolls) : 0.01;
}

struct Kind {
    std::string field;  // "Skill" for the skill bonus
    int chance;         // percent per draw
};

std::vector<Kind> Kinds(const std::vector<std::string>& fields, const std::vector<int>& thresholds) {
    std::vector<Kind> out;
    int below = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        out.push_back({fields[i], thresholds[i] - below});
        below = thresholds[i];
    }
    return out;
}

const std::vector<Kind>& WeaponKinds() {
    static const auto k = Kinds({"BonusExp", "BonusSpeed", "BonusStr", "BonusInt", "BonusDex", "BonusVit",
                                 "BonusAtt", "BonusMagic", "Skill", "VolMana", "VolLife"},
                                {15, 30, 40, 50, 70, 80, 87, 94, 96, 98, 100});
    return k;
}
const std::vector<Kind>& ArmourKinds() {
    static const auto k = Kinds({"DefFire", "DefIce", "DefLightning", "DefPoison", "BonusExp", "BonusDef",
                                 "BonusEsq", "BonusStr", "BonusInt", "BonusDex", "BonusVit"},
                                {15, 30, 45, 60, 71, 82, 92, 94, 96, 98, 100});
    return k;
}
const std::vector<Kind>& NecklaceKinds() {
    static const auto k = Kinds(
        {"DefFire", "DefIce", "DefLightning", "DefPoison", "BonusSpeed", "BonusExp", "BonusDef", "BonusEsq",
         "BonusStr", "BonusInt", "BonusDex", "BonusVit", "BonusAtt", "Skill", "VolMana", "VolLife"},
        {15, 30, 45, 60, 64, 68, 72, 76, 78, 82, 86, 90, 94, 96, 99, 100});
    return k;
}
const std::vector<Kind>& KindsOf(const std::string& cls) {
    if (cls == "Arme") return WeaponKinds();
    if (cls == "Necklace") return NecklaceKinds();
    return ArmourKinds();
}

// The share of items holding each kind after `picks` distinct draws, over every order of draws.
std::vector<double> InclusionShares(const std::vector<Kind>& kinds, int picks) {
    const size_t n = kinds.size();
    std::vector<double> p(size_t{1} << n, 0.0);
    p[0] = 1;
    std::vector<double> share(n, 0.0);
    for (size_t set = 0; set < p.size(); ++set) {
        if (p[set] == 0) continue;
        const int size = __builtin_popcountll(set);
        if (size == picks) {
            for (size_t i = 0; i < n; ++i)
                if (set >> i & 1) share[i] += p[set];
            continue;
        }
        double free = 0;
        for (size_t i = 0; i < n; ++i)
            if (!(set >> i & 1)) free += kinds[i].chance;
        for (size_t i = 0; i < n; ++i)
            if (!(set >> i & 1)) p[set | (size_t{1} << i)] += p[set] * kinds[i].chance / free;
    }
    return share;
}

// The skill a skill bonus went to (-1 for none); more than one is a fault.
int SkillOf(const Line& item) {
    int k = -1;
    for (int i = 0; i < 8; ++i)
        if (item.BonusSkill[static_cast<size_t>(i)] != 0) {
            EXPECT_EQ(k, -1) << "two skill bonuses";
            k = i;
        }
    return k;
}

bool Has(const Line& item, const Kind& k) {
    return k.field == "Skill" ? SkillOf(item) >= 0 : item[k.field] != 0;
}

// Checks the kind's value against its range and returns what it adds to the price.
int CheckValue(const Line& item, const std::string& field, int level) {
    const int H = level / 2, S = std::min(5 * level, 40) + 5;
    auto within = [&](int lo, int hi, int factor) {
        const int v = item[field];
        EXPECT_GE(v, lo) << field << " of " << item.Type << " level " << level;
        EXPECT_LE(v, hi) << field << " of " << item.Type << " level " << level;
        return factor * v;
    };
    if (field == "Skill") {
        const int k = SkillOf(item);
        EXPECT_EQ(item.BonusSkill[static_cast<size_t>(k)], level);
        return 20 * k;
    }
    if (field.rfind("Def", 0) == 0 && field != "Defense") return within(level + 2, level + 9, 5);
    if (field == "BonusExp") return within(std::min(level, 19) + 1, std::min(level, 19) + level + 1, 30);
    if (field == "BonusDef") return within(level + 1, level + 6, 5);
    if (field == "BonusEsq") return within(level + 1, level + 5, 30);
    if (field == "BonusSpeed") return within(std::min(H, 4) + 1, std::min(H, 4) + 1, 30);
    if (field == "BonusAtt") return within(1, level + std::min(level + 1, 8) - 1, 80);
    if (field == "BonusMagic") {
        EXPECT_TRUE(item["MagicType"] == 0 || item["MagicType"] == 1);
        return within(H + 1, H + level, 80);
    }
    if (field == "VolMana" || field == "VolLife") return within(S, S, 10);
    return within(H + 1, H + 4, 60);  // the four attributes
}

int ExpectedBonuses(const std::string& cls, int rare, int level) {
    const int T = std::min(level / (cls == "Necklace" ? 12 : 10), 4);
    if (cls == "Necklace" && rare == 0) rare = 1;
    if (rare == 0) return 0;
    if (cls == "Helmet") return T + (rare == 1 ? 1 : 2);
    return T + (rare == 1 ? 2 : 4);
}

// The base value of an ordinary item: damage and cadence exactly, defence within its span.
void CheckBase(const Line& item, const std::string& cls, int level) {
    const int aspect = item["Aspect"], rare = item["Rare"];
    const int band = aspect <= 2 ? 0 : aspect <= 4 ? 1 : 2;
    if (cls == "Arme") {
        const bool axe = item.Type == "Axe";
        EXPECT_EQ(item["DegatMin"], ((axe ? 4 : 1) + band) * level) << item.Type << " aspect " << aspect;
        EXPECT_EQ(item["DegatMax"], ((axe ? 5 : 2) + band) * level) << item.Type << " aspect " << aspect;
        EXPECT_EQ(item["Cadence"], axe ? 25 : item.Type == "Staff" ? 20 : 15);
        return;
    }
    if (cls == "Necklace") {
        EXPECT_EQ(item["Defense"], 0);
        return;
    }
    static const int kBody[3][4] = {{4, 20, 24, 28}, {5, 28, 33, 38}, {6, 38, 44, 50}};
    static const int kSmall[3][4] = {{2, 10, 12, 14}, {3, 14, 17, 20}, {4, 20, 24, 28}};
    const int* row = (cls == "Armor" ? kBody : kSmall)[band];
    const int rolled = item["Defense"] - item["BonusDef"] - row[1 + rare] * level;
    EXPECT_GE(rolled, 0) << cls << " aspect " << aspect << " rare " << rare;
    EXPECT_LT(rolled, row[0] * level) << cls << " aspect " << aspect << " rare " << rare;
}

// Count, values, price and base of one ordinary item; the kinds it holds.
std::vector<bool> CheckOrdinary(const Line& item, const std::string& cls, int level, int rare) {
    const auto& kinds = KindsOf(cls);
    std::vector<bool> held(kinds.size());
    int count = 0;
    int price = (150 * item["Rare"] + 50) * level;
    for (size_t i = 0; i < kinds.size(); ++i) {
        held[i] = Has(item, kinds[i]);
        if (!held[i]) continue;
        ++count;
        price += CheckValue(item, kinds[i].field, level);
    }
    EXPECT_EQ(count, ExpectedBonuses(cls, rare, level)) << cls << " level " << level << " rare " << rare;
    EXPECT_EQ(item["Price"], price) << cls << " level " << level << " rare " << rare;
    CheckBase(item, cls, level);
    return held;
}

std::string RollArgs(int n, const std::string& cls, int level, int rare, int seed) {
    return "--roll-items " + std::to_string(n) + " --item-class " + cls + " --level " +
           std::to_string(level) + " --rare " + std::to_string(rare) + " --seed " + std::to_string(seed);
}

class ItemStatistics : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(ItemStatistics, KindSharesValuesAndPricesOverTenToTheFiveRolls) {
    const std::string cls = GetParam();
    constexpr int kLevel = 25;
    const auto lines = lootreport::Run(RollArgs(kRolls, cls, kLevel, 2, 17));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kRolls));
    const auto& kinds = KindsOf(cls);
    std::vector<int> held(kinds.size(), 0);
    std::vector<int> skills(8, 0);
    int failures = 0;
    for (const Line& item : lines) {
        const auto h = CheckOrdinary(item, cls, kLevel, 2);
        for (size_t i = 0; i < h.size(); ++i) held[i] += h[i];
        if (const int k = SkillOf(item); k >= 0) ++skills[static_cast<size_t>(k)];
        // Stop after a few faulty items rather than print a hundred thousand.
        if (testing::Test::HasFailure() && ++failures > 5) return;
    }
    const auto expected = InclusionShares(kinds, ExpectedBonuses(cls, 2, kLevel));
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_NEAR(static_cast<double>(held[i]) / kRolls, expected[i], Tolerance(expected[i]))
            << kinds[i].field;
    // The skill a skill bonus goes to: 4, 4, 3, 3, 4, 4, 1 and 1 in 24.
    const int withSkill = std::accumulate(skills.begin(), skills.end(), 0);
    if (withSkill > 0) {
        const double kSkillShare[8] = {4, 4, 3, 3, 4, 4, 1, 1};
        // Fewer items carry a skill bonus: the tolerance follows the smaller sample (5 deviations).
        for (size_t k = 0; k < 8; ++k) {
            const double p = kSkillShare[k] / 24;
            EXPECT_NEAR(static_cast<double>(skills[k]) / withSkill, p, 5 * std::sqrt(p * (1 - p) / withSkill))
                << "skill " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, ItemStatistics,
                         testing::Values("Arme", "Armor", "Boots", "Helmet", "Necklace", "Shield"));

TEST(ItemStatisticsOneBonus, AMagicalHelmetBelowLevelTenHoldsEachKindAtItsStatedChance) {
    const auto lines = lootreport::Run(RollArgs(kRolls, "Helmet", 7, 1, 3));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kRolls));
    const auto& kinds = ArmourKinds();
    std::vector<int> held(kinds.size(), 0);
    for (const Line& item : lines) {
        const auto h = CheckOrdinary(item, "Helmet", 7, 1);
        for (size_t i = 0; i < h.size(); ++i) held[i] += h[i];
        if (testing::Test::HasFailure()) return;
    }
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_NEAR(static_cast<double>(held[i]) / kRolls, kinds[i].chance / 100.0,
                    Tolerance(kinds[i].chance / 100.0))
            << kinds[i].field;
}

// The count table at the levels where it steps, for every class and the three ordinary rarities.
TEST(ItemStatisticsCounts, BonusCountsFollowTheTableAtEveryStep) {
    int seed = 100;
    for (const char* cls : {"Arme", "Armor", "Boots", "Helmet", "Necklace", "Shield"})
        for (int level : {1, 9, 10, 11, 12, 23, 24, 39, 40, 48, 49, 90})
            for (int rare : {0, 1, 2}) {
                const int n = lootreport::Sample(300);
                const auto lines = lootreport::Run(RollArgs(n, cls, level, rare, ++seed));
                ASSERT_EQ(lines.size(), static_cast<size_t>(n));
                for (const Line& item : lines) {
                    EXPECT_EQ(item["Rare"], std::string(cls) == "Necklace" && rare == 0 ? 1 : rare);
                    CheckOrdinary(item, cls, level, rare);
                    if (testing::Test::HasFailure()) return;
                }
            }
}

// Hero's (3) and dark (4) items: the fixed values of their level at Init, and of the hero's level
// (L = hero level / 4 + 1) once refreshed.
TEST(ItemStatisticsFixed, HerosAndDarkItemsTakeTheirTablesAtInitAndAfterARefresh) {
    struct Expect {
        std::string cls;
        int rare;
        std::function<void(const Line&, int L)> check;
    };
    auto eq = [](const Line& i, const char* f, int v) { EXPECT_EQ(i[f], v) << i.Type << " " << f; };
    const std::vector<Expect> table = {
        {"Arme", 3,
         [&](const Line& i, int L) {
             eq(i, "Price", 1000 * L + 10000), eq(i, "VolLife", std::min(5 * L, 40) + 5);
             eq(i, "VolMana", std::min(5 * L, 40) + 5), eq(i, "BonusAtt", L + std::min(L, 7));
             eq(i, "BonusMagic", L + L / 2), eq(i, "MagicType", 0);
             eq(i, "DegatMin", 3 * L), eq(i, "DegatMax", 4 * L);
         }},
        {"Arme", 4,
         [&](const Line& i, int L) {
             eq(i, "Price", 500 * L + 5000), eq(i, "VolLife", std::min(5 * L, 40) + 5), eq(i, "VolMana", 0);
             eq(i, "BonusAtt", L + std::min(L, 7)), eq(i, "BonusSpeed", std::min(L / 2, 4) + 1);
             eq(i, "BonusMagic", L + L / 2), eq(i, "MagicType", 1);
         }},
        {"Armor", 3,
         [&](const Line& i, int L) {
             eq(i, "Price", 500 * L + 5000), eq(i, "BonusDef", L + 9), eq(i, "BonusEsq", L + 4);
             for (const char* f : {"BonusStr", "BonusInt", "BonusDex", "BonusVit"}) eq(i, f, L / 2 + 4);
             eq(i, "Defense", 57 * L + 9);
         }},
        {"Armor", 4,
         [&](const Line& i, int L) {
             eq(i, "Price", 250 * L + 2500), eq(i, "BonusEsq", L + 4), eq(i, "BonusDef", L + 9);
             eq(i, "Defense", 51 * L + 9);
             EXPECT_EQ(i.BonusSkill, (std::array<int, 8>{0, 0, L, L, 0, 0, 0, 0}));
         }},
        {"Boots", 3,
         [&](const Line& i, int L) {
             eq(i, "Price", 500 * L + 5000), eq(i, "BonusEsq", L + 4), eq(i, "Defense", 33 * L + 9);
             for (const char* f : {"BonusDef", "DefFire", "DefIce", "DefLightning", "DefPoison"})
                 eq(i, f, L + 9);
         }},
        {"Boots", 4,
         [&](const Line& i, int L) {
             eq(i, "Price", 250 * L + 2500), eq(i, "Defense", 28 * L), eq(i, "BonusDef", 0);
             for (const char* f : {"DefFire", "DefIce", "DefLightning", "DefPoison"}) eq(i, f, L + 9);
             EXPECT_EQ(i.BonusSkill, (std::array<int, 8>{L, L, 0, 0, 0, 0, 0, 0}));
         }},
        {"Helmet", 3,
         [&](const Line& i, int L) {
             eq(i, "Price", 500 * L + 5000), eq(i, "BonusExp", L + std::min(L, 19) + 1);
             eq(i, "BonusDef", L + 9), eq(i, "Defense", 33 * L + 9);
             for (const char* f : {"DefFire", "DefIce", "DefLightning", "DefPoison"}) eq(i, f, L + 9);
         }},
        {"Helmet", 4,
         [&](const Line& i, int L) {
             eq(i, "Price", 250 * L + 2500), eq(i, "BonusExp", L + std::min(L, 19) + 1);
             eq(i, "BonusDef", L + 9), eq(i, "Defense", 29 * L + 9);
             EXPECT_EQ(i.BonusSkill, (std::array<int, 8>{0, 0, 0, 0, L, L, 0, 0}));
         }},
        {"Necklace", 3,
         [&](const Line& i, int L) {
             eq(i, "Price", 1000 * L + 10000), eq(i, "BonusAtt", L + std::min(L, 7));
             eq(i, "VolLife", std::min(5 * L, 40) + 5), eq(i, "VolMana", std::min(5 * L, 40) + 5);
             for (const char* f : {"BonusStr", "BonusInt", "BonusDex", "BonusVit"}) eq(i, f, L / 2 + 4);
         }},
        {"Necklace", 4,
         [&](const Line& i, int L) {
             eq(i, "Price", 500 * L + 5000), eq(i, "BonusAtt", L + std::min(L, 7));
             eq(i, "VolMana", std::min(5 * L, 40) + 5), eq(i, "VolLife", 0);
             EXPECT_EQ(i.BonusSkill, (std::array<int, 8>{0, 0, 0, 0, 0, 0, L, L}));
         }},
        {"Shield", 3,
         [&](const Line& i, int L) {
             eq(i, "Price", 500 * L + 5000), eq(i, "BonusSpeed", std::min(L / 2, 4) + 1);
             eq(i, "BonusMagic", L + L / 2), eq(i, "MagicType", 0), eq(i, "Defense", 32 * L);
             for (const char* f : {"BonusStr", "BonusInt", "BonusDex", "BonusVit"}) eq(i, f, L / 2 + 4);
         }},
        {"Shield", 4,
         [&](const Line& i, int L) {
             eq(i, "Price", 250 * L + 2500), eq(i, "BonusEsq", L + 4), eq(i, "BonusMagic", L + L / 2);
             eq(i, "MagicType", 1), eq(i, "Defense", 28 * L);
             for (const char* f : {"DefFire", "DefIce", "DefLightning", "DefPoison"}) eq(i, f, L + 9);
         }},
    };
    for (const Expect& e : table) {
        // At Init the item's own level; a weapon's damage then comes from the aspect table (6 and 7
        // take the third column).
        for (const Line& i : lootreport::Run(RollArgs(3, e.cls, 3, e.rare, 5))) {
            if (e.cls == "Arme") {
                // Refreshed damage is checked below; at Init it is the table's: 3 and 4 per level, an
                // axe's 6 and 7.
                const bool axe = i.Type == "Axe";
                eq(i, "DegatMin", (axe ? 6 : 3) * 3), eq(i, "DegatMax", (axe ? 7 : 4) * 3);
                Line copy = i;
                copy.values[static_cast<size_t>(lootreport::KeyIndex("DegatMin"))] = 9;
                copy.values[static_cast<size_t>(lootreport::KeyIndex("DegatMax"))] = 12;
                e.check(copy, 3);
            } else {
                e.check(i, 3);
            }
        }
        // A hero of level 20 brings them to L = 6 whatever level they were rolled at.
        for (const Line& i : lootreport::Run(RollArgs(3, e.cls, 3, e.rare, 5) + " --hero-level 20"))
            e.check(i, 6);
    }
}

TEST(ItemStatisticsFixed, AHerosBootsOfLevelThreeGrowWithTheHero) {
    const auto before = lootreport::Run("--roll-items 1 --item-class Boots --level 3 --rare 3 --seed 1");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]["Defense"], 108);
    const auto after =
        lootreport::Run("--roll-items 1 --item-class Boots --level 3 --rare 3 --seed 1 --hero-level 20");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["Defense"], 207);
    EXPECT_EQ(after[0]["BonusDef"], 15);
    EXPECT_EQ(after[0]["BonusEsq"], 10);
    EXPECT_EQ(after[0]["Price"], 8000);
}

TEST(ItemStatisticsUse, WrongArgumentsPrintNothingAndFail) {
    for (const char* args : {"--roll-items 3 --item-class Ring --level 1 --rare 0 --seed 1",
                             "--roll-items 3 --item-class Arme --level 1 --rare 9 --seed 1",
                             "--roll-items 3 --item-class Armor --level 1 --rare 0 --seed 1 --type Sword",
                             "--loot-source barrel --stage 1 --hero-level 1 --class Warrior --count 3"}) {
        int status = 0;
        EXPECT_TRUE(lootreport::Run(std::string(args) + " 2>/dev/null", &status).empty()) << args;
        EXPECT_EQ(status, 2) << args;
    }
}
