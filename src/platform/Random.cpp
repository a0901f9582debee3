#include "platform/Random.h"

#include <algorithm>

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}
Rng& Global() {
    static Rng rng(0x5eed);
    return rng;
}
}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(x);
        s_[i] = static_cast<uint32_t>(v);
        s_[i + 1] = static_cast<uint32_t>(v >> 32);
    }
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Rng::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Rng::Next(int n) {
    if (n <= 0) return 0;
    auto bound = static_cast<uint32_t>(n);
    // Lemire's multiply-shift with rejection: exact uniformity, one draw in the common case.
    uint64_t m = static_cast<uint64_t>(NextU32()) * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

float Rng::Range(float a, float b) {
    // Divide by 2^32 - 1 so that both ends are reachable.
    double u = static_cast<double>(NextU32()) / 4294967295.0;
    auto v = static_cast<float>(a + (static_cast<double>(b) - a) * u);
    return std::min(std::max(v, std::min(a, b)), std::max(a, b));
}

namespace Random {
void Seed(uint64_t seed) {
    Global().Seed(seed);
}
int Range(int a, int b) {
    return Global().Range(a, b);
}
float Range(float a, float b) {
    return Global().Range(a, b);
}
}  // namespace Random
