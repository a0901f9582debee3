#include "ui/Figures.h"

#include <cmath>

namespace Figures {
std::string Whole(double v) {
    if (std::isnan(v)) return "0";
    const bool negative = v < 0;
    double a = std::trunc(std::fabs(v));
    static const char* const kUnits[] = {"", "k", "M", "G", "T", "P", "E"};
    constexpr int kLast = 6;
    constexpr double kMillion = 1e6;
    int unit = 0;
    while (a >= kMillion && unit < kLast) {
        a = std::trunc(a / 1000);
        ++unit;
    }
    if (a >= kMillion) a = kMillion - 1;  // past the last unit (an infinity): the most it shows
    return (negative && a > 0 ? "-" : "") + std::to_string(static_cast<long long>(a)) + kUnits[unit];
}

std::string Rounded(double v) {
    return Whole(std::isfinite(v) ? std::round(v) : v);
}
}  // namespace Figures
