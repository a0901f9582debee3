#include "items/SkillTree.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/GlobalVars.h"
#include "items/SkillCost.h"

namespace SkillTree {
namespace {
int NameBase(HeroClass classe) {
    switch (classe) {
        case HeroClass::Wizard:
            return 85;
        case HeroClass::Warrior:
            return 105;
        case HeroClass::Archer:
            return 125;
        case HeroClass::Necro:
            return 145;
    }
    return 0;
}

bool Valid(int index) {
    return index >= 0 && index < Skills;
}

// The damage bonus of the late skills: 6 per level above k.
double D(int k, int L) {
    return L > k ? 6.0 * L - 6.0 * k : 0.0;
}

// A description: its text and its values now and at the next level, in the text's order.
struct Values {
    int text = 0;
    std::vector<double> now, next;
    // Set when the next line is not the text with `next` (a skill at its maximum).
    std::string nextLine;
};

Values Fire(int L, int I8, double cost0, double perLevel, double floor, int text) {
    const double c = std::max(cost0 - perLevel * L, floor);
    return {text, {I8 + L + 2.0, c}, {I8 + L + 3.0, std::max(c - perLevel, floor)}, {}};
}
Values IceBall(int L, int I8) {
    const double c = std::max(8 - 0.5 * L, 4.0);
    return {88, {1.5 * L + I8, c}, {1.5 * L + I8 + 1.5, std::max(c - 0.5, 4.0)}, {}};
}
Values LateSpell(int L, int text) {
    return {text, {D(4, L), 6.0 * L + 24}, {D(4, L + 1), 6.0 * L + 30}, {}};
}
// The ice ring writes what casting it pays, a cost that falls with its level.
Values IceRing(HeroClass classe, int L) {
    const auto paid = [&](int level) { return static_cast<double>(::GetSkillCost(classe, 6, level)); };
    return {96, {D(4, L), paid(L)}, {D(4, L + 1), paid(L + 1)}, {}};
}
Values Percent(double v, double step, int text) {
    return {text, {v}, {v + step}, {}};
}
Values Shield(int L, int text) {
    const double v = 5.0 * L + 25;
    return {text, {v}, {std::min(100.0, v + 5)}, {}};
}

Values Wizard(int index, int L, int I8) {
    switch (index) {
        case 0:
            return Fire(L, I8, 6, 0.5, 3, 86);
        case 1:
            return IceBall(L, I8);
        case 2:
            return Percent(5.0 * L + 20, 5, 90);
        case 3:
            return {92, {I8 + L + 2.0, 6.0 * L + 24}, {I8 + L + 3.0, 6.0 * L + 30}, {}};
        case 4:
            return LateSpell(L, 94);
        case 5:
            return IceRing(HeroClass::Wizard, L);
        case 6: {
            const double v = std::min(5.0 * L + 20, 100.0), c = std::max(24.0 - L, 12.0);
            return {98, {v, c}, {std::min(v + 5, 100.0), std::max(c - 1, 12.0)}, {}};
        }
        default:
            return Percent(5.0 * (L + 1), 5, 100);
    }
}

Values Warrior(int index, int L, int I8) {
    switch (index) {
        case 0:
            return Fire(L, I8, 5, 0.2, 1, 106);  // each fire blow pays down to 1
        case 1:
            return {108, {25.0 * L + 75, 9}, {25.0 * L + 100, 9}, {}};
        case 2: {
            const double c = std::max(6 - 0.5 * L, 3.0);
            return {110, {D(2, L), c}, {D(2, L + 1), std::max(c - 0.5, 3.0)}, {}};
        }
        case 3:
            return Percent(5.0 * L + 20, 5, 112);
        case 4:
            return {114, {std::min(L + 1.0, 5.0), D(4, L), 4}, {std::min(L + 2.0, 5.0), D(4, L + 1), 4}, {}};
        case 5:
            return {116, {6.0 * L, 12}, {6.0 * L + 6, 12}, {}};
        case 6:
            return Shield(L, 118);
        default:
            return Percent(5.0 * (L + 1), 5, 120);
    }
}

Values Archer(int index, int L, int I8) {
    switch (index) {
        case 0:
            return Fire(L, I8, 3, 0.5, 1, 126);
        case 1: {
            const double c = std::max(3 - 0.5 * L, 1.0);
            return {128, {1.5 * L + I8, c}, {1.5 * L + I8 + 1.5, std::max(c - 0.5, 1.0)}, {}};
        }
        case 2: {
            const double n = std::min(2.0 * L + 1, 5.0);
            return {130, {n, D(2, L), 4}, {std::min(n + 2, 5.0), D(2, L + 1), 4}, {}};
        }
        case 3:
            return {132, {25.0 * L + 50, 3.0 * L + 12}, {25.0 * L + 75, 3.0 * L + 15}, {}};
        case 4:
            return {134, {2.0 * L + 25, L + 12.0}, {2.0 * L + 27, L + 13.0}, {}};
        case 5:
            return Percent(5.0 * L + 20, 5, 136);
        case 6:
            return Percent(5.0 * (L + 1), 5, 138);
        default:
            return Percent(5.0 * (L + 1), 5, 140);
    }
}

Values Necro(int index, int L, int I8) {
    switch (index) {
        case 0:
            return {146, {2.25 * L, 6.0 * L + 24}, {2.25 * (L + 1), 6.0 * L + 30}, {}};
        case 1:
            return IceBall(L, I8);
        case 2: {
            Values v{150, {L + 1.0}, {L + 2.0}, {}};
            if (L >= SummonMasteryMax) v.nextLine = "LEVEL MAX";
            return v;
        }
        case 3: {
            // The minions' fire costs the necromancer nothing.
            Values v = Fire(L, I8, 5, 0.2, 3, 152);
            v.now[1] = v.next[1] = 0;
            return v;
        }
        case 4:
            return {154, {3.0 * L, 6.0 * L + 24}, {3.0 * (L + 1), 6.0 * L + 30}, {}};
        case 5:
            return IceRing(HeroClass::Necro, L);
        case 6:
            return Shield(L, 158);
        default:
            return Percent(5.0 * (L + 1), 5, 160);
    }
}

Values Of(HeroClass classe, int index, int L, int I8) {
    switch (classe) {
        case HeroClass::Wizard:
            return Wizard(index, L, I8);
        case HeroClass::Warrior:
            return Warrior(index, L, I8);
        case HeroClass::Archer:
            return Archer(index, L, I8);
        case HeroClass::Necro:
            return Necro(index, L, I8);
    }
    return {};
}

std::string Text(int id, const std::vector<double>& v) {
    auto arg = [&](size_t k) { return k < v.size() ? Number(static_cast<float>(v[k])) : std::string(); };
    return GlobalVars::SetText(id, arg(0), arg(1), arg(2));
}
}  // namespace

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

int NameId(HeroClass classe, int index) {
    return Valid(index) ? NameBase(classe) + 2 * index : 0;
}

std::string GetSkillName(HeroClass classe, int index) {
    return Valid(index) ? GlobalVars::SetText(NameId(classe, index)) : std::string();
}

std::string GetSkillName(int index) {
    return GetSkillName(GlobalVars::Classe, index);
}

int TabOf(int index) {
    return index / 2 + 1;
}

int LevelNeeded(int index) {
    return 4 * (TabOf(index) - 1);
}

float GetSkillCost(HeroClass classe, int num, int L) {
    return ::GetSkillCost(classe, num, L);
}

std::string RaiseRefusal(HeroClass classe, int index, int heroLevel, int magicPoints, int L) {
    if (!Valid(index)) return "there is no skill " + std::to_string(index + 1);
    if (heroLevel < LevelNeeded(index))
        return "skill " + std::to_string(index + 1) + " needs hero level " +
               std::to_string(LevelNeeded(index));
    if (magicPoints < 1) return "no skill point left";
    if (classe == HeroClass::Necro && index == 2 && L >= SummonMasteryMax)
        return "skill 3 of the necromancer stops at level " + std::to_string(SummonMasteryMax);
    return {};
}

std::string PlanRefusal(HeroClass classe, int heroLevel, const std::array<int, Skills>& levels) {
    std::array<int, Skills> learned{1, 0, 0, 0, 0, 0, 0, 0};
    int points = std::max(0, heroLevel - 1);
    for (int k = 0; k < Skills; ++k) {
        const int want = levels[static_cast<size_t>(k)];
        int& have = learned[static_cast<size_t>(k)];
        if (want < have) return "skill " + std::to_string(k + 1) + " starts at level " + std::to_string(have);
        while (have < want) {
            std::string why = RaiseRefusal(classe, k, heroLevel, points, have);
            if (!why.empty()) {
                int needed = 0;
                for (int j = 0; j < Skills; ++j)
                    needed += std::max(0, levels[static_cast<size_t>(j)] - (j == 0 ? 1 : 0));
                if (points < 1)
                    why += " (those levels need " + std::to_string(needed) + " points; a level-" +
                           std::to_string(heroLevel) + " hero has " +
                           std::to_string(std::max(0, heroLevel - 1)) + ")";
                return why;
            }
            ++have;
            --points;
        }
    }
    return {};
}

Slot Describe(HeroClass classe, int index, int L, int I8, int heroLevel) {
    Slot s;
    if (!Valid(index)) return s;
    const Values v = Of(classe, index, L, I8);
    s.title = GetSkillName(classe, index);
    s.level = GlobalVars::SetText(81, std::to_string(L));
    s.desc = L < 1 ? "N/A" : Text(v.text, v.now);
    s.next = v.nextLine.empty() ? Text(v.text, v.next) : v.nextLine;
    if (index >= 2 && heroLevel < LevelNeeded(index)) {
        s.req = GlobalVars::SetText(80, std::to_string(LevelNeeded(index)));
        s.dimmed = true;
    }
    return s;
}
}  // namespace SkillTree
