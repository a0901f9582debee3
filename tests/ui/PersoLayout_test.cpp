// The class screen's layout: the four heroes a quarter of the screen apart, scaled down only when a
// button and 5 pixels no longer fit in that quarter.
#include <gtest/gtest.h>

#include "ui/PersoMenu.h"

TEST(PersoLayout, AQuarterOfTheWidthApartScaledWhenAButtonNoLongerFits) {
    struct Case {
        float width, scale, first;
    };
    const Case cases[] = {
        {1280, 1, -480},
        {1600, 1, -600},
        {960, 1, -360},  // 240 per hero: 220 + 5 still fits
        {800, 200.f / 225, -300},
    };
    for (const Case& c : cases) {
        const PersoMenu::Layout l = PersoMenu::LayoutFor(c.width);
        EXPECT_FLOAT_EQ(l.scale, c.scale) << c.width;
        EXPECT_FLOAT_EQ(l.x[0], c.first) << c.width;
        for (size_t k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(l.x[k] - l.x[k - 1], c.width / 4) << c.width;
        EXPECT_FLOAT_EQ(l.x[3], -l.x[0]) << c.width;
    }
}
