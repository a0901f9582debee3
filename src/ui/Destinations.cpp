#include "ui/Destinations.h"

#include "core/GlobalVars.h"

namespace {
constexpr int kCycle = GlobalVars::NbStage * 5;
}

namespace Destinations {

bool IsOn(Choice c, int maxStage, int currentStage) {
    // The cycle's own progress; the stage compared is the plain number, as the camps of the first
    // cycle are numbered.
    const int m = maxStage % kCycle;
    switch (c) {
        case Current:
            return true;
        case Desert:
            return currentStage != 0;
        case Meadow:
            return m >= 5 && currentStage != 5;
        case Tundra:
            return m >= 10 && currentStage != 10;
        case Hell:
            return m >= 15 && currentStage != 15;
    }
    return false;
}

int Target(Choice c, int maxStage) {
    const int base = (maxStage / kCycle) * kCycle;
    switch (c) {
        case Current:
            return maxStage;
        case Desert:
            return base;
        case Meadow:
            return base + 5;
        case Tundra:
            return base + 10;
        case Hell:
            return base + 15;
    }
    return maxStage;
}

}  // namespace Destinations
