#pragma once
// The game's global random generator. Its own algorithm (not <random>'s distributions, whose
// output differs between standard libraries) so a seed gives the same game on desktop and phone.
#include <cstdint>

namespace Random {
void Seed(uint64_t seed);
// Uniform integer in [a, b); returns a when b <= a.
int Range(int a, int b);
// Uniform real in [a, b], both bounds reachable.
float Range(float a, float b);
}  // namespace Random

// A small seedable generator (xoshiro128**-like), also used where the game needs a private stream.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform integer in [0, n) without modulo bias; 0 when n <= 0.
    int Next(int n);
    int Range(int a, int b) { return b <= a ? a : a + Next(b - a); }
    float Range(float a, float b);

private:
    uint32_t s_[4] = {};
};
