#include "items/SkillTree.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/GlobalVars.h"
#include "items/SkillCost.h"

namespace SkillTree {
namespace {
// A class takes two ids per skill, the name and then normally the description: the wizard's first
// skill has 85 and 86. The necromancer's skills at index 1 and 5 instead reuse the wizard's
// descriptions 88 and 96.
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
    // With k = 4, levels up to 4 give 0, level 5 gives 6 and level 6 gives 12.
    return L > k ? 6.0 * L - 6.0 * k : 0.0;
}

// A description: its text and its figures now and at the next level, in the text's order. The cost
// is not among them: Describe puts it where the cost table says, from what casting pays.
struct Values {
    int text = 0;
    // Text passes on three values at most, so a fourth would not be shown.
    std::vector<double> now, next;
    // Set when the next line is not the text with `next` (a skill at its maximum).
    std::string nextLine;
};

// Damage added to the blows or the bolts: the intelligence's part and the skill's level.
Values Fire(int L, int I8, int text) {
    return {text, {I8 + L + 2.0}, {I8 + L + 3.0}, {}};
}
Values Bolt(int L, int I8, int text) {
    return {text, {1.5 * L + I8}, {1.5 * L + I8 + 1.5}, {}};
}
Values LateSpell(int L, int text) {
    return {text, {D(4, L)}, {D(4, L + 1)}, {}};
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
            return Fire(L, I8, 86);
        case 1:
            return Bolt(L, I8, 88);
        case 2:
            return Percent(5.0 * L + 20, 5, 90);
        case 3:
            return Fire(L, I8, 92);
        case 4:
            return LateSpell(L, 94);
        case 5:
            return LateSpell(L, 96);
        case 6: {
            const double v = std::min(5.0 * L + 20, 100.0);
            return {98, {v}, {std::min(v + 5, 100.0)}, {}};
        }
        default:
            return Percent(5.0 * (L + 1), 5, 100);
    }
}

Values Warrior(int index, int L, int I8) {
    switch (index) {
        case 0:
            return Fire(L, I8, 106);
        case 1:
            return {108, {25.0 * L + 75}, {25.0 * L + 100}, {}};
        case 2:
            return {110, {D(2, L)}, {D(2, L + 1)}, {}};
        case 3:
            return Percent(5.0 * L + 20, 5, 112);
        case 4:
            return {114, {std::min(L + 1.0, 5.0), D(4, L)}, {std::min(L + 2.0, 5.0), D(4, L + 1)}, {}};
        case 5:
            return {116, {6.0 * L}, {6.0 * L + 6}, {}};
        case 6:
            return Shield(L, 118);
        default:
            return Percent(5.0 * (L + 1), 5, 120);
    }
}

Values Archer(int index, int L, int I8) {
    switch (index) {
        case 0:
            return Fire(L, I8, 126);
        case 1:
            return Bolt(L, I8, 128);
        case 2: {
            const double n = std::min(2.0 * L + 1, 5.0);
            return {130, {n, D(2, L)}, {std::min(n + 2, 5.0), D(2, L + 1)}, {}};
        }
        case 3:
            return {132, {25.0 * L + 50}, {25.0 * L + 75}, {}};
        case 4:
            return {134, {2.0 * L + 25}, {2.0 * L + 27}, {}};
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
            return {146, {2.25 * L}, {2.25 * (L + 1)}, {}};
        case 1:
            return Bolt(L, I8, 88);
        case 2: {
            Values v{150, {L + 1.0}, {L + 2.0}, {}};
            if (L >= SummonMasteryMax) v.nextLine = "LEVEL MAX";
            return v;
        }
        case 3:
            return Fire(L, I8, 152);
        case 4:
            return {154, {3.0 * L}, {3.0 * (L + 1)}, {}};
        case 5:
            return LateSpell(L, 96);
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
    // A description with fewer than three values gets empty strings for the rest, so one call
    // serves them all.
    auto arg = [&](size_t k) { return k < v.size() ? Number(static_cast<float>(v[k])) : std::string(); };
    return GlobalVars::SetText(id, arg(0), arg(1), arg(2));
}
}  // namespace

std::string Number(float v) {
    std::ostringstream s;
    // Default stream formatting drops trailing zeros and keeps six significant digits: 54 prints
    // as "54" and 5.5 as "5.5".
    s << v;
    return s.str();
}

int NameId(HeroClass classe, int index) {
    // The archer's skill at index 3 gets 125 + 6 = 131; an invalid index gives 0.
    return Valid(index) ? NameBase(classe) + 2 * index : 0;
}

std::string GetSkillName(HeroClass classe, int index) {
    return Valid(index) ? GlobalVars::SetText(NameId(classe, index)) : std::string();
}

std::string GetSkillName(int index) {
    return GetSkillName(GlobalVars::Classe, index);
}

int TabOf(int index) {
    // Integer division puts two skills on a tab: 0 and 1 on tab 1, 6 and 7 on tab 4.
    return index / 2 + 1;
}

int LevelNeeded(int index) {
    // Tabs 1 to 4 open at hero levels 0, 4, 8 and 12.
    return 4 * (TabOf(index) - 1);
}

std::string RaiseRefusal(HeroClass classe, int index, int heroLevel, int magicPoints, int L) {
    // An empty result means the raise is allowed. The first failed test decides the message, so a
    // hero who lacks both the level and the points is told about the level.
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
    // The first skill is known from the start at level 1, so it costs no point, and a plan that
    // asks for 0 there is refused.
    std::array<int, Skills> learned{1, 0, 0, 0, 0, 0, 0, 0};
    // One point per hero level after the first; the max keeps a level of 0 from giving a negative
    // count.
    int points = std::max(0, heroLevel - 1);
    for (int k = 0; k < Skills; ++k) {
        const int want = levels[static_cast<size_t>(k)];
        int& have = learned[static_cast<size_t>(k)];
        if (want < have) return "skill " + std::to_string(k + 1) + " starts at level " + std::to_string(have);
        // Buys one level at a time so that the remaining points and the necromancer's cap are
        // tested at each step.
        while (have < want) {
            std::string why = RaiseRefusal(classe, k, heroLevel, points, have);
            if (!why.empty()) {
                int needed = 0;
                // Counts the points of the whole plan, not just those spent so far, less the free
                // first level. For levels 3, 2, 1 that is 2 + 2 + 1 = 5, while a level-5 hero has
                // 4 and is refused at the third skill.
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
    Values v = Of(classe, index, L, I8);
    const int num = index + 1;
    if (const int at = SkillCostShownAt(classe, num); at >= 0 && static_cast<size_t>(at) <= v.now.size()) {
        v.now.insert(v.now.begin() + at, ::GetSkillCost(classe, num, L));
        v.next.insert(v.next.begin() + at, ::GetSkillCost(classe, num, L + 1));
    }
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
