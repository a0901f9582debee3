#include "items/ItemRolls.h"

#include "core/GlobalVars.h"

namespace ItemRolls {

std::vector<bool> Pick(int count, const std::vector<int>& thresholds) {
    std::vector<bool> picked;
    GlobalVars::CreateBonusList(count, thresholds, picked);
    return picked;
}

int SkillFromDraw(int r) {
    if (r < 4) return 0;
    if (r < 8) return 1;
    if (r < 11) return 2;
    if (r < 14) return 3;
    if (r < 18) return 4;
    if (r < 22) return 5;
    if (r < 23) return 6;
    return 7;
}

int OrdinaryDefense(bool body, int aspect, int rare, int level, int bonusDef) {
    // Per look band (1-2, 3-4, the rest): the random span per level and the fixed part per level
    // for rarities 0, 1 and 2.
    struct Band {
        int m, k[3];
    };
    static constexpr Band kBody[3] = {{4, {20, 24, 28}}, {5, {28, 33, 38}}, {6, {38, 44, 50}}};
    static constexpr Band kSmall[3] = {{2, {10, 12, 14}}, {3, {14, 17, 20}}, {4, {20, 24, 28}}};
    const int band = aspect == 1 || aspect == 2 ? 0 : aspect == 3 || aspect == 4 ? 1 : 2;
    const Band& b = (body ? kBody : kSmall)[band];
    const int k = b.k[rare == 0 ? 0 : rare == 1 ? 1 : 2];
    return bonusDef + Random::Range(0, b.m * level) + k * level;
}

}  // namespace ItemRolls
