#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/Trig.h"

namespace {
// How many floats lie between a and b.
int64_t UlpsApart(float a, float b) {
    auto key = [](float f) {
        const auto i = static_cast<int64_t>(std::bit_cast<int32_t>(f));
        return i < 0 ? INT32_MIN - i : i;  // order-preserving across zero
    };
    return std::llabs(key(a) - key(b));
}
}  // namespace

// Against the double-precision library over the angles the game uses and well past them: within
// one float step of the exact value rounded, or 1e-7 of it near a zero of the function.
TEST(Trig, SineAndCosineFollowTheExactValuesOverManyTurns) {
    for (int i = -200000; i <= 200000; ++i) {
        const float x = static_cast<float>(i) * 0.00031f;  // about -62 to 62 radians
        const double xd = x;
        for (auto [got, want] :
             {std::pair{Trig::Sin(x), std::sin(xd)}, std::pair{Trig::Cos(x), std::cos(xd)}}) {
            if (std::fabs(want) < 1e-3)
                ASSERT_NEAR(got, want, 1e-7) << "x = " << x;
            else
                ASSERT_LE(UlpsApart(got, static_cast<float>(want)), 1) << "x = " << x;
        }
    }
    EXPECT_EQ(Trig::Sin(0.f), 0.f);
    EXPECT_EQ(Trig::Cos(0.f), 1.f);
    EXPECT_EQ(Trig::Sin(-0.5f), -Trig::Sin(0.5f));
}

TEST(Trig, ArcCosineCoversTheWholeRangeAndClamps) {
    for (int i = -100000; i <= 100000; ++i) {
        const float x = static_cast<float>(i) / 100000;
        ASSERT_LE(UlpsApart(Trig::Acos(x), static_cast<float>(std::acos(static_cast<double>(x)))), 1)
            << "x = " << x;
    }
    EXPECT_EQ(Trig::Acos(1.f), 0.f);
    EXPECT_EQ(Trig::Acos(2.f), 0.f);  // a rounded cosine a little past 1
    EXPECT_EQ(Trig::Acos(-1.5f), static_cast<float>(3.14159265358979323846));
}

// The exact bits of a sweep, as the x86-64 build computes them: the arm64 build (scripts/arm64.sh)
// must compute the same. Changed only with the formulas; print the new value with
// --gtest_also_run_disabled_tests --gtest_filter=Trig.DISABLED_PrintBits.
uint64_t SweepBits() {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](float f) { h = (h ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull; };
    for (int i = -5000; i <= 5000; ++i) {
        const float x = static_cast<float>(i) * 0.0123f;
        add(Trig::Sin(x)), add(Trig::Cos(x)), add(Trig::Acos(static_cast<float>(i) / 5000));
    }
    return h;
}
TEST(Trig, TheSameBitsOnEveryCpu) {
    EXPECT_EQ(SweepBits(), 0x467d6fee762faaf5ull);
}
TEST(Trig, DISABLED_PrintBits) {
    std::printf("0x%016llxull\n", static_cast<unsigned long long>(SweepBits()));
}
