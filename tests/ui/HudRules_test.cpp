// The HUD's rules that need no running game: which camps the destination panel offers and where
// they lead, which icon a class's selection marks, and the side margin on long phones.
#include <gtest/gtest.h>

#include "ui/Destinations.h"
#include "ui/GameUI.h"

TEST(HudRules, DestinationsFollowTheHighestStageOfTheCycleAndNeverTheCampTheHeroIsIn) {
    using namespace Destinations;
    struct Case {
        int maxStage, current;
        bool desert, meadow, tundra, hell;
    };
    const Case cases[] = {
        {27, 25, true, true, false, false},   // the second cycle, the meadow camp reached
        {4, 0, false, false, false, false},   // in the first camp, nothing else reached
        {19, 15, true, true, true, false},    // standing in the volcano camp
        {15, 10, true, true, false, true},    // standing in the tundra camp
        {40, 40, true, false, false, false},  // a new cycle starts over
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOn(Desert, c.maxStage, c.current), c.desert) << c.maxStage << "/" << c.current;
        EXPECT_EQ(IsOn(Meadow, c.maxStage, c.current), c.meadow) << c.maxStage << "/" << c.current;
        EXPECT_EQ(IsOn(Tundra, c.maxStage, c.current), c.tundra) << c.maxStage << "/" << c.current;
        EXPECT_EQ(IsOn(Hell, c.maxStage, c.current), c.hell) << c.maxStage << "/" << c.current;
        EXPECT_TRUE(IsOn(Current, c.maxStage, c.current));
    }
    EXPECT_EQ(Target(Current, 27), 27);
    EXPECT_EQ(Target(Desert, 27), 20);
    EXPECT_EQ(Target(Meadow, 27), 25);
    EXPECT_EQ(Target(Tundra, 47), 50);
    EXPECT_EQ(Target(Hell, 19), 15);
}

TEST(HudRules, TheSelectionMarkersSitOnTheClassesIcons) {
    struct Case {
        HeroClass classe;
        int attackType, flecheType, auraType;
        int attackIcon, auraIcon;
    };
    const Case cases[] = {
        {HeroClass::Warrior, 3, 0, 5, 0, 7}, {HeroClass::Warrior, 2, 0, 4, 1, 3},
        {HeroClass::Warrior, 1, 0, 3, 4, 6}, {HeroClass::Warrior, 0, 0, 0, -1, -1},
        {HeroClass::Archer, 0, 1, 2, 0, 6},  {HeroClass::Archer, 0, 5, 5, 4, 7},
        {HeroClass::Archer, 0, 3, 4, 2, 5},  {HeroClass::Wizard, 7, 0, 2, 0, 7},
        {HeroClass::Wizard, 6, 0, 1, 3, 2},  {HeroClass::Wizard, 5, 0, 3, 1, -1},
        {HeroClass::Necro, 5, 0, 5, 1, 7},   {HeroClass::Necro, 3, 0, 4, 3, 3},
        {HeroClass::Necro, 7, 0, 3, -1, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUI::AttackIcon(c.classe, c.attackType, c.flecheType), c.attackIcon)
            << HeroClassName(c.classe) << c.attackType;
        EXPECT_EQ(GameUI::AuraIcon(c.classe, c.auraType), c.auraIcon)
            << HeroClassName(c.classe) << c.auraType;
    }
}

TEST(HudRules, TheSideMarginGrowsOnlyPastSixteenByNine) {
    EXPECT_EQ(GameUI::SideInset(960), GameUI::SideInset(1280));
    EXPECT_GT(GameUI::SideInset(1560), GameUI::SideInset(1280) + 60);
    EXPECT_EQ(GameUI::SideInset(3000), GameUI::SideInset(2000));
}
