// The buttons' click as the game loads it: short, clean at both ends, neither clipped nor silent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Resources.h"
#include "ui/UiArt.h"

TEST(UiClick, IsAShortCleanClick) {
    auto clip = Resources::LoadClip(UiArt::ClickSound);
    ASSERT_TRUE(clip);
    const std::vector<uint8_t>& b = clip->bytes;
    // The samples of the "data" chunk, 16-bit mono.
    std::vector<float> s;
    // The chunks start after the 12-byte RIFF header. Each has a 4-byte id and a little-endian
    // 4-byte length, so p + 8 must fit before either is read.
    for (size_t p = 12; p + 8 <= b.size();) {
        const uint32_t len =
            static_cast<uint32_t>(b[p + 4] | b[p + 5] << 8 | b[p + 6] << 16 | b[p + 7] << 24);
        if (std::string(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p) + 4) == "data")
            for (size_t k = p + 8; k + 1 < p + 8 + len && k + 1 < b.size(); k += 2)
                s.push_back(static_cast<float>(static_cast<int16_t>(b[k] | b[k + 1] << 8)) / 32768.f);
        // RIFF pads odd chunks to an even length: one of 5 bytes moves p on by 8 + 5 + 1 = 14.
        p += 8 + len + (len & 1);
    }
    ASSERT_GT(s.size(), 500u);
    // At 22050 samples a second, 0.2 seconds is 4410 samples.
    EXPECT_LT(static_cast<float>(s.size()) / 22050, 0.2f) << "a click, not a sound effect";
    float peak = 0;
    double sum = 0;
    for (float v : s) {
        peak = std::max(peak, std::fabs(v));
        sum += v;
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.95f);
    // A mean near zero rules out a constant offset; the near-zero ends below rule out a jump from
    // silence.
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.005);
    EXPECT_LT(std::fabs(s.front()), 0.01f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}
