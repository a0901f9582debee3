// The HUD's and the character sheet's numbers: whole, and never longer than their boxes hold.
#include <gtest/gtest.h>

#include <limits>

#include "ui/Figures.h"

TEST(Figures, WholeNumbersShortenFromAMillionAndNeverOverflow) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        const char* whole;
    } cases[] = {
        {0, "0"},
        {85.9, "85"},
        {-0.5, "0"},
        {-12, "-12"},
        {999999, "999999"},
        {1000000, "1000k"},
        {2147483648.0, "2147M"},
        {1e12, "1000G"},
        {1e30, "999999E"},
        {inf, "999999E"},
        {-inf, "-999999E"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Figures::Whole(c.v), c.whole) << c.v;
    EXPECT_EQ(Figures::Rounded(85.5), "86");
    EXPECT_EQ(Figures::Rounded(1e12), "1000G");
}
