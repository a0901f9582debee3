// What the skills page shows and allows, against the figures the game promises the player.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalVars.h"
#include "items/SkillCost.h"
#include "items/SkillTree.h"

namespace {
struct English {
    English() {
        GlobalVars::Reset();
        GlobalVars::Language = "en";
    }
    ~English() { GlobalVars::Reset(); }
};
}  // namespace

TEST(SkillTree, SlotTextsFollowTheLevel) {
    English en;
    struct Case {
        HeroClass classe;
        int index, L, I8, heroLevel;
        const char *desc, *next;
    };
    const Case cases[] = {
        // Intelligence 17 (I8 2): level 0 shows nothing now and 5, 5.5 next; level 1 shows them.
        {HeroClass::Wizard, 0, 0, 2, 1, "N/A", "Add fire damage: 5 fire.\nCost: 5.5"},
        {HeroClass::Wizard, 0, 1, 2, 1, "Add fire damage: 5 fire.\nCost: 5.5",
         "Add fire damage: 6 fire.\nCost: 5"},
        {HeroClass::Warrior, 2, 2, 0, 4, "Throw mana ball.\nDamage +0%. Cost: 5",
         "Throw mana ball.\nDamage +6%. Cost: 4.5"},
        {HeroClass::Wizard, 4, 4, 0, 8, "throw 8 lightnings.\nDamage +0%. Cost: 48",
         "throw 8 lightnings.\nDamage +6%. Cost: 54"},
        {HeroClass::Wizard, 4, 5, 0, 8, "throw 8 lightnings.\nDamage +6%. Cost: 54",
         "throw 8 lightnings.\nDamage +12%. Cost: 60"},
        {HeroClass::Wizard, 6, 16, 0, 12, "Restore 100% of the hero's\nlife. Cost: 12",
         "Restore 100% of the hero's\nlife. Cost: 12"},
        {HeroClass::Necro, 2, 5, 0, 4, "Increase the number of\nsummoned skeleton.\nMax: 6", "LEVEL MAX"},
        {HeroClass::Necro, 0, 3, 0, 1, "Summons a skeleton that\nfights with you\nDamage 6.75. Cost: 42",
         "Summons a skeleton that\nfights with you\nDamage 9. Cost: 48"},
        {HeroClass::Archer, 2, 1, 0, 4, "3 arrows. Damage +0%.\nCost: 4", "5 arrows. Damage +0%.\nCost: 4"},
        {HeroClass::Warrior, 4, 5, 0, 8, "5 strikes. Damage +6%.\nSword only. Cost: 4",
         "5 strikes. Damage +12%.\nSword only. Cost: 4"},
        // The costs written are what casting pays.
        {HeroClass::Wizard, 5, 1, 0, 8, "Ice damage +0%.\nCost: 5.5", "Ice damage +0%.\nCost: 5"},
        {HeroClass::Necro, 5, 6, 0, 8, "Ice damage +12%.\nCost: 3", "Ice damage +18%.\nCost: 3"},
        {HeroClass::Warrior, 2, 1, 0, 4, "Throw mana ball.\nDamage +0%. Cost: 5.5",
         "Throw mana ball.\nDamage +0%. Cost: 5"},
    };
    for (const Case& c : cases) {
        const auto s = SkillTree::Describe(c.classe, c.index, c.L, c.I8, c.heroLevel);
        EXPECT_EQ(s.desc, c.desc) << HeroClassName(c.classe) << " " << c.index << " L" << c.L;
        EXPECT_EQ(s.next, c.next) << HeroClassName(c.classe) << " " << c.index << " L" << c.L;
        EXPECT_EQ(s.level, "Level " + std::to_string(c.L) + "\nNext");
    }
}

TEST(SkillTree, RequirementsDimTheIconsOfHigherTabs) {
    English en;
    // A level-7 hero: tab 3 needs 8; tab 2 is open; tab 1 never shows a requirement.
    EXPECT_EQ(SkillTree::Describe(HeroClass::Archer, 4, 0, 0, 7).req, "Requires Level 8");
    EXPECT_TRUE(SkillTree::Describe(HeroClass::Archer, 5, 0, 0, 7).dimmed);
    EXPECT_EQ(SkillTree::Describe(HeroClass::Archer, 2, 0, 0, 7).req, "");
    EXPECT_FALSE(SkillTree::Describe(HeroClass::Archer, 3, 0, 0, 7).dimmed);
    EXPECT_FALSE(SkillTree::Describe(HeroClass::Archer, 1, 0, 0, 1).dimmed);
}

TEST(SkillTree, NamesCostsAndRaising) {
    English en;
    EXPECT_EQ(SkillTree::GetSkillName(HeroClass::Archer, 2), "Multi Arrow");
    EXPECT_EQ(SkillTree::GetSkillName(HeroClass::Necro, 3), "Fire Sword");
    EXPECT_EQ(SkillTree::GetSkillName(HeroClass::Wizard, 8), "");
    EXPECT_FLOAT_EQ(GetSkillCost(HeroClass::Warrior, 3, 1), 5.5f);  // what the mana ball pays
    EXPECT_FLOAT_EQ(GetSkillCost(HeroClass::Wizard, 7, 20), 12);
    EXPECT_FLOAT_EQ(GetSkillCost(HeroClass::Necro, 1, 2), 36);
    EXPECT_FLOAT_EQ(GetSkillCost(HeroClass::Archer, 9, 2), 0);
    EXPECT_TRUE(SkillTree::CanRaise(HeroClass::Wizard, 2, 4, 1, 0));
    EXPECT_FALSE(SkillTree::CanRaise(HeroClass::Wizard, 2, 3, 1, 0));
    EXPECT_FALSE(SkillTree::CanRaise(HeroClass::Wizard, 0, 3, 0, 1));
    EXPECT_FALSE(SkillTree::CanRaise(HeroClass::Necro, 2, 20, 5, 5));
    EXPECT_TRUE(SkillTree::CanRaise(HeroClass::Warrior, 2, 20, 5, 5));
    // The --skills plan: eleven points at level 12.
    EXPECT_EQ(SkillTree::PlanRefusal(HeroClass::Wizard, 12, {2, 1, 2, 1, 1, 1, 2, 2}), "");
    EXPECT_NE(SkillTree::PlanRefusal(HeroClass::Wizard, 12, {3, 1, 2, 1, 1, 1, 2, 2}), "");
    EXPECT_NE(SkillTree::PlanRefusal(HeroClass::Wizard, 12, {0, 0, 0, 0, 0, 0, 0, 0}), "");
}

// Every cost the page writes, now and at the next level, is what using the skill takes; a skill that
// takes mana says so.
TEST(SkillTree, TheCostWrittenIsTheCostPaidForEverySkillAndLevel) {
    English en;
    auto written = [](const std::string& text) -> std::string {
        const auto at = text.find("Cost: ");
        return at == std::string::npos ? "-" : text.substr(at + 6);
    };
    for (HeroClass classe : {HeroClass::Wizard, HeroClass::Warrior, HeroClass::Archer, HeroClass::Necro})
        for (int index = 0; index < SkillTree::Skills; ++index)
            for (int L = 1; L <= 20; ++L) {
                SCOPED_TRACE(std::string(HeroClassName(classe)) + " skill " + std::to_string(index + 1) +
                             " level " + std::to_string(L));
                const SkillTree::Slot s = SkillTree::Describe(classe, index, L, 3, 20);
                const float paid = GetSkillCost(classe, index + 1, L);
                if (written(s.desc) == "-") {
                    EXPECT_EQ(paid, 0) << s.desc;
                    continue;
                }
                EXPECT_EQ(written(s.desc), SkillTree::Number(paid));
                if (s.next != "LEVEL MAX") {
                    EXPECT_EQ(written(s.next), SkillTree::Number(GetSkillCost(classe, index + 1, L + 1)));
                }
            }
}
