/*
 * Checks how bonus kinds are drawn against a list of rising thresholds: a draw from 0 to 99 picks
 * a kind, and drawing goes on until the asked number of flags is set or the list has to end early.
 * Small tables pin the mapping and the early endings, while seeded runs check the number of flags
 * and the share of each kind. The random generator is shared, so the tests that draw seed it first
 * to get the same run each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/BonusList.h"
#include "core/GlobalVars.h"
#include "platform/Random.h"

namespace {

// The thresholds of the weapon roll: eleven kinds.
const std::vector<int> kWeapon = {15, 30, 40, 50, 70, 80, 87, 94, 96, 98, 100};

int Chosen(const std::vector<bool>& bonus) {
    return static_cast<int>(std::count(bonus.begin(), bonus.end(), true));
}

TEST(BonusListTest, ADrawFallsOnTheFirstThresholdAboveIt) {
    // A threshold itself no longer belongs to its kind: 14 is below 15 and gives kind 0, while 15
    // gives kind 1.
    const struct {
        int a, kind;
    } cases[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 2}, {97, 9}, {98, 10}, {99, 10}};
    for (const auto& c : cases) EXPECT_EQ(BonusList::KindOf(c.a, kWeapon), c.kind) << c.a;
    // 60 is below neither threshold, which gives -1 for no kind.
    EXPECT_EQ(BonusList::KindOf(60, {10, 50}), -1);
}

TEST(BonusListTest, GivesTheAskedNumberOfDistinctBonusesWhateverTheDraws) {
    // Eleven is the number of kinds, so the last round must collect them all, even those that only
    // 2 draws in 100 hit, such as 94 and 95.
    for (int nb = 0; nb <= 11; ++nb) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random::Seed(seed);
            std::vector<bool> bonus(kWeapon.size(), false);
            GlobalVars::CreateBonusList(nb, kWeapon, bonus);
            EXPECT_EQ(Chosen(bonus), nb) << "nb " << nb << " seed " << seed;
        }
    }
}

TEST(BonusListTest, AlwaysEnds) {
    Random::Seed(3);
    // With thresholds 50, 50, 100 a draw below 50 already stops at kind 0, so kind 1 never comes
    // up and two of the three asked are given. With 0, 100 no draw is below 0, so kind 0 stays
    // free.
    const struct {
        const char* what;
        int nb;
        std::vector<int> ranges;
        std::vector<bool> bonus;
        std::vector<bool> expected;
    } cases[] = {
        {"more than there are kinds", 9, {50, 100}, {false, false}, {true, true}},
        {"a kind no draw reaches", 3, {50, 50, 100}, {false, false, false}, {true, false, true}},
        {"the last free kind cannot be reached", 2, {0, 100}, {false, true}, {false, true}},
        {"already chosen kinds stay and do not count", 1, {50, 100}, {true, false}, {true, true}},
        {"a short flag list grows", 2, {50, 100}, {}, {true, true}},
        {"nothing asked", 0, {50, 100}, {false, false}, {false, false}},
    };
    // Taken by copy, because Create sets the flags in the vector it is given and the table is
    // const.
    for (auto c : cases) {
        BonusList::Create(c.nb, c.ranges, c.bonus);
        EXPECT_EQ(c.bonus, c.expected) << c.what;
    }
}

TEST(BonusListTest, ThresholdsShortOfAHundredMayEndTheListEarly) {
    int shortLists = 0;
    // About 160 of the 200 lists end on their first draw alone, which leaves some room above the
    // bound of 150.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::Seed(seed);
        std::vector<bool> bonus(2, false);
        BonusList::Create(2, {10, 20}, bonus);
        shortLists += Chosen(bonus) < 2;
    }
    // Each draw has an 80 % chance of falling past 20 and ending the list.
    EXPECT_GT(shortLists, 150);
}

TEST(BonusListTest, EachKindComesWithItsShareOfTheDraws) {
    Random::Seed(11);
    // A kind's share is the gap to the threshold before it: 15, 30 - 15 = 15 and 100 - 30 = 70 in
    // a hundred.
    const std::vector<int> ranges = {15, 30, 100};
    std::array<int, 3> count{};
    const int runs = 20000;
    for (int r = 0; r < runs; ++r) {
        std::vector<bool> bonus(3, false);
        BonusList::Create(1, ranges, bonus);
        for (size_t i = 0; i < 3; ++i) count[i] += bonus[i];
    }
    EXPECT_NEAR(count[0] / double(runs), 0.15, 0.015);
    EXPECT_NEAR(count[1] / double(runs), 0.15, 0.015);
    EXPECT_NEAR(count[2] / double(runs), 0.70, 0.015);
}

}  // namespace
