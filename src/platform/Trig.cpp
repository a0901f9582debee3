#include "platform/Trig.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// 2 pi in two parts: kTwoPiHi has 32 significant bits, so k * kTwoPiHi is exact for |k| < 2^21 and
// the reduction loses almost nothing (what is left of 2 pi is below 1e-25).
constexpr double kTwoPiHi = 0x1.921fb544p+2;
constexpr double kTwoPiLo = 0x1.0b4611a626331p-32;

// x - 2 pi k in [-pi, pi]. std::nearbyint rounds exactly (to nearest in the default mode).
double Reduce(double x) {
    const double k = std::nearbyint(x / (2 * kPi));
    return (x - k * kTwoPiHi) - k * kTwoPiLo;
}

// Taylor series to the 31st power: on [-pi, pi] the first term left out is below 1e-18.
double SinReduced(double r) {
    const double r2 = r * r;
    double term = r, sum = r;
    for (int n = 2; n <= 30; n += 2) {
        term *= -r2 / (static_cast<double>(n) * (n + 1));
        sum += term;
    }
    return sum;
}
double CosReduced(double r) {
    const double r2 = r * r;
    double term = 1, sum = 1;
    for (int n = 1; n <= 31; n += 2) {
        term *= -r2 / (static_cast<double>(n) * (n + 1));
        sum += term;
    }
    return sum;
}

// asin z for |z| <= 0.5: the series sum a_k z^(2k+1), a_(k+1) = a_k (2k+1)^2 / ((2k+2)(2k+3)); its
// terms fall by at least 4 each, so 30 of them leave less than 1e-18.
double AsinSmall(double z) {
    const double z2 = z * z;
    double coef = 1, power = z, sum = z;
    for (int k = 0; k < 30; ++k) {
        coef *= static_cast<double>(2 * k + 1) * (2 * k + 1) / (static_cast<double>(2 * k + 2) * (2 * k + 3));
        power *= z2;
        sum += coef * power;
    }
    return sum;
}
}  // namespace

namespace Trig {
float Sin(float radians) {
    return static_cast<float>(SinReduced(Reduce(radians)));
}

float Cos(float radians) {
    return static_cast<float>(CosReduced(Reduce(radians)));
}

float Acos(float x) {
    const double v = std::clamp(static_cast<double>(x), -1.0, 1.0);
    double a;
    if (v > 0.5)
        a = 2 * AsinSmall(std::sqrt((1 - v) / 2));
    else if (v < -0.5)
        a = kPi - 2 * AsinSmall(std::sqrt((1 + v) / 2));
    else
        a = kPi / 2 - AsinSmall(v);
    return static_cast<float>(a);
}
}  // namespace Trig
