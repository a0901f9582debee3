// The stage played with a gamepad alone: SDL's virtual controller plugged in and pressed by script
// lines, read through the same events as a real one.
#include <gtest/gtest.h>

#include <vector>

#include <cmath>
#include <string>

#include "GameRun.h"
#include "app/RunningStage.h"
#include "game/PadPlay.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "platform/Resources.h"
#include "ui/Bubble.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"

namespace {
// A pad line on the next frame ("a down", "axis leftx 32767", "detach").
void Pad(GameRun& g, const std::string& what) {
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " pad " + what);
}
void Press(GameRun& g, const std::string& button) {
    Pad(g, button + " down");
    g.Frames(1);
    Pad(g, button + " up");
    g.Frames(1);
}
Ref<Dropped> Drop(GameRun& g, const char* name, Vec3 world) {
    GameObject* o = Resources::Instantiate(std::string("Game/") + name, nullptr, world);
    o->SetParent(g.Stage().boardHolder, true);
    auto* d = o->GetComponent<Dropped>();
    d->Init(1, 0, 1, ParseItemKind(name).value());
    g.Cast().AddDroppedObj(d);
    return d;
}
PadPlay& Play() {
    return *World::Current().Find("PadPlay")->GetComponent<PadPlay>();
}
Panel* PanelOf(const char* role) {
    return PanelManager::Find(role);
}
// The game with the pad plugged in and in the lead, no enemy about.
void PlugIn(GameRun& g) {
    Pad(g, "attach");
    g.Frames(2);
    ASSERT_TRUE(Input::PadConnected());
}
// Open along the straight line from the hero to `to`.
bool OpenTowards(GameRun& g, Vec3 to) {
    for (int k = 1; k <= 20; ++k)
        if (g.Stage().GetMapValue(to * (static_cast<float>(k) / 20)) == 0) return false;
    return true;
}
}  // namespace

// Stands the hero on a cell with open floor a few steps away on the screen's four sides.
bool StandInTheOpen(GameRun& g) {
    const Camera& cam = Camera::Main();
    const StageGrid::Cell h = g.HeroCell();
    for (int r = 0; r < 30; ++r)
        for (int di = -r; di <= r; ++di)
            for (int dj = -r; dj <= r; ++dj) {
                if (std::max(std::abs(di), std::abs(dj)) != r || !g.Walkable(h.i + di, h.j + dj)) continue;
                g.Stage().SetPlayerPos({static_cast<float>(h.i + di), static_cast<float>(h.j + dj)});
                const Vec2 hero = cam.WorldToScreen({});
                bool open = true;
                for (Vec2 d : {Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}}) {
                    const Vec3 to = cam.ScreenToWorld({hero.x + d.x * 200, hero.y + d.y * 200});
                    open = open && OpenTowards(g, {to.x, to.y, 0});
                }
                if (open) return true;
            }
    return false;
}

struct WalkCase {
    const char* name;
    std::string lean, letGo;  // script lines, less their frame
    Vec2 screen;              // the way he should go on the screen
};

// Each case leant and let go in turn, the hero standing in the open first: he goes that way on the
// screen and stops at once when it is let go.
void ExpectWalks(GameRun& g, const std::vector<WalkCase>& cases) {
    const Camera& cam = Camera::Main();
    const auto send = [&](const std::string& line) {
        g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " " + line);
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StandInTheOpen(g));
        g.Frames(1);
        const Vec3 board = g.Stage().boardHolder->Position();
        send(c.lean);
        g.Frames(12);
        // The board moved under him the other way: he went where the stick leans.
        const Vec2 moved = cam.WorldToScreen(board) - cam.WorldToScreen(g.Stage().boardHolder->Position());
        const float along = moved.x * c.screen.x + moved.y * c.screen.y;
        const float across = std::fabs(moved.x * c.screen.y - moved.y * c.screen.x);
        EXPECT_GT(along, 25) << moved.x << "," << moved.y;
        EXPECT_LT(across, along * 0.2f) << moved.x << "," << moved.y;
        // Let go, he stops at once.
        send(c.letGo);
        g.Frames(2);
        const Vec3 stopped = g.Stage().boardHolder->Position();
        g.Frames(10);
        EXPECT_EQ(g.Stage().boardHolder->Position(), stopped);
        EXPECT_EQ(g.Hero().Destination, Vec3{});
    }
}

TEST(PadPlay, TheStickAndTheDpadWalkTheHeroTheWayTheyLeanOnTheScreen) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    PlugIn(g);
    ExpectWalks(g, {
                       {"stick up", "pad axis lefty -32768", "pad axis lefty 0", {0, -1}},
                       {"stick down", "pad axis lefty 32767", "pad axis lefty 0", {0, 1}},
                       {"stick left", "pad axis leftx -32768", "pad axis leftx 0", {-1, 0}},
                       {"stick right", "pad axis leftx 32767", "pad axis leftx 0", {1, 0}},
                       {"d-pad up", "pad dpup down", "pad dpup up", {0, -1}},
                       {"d-pad right", "pad dpright down", "pad dpright up", {1, 0}},
                   });
}

// A keyboard's arrows walk him the same way, with no pad plugged in.
TEST(PadPlay, TheArrowKeysHeldWalkTheHeroWithoutAPad) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    g.Frames(2);
    ASSERT_FALSE(Input::PadConnected());
    ExpectWalks(g, {
                       {"up", "key Up down", "key Up up", {0, -1}},
                       {"down", "key Down down", "key Down up", {0, 1}},
                       {"left", "key Left down", "key Left up", {-1, 0}},
                       {"right", "key Right down", "key Right up", {1, 0}},
                   });
}

TEST(PadPlay, AFightsTheMarkedEnemyInReachAndTheMarkerShowsIt) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;  // it waits: the hero has to go to it
    Ref<EnemyManager> enemy = e;
    PlugIn(g);
    g.Frames(1);
    EXPECT_EQ(Play().Target().kind, PadTarget::Choice::Enemy);
    EXPECT_EQ(Play().Target().actor, e);
    EXPECT_TRUE(Play().MarkerShown());
    const int killed = GlobalVars::Killed;
    Press(g, "a");
    EXPECT_EQ(g.Hero().Cible.get(), e);
    for (int k = 0; k < 60 && enemy && !enemy->IsDead(); ++k) g.Frames(10);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(GlobalVars::Killed, killed + 1);
}

TEST(PadPlay, ATakesWhatLiesBesideTheHeroAndOnlyThat) {
    GameRun g("Warrior", 7);
    g.ClearEnemies();
    PlugIn(g);
    g.Frames(1);
    // Nothing about: no marker, and A leaves him where he stands.
    EXPECT_EQ(Play().Target().kind, PadTarget::Choice::None);
    EXPECT_FALSE(Play().MarkerShown());
    const Vec3 board = g.Stage().boardHolder->Position();
    Press(g, "a");
    g.Frames(10);
    EXPECT_EQ(g.Stage().boardHolder->Position(), board);

    StageGrid::Cell c;
    ASSERT_TRUE(g.FindOpenCell(1, c));
    Ref<Dropped> gold = Drop(g, "Gold", g.CellWorld(c.i, c.j));
    g.Frames(1);
    EXPECT_EQ(Play().Target().kind, PadTarget::Choice::Take);
    EXPECT_EQ(Play().Target().actor, gold.get());
    EXPECT_TRUE(Play().MarkerShown());
    const int before = g.Hero().purse.Gold;
    Press(g, "a");
    g.Frames(60);
    EXPECT_FALSE(gold);
    EXPECT_GT(g.Hero().purse.Gold, before);
}

TEST(PadPlay, AnEnemyOutOfReachIsNotTargeted) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(8);
    ASSERT_NE(e, nullptr);
    ASSERT_GT(e->Position().Length(), PadTarget::kEnemyReach);
    e->traits.DistDetect = 0;
    PlugIn(g);
    g.Frames(1);
    EXPECT_NE(Play().Target().actor, e);
    Press(g, "a");
    EXPECT_NE(g.Hero().Cible.get(), e);
}

TEST(PadPlay, XAndYDrinkTheLifeAndManaPotions) {
    GameRun g("Warrior", 1, 5);
    g.ClearEnemies();
    PlugIn(g);
    PlayerManager& h = g.Hero();
    h.purse.PotionLife = h.purse.PotionMana = 2;
    h.vitals.Life = 40;
    h.vitals.Mana = 1;
    Press(g, "x");
    EXPECT_EQ(h.purse.PotionLife, 1);
    EXPECT_EQ(h.purse.PotionMana, 2);
    EXPECT_GT(h.vitals.Life, 40);
    g.Frames(12);
    Press(g, "y");
    EXPECT_EQ(h.purse.PotionMana, 1);
    EXPECT_EQ(h.purse.PotionLife, 1);
    EXPECT_GT(h.vitals.Mana, 1);
}

TEST(PadPlay, AShoulderOrTriggerHeldShowsFourSkillsAndTheFaceButtonsUseThem) {
    struct Case {
        const char* hold;  // the line that holds it, then the one that lets go
        const char* release;
        int group;
        const char* face;
        int skill;  // the warrior's: 0 fire blows (attack mode 3), 4 zeal (attack mode 1)
        int attackType;
    } cases[] = {
        {"leftshoulder down", "leftshoulder up", 0, "x", 0, 3},
        {"axis lefttrigger 32767", "axis lefttrigger 0", 0, "x", 0, 3},
        {"rightshoulder down", "rightshoulder up", 1, "x", 4, 1},
        {"axis righttrigger 32767", "axis righttrigger 0", 1, "x", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        GameRun g("Warrior", 1, 5);
        g.ClearEnemies();
        PlugIn(g);
        PlayerManager& h = g.Hero();
        h.progress.Spells[static_cast<size_t>(c.skill)] = 1;
        h.vitals.Mana = h.vitals.MaxMana;
        h.vitals.Life = 40;  // a life potion would be drunk
        h.purse.PotionLife = 2;
        const int potions = h.purse.PotionLife;
        EXPECT_EQ(Play().ShownGroup(), -1);
        Pad(g, c.hold);
        g.Frames(1);
        EXPECT_EQ(Play().ShownGroup(), c.group);
        // The diamond shows the group's four as the HUD draws them, the X one on its left.
        for (int slot = 0; slot < 4; ++slot) {
            const IconCell* cell = Play().ShownSkill(slot);
            ASSERT_NE(cell, nullptr) << slot;
            EXPECT_EQ(cell->icon, PanelManager::FindAs<GameUI>(PanelRole::Hud)
                                      ->Capacity(static_cast<size_t>(c.group * 4 + slot))
                                      ->icon);
        }
        EXPECT_LT(Play().ShownSkill(0)->Area().x, Play().ShownSkill(2)->Area().x);
        Press(g, c.face);
        EXPECT_EQ(h.modes.AttackType, c.attackType);
        EXPECT_EQ(h.purse.PotionLife, potions);  // the face button chose a skill, it drank nothing
        Pad(g, c.release);
        g.Frames(1);
        EXPECT_EQ(Play().ShownGroup(), -1);
        EXPECT_EQ(Play().ShownSkill(0), nullptr);
    }
}

TEST(PadPlay, StartPausesBackAndTheLeftStickOpenTheInventoryPagesAndUnpluggingPauses) {
    {
        GameRun g("Warrior", 1);
        PlugIn(g);
        Press(g, "start");
        EXPECT_TRUE(PanelOf(PanelRole::Pause)->IsOpen());
        EXPECT_FALSE(PanelOf(PanelRole::Inventory)->IsOpen());
    }
    {
        GameRun g("Warrior", 1);
        PlugIn(g);
        Press(g, "back");
        EXPECT_TRUE(PanelOf(PanelRole::Inventory)->IsOpen());
        EXPECT_NE(RunningStage::Bag()->Page, InventoryPage::Skills);
        EXPECT_FALSE(PanelOf(PanelRole::Pause)->IsOpen());
    }
    {
        GameRun g("Warrior", 1);
        PlugIn(g);
        Press(g, "leftstick");  // the stick's own press: the skills page
        EXPECT_TRUE(PanelOf(PanelRole::Inventory)->IsOpen());
        EXPECT_EQ(RunningStage::Bag()->Page, InventoryPage::Skills);
    }
    {
        GameRun g("Warrior", 1);
        PlugIn(g);
        g.Frames(5);
        EXPECT_FALSE(PanelOf(PanelRole::Pause)->IsOpen());
        Pad(g, "detach");
        g.Frames(1);
        EXPECT_FALSE(Input::PadConnected());
        EXPECT_TRUE(PanelOf(PanelRole::Pause)->IsOpen());
    }
}

TEST(PadPlay, APadPluggedInMidGameTakesOverAndTheBubblesNameItsButtons) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
    const std::string tapping = GlobalVars::SetText(315), pad = GlobalVars::SetText(410);
    hud.ShowTuto(0);
    g.Frames(1);
    ASSERT_TRUE(hud.TutoShown(0));
    EXPECT_EQ(hud.Tutorial(0)->body, tapping);
    PlugIn(g);
    EXPECT_EQ(hud.Tutorial(0)->body, pad);
    // The pad walks at once; a tap hands the lead back to the pointer and its texts.
    ASSERT_TRUE(StandInTheOpen(g));
    const Vec3 board = g.Stage().boardHolder->Position();
    Pad(g, "axis leftx 32767");
    g.Frames(8);
    EXPECT_NE(g.Stage().boardHolder->Position(), board);
    Pad(g, "axis leftx 0");
    g.TapScreen({640, 200});
    g.Frames(2);
    EXPECT_EQ(hud.Tutorial(0)->body, tapping);
}

TEST(PadPlay, ABesideTheExitStepsOntoItAndTheStageAsksToGoOn) {
    GameRun g("Archer", 1);
    g.ClearEnemies();
    const Vec2 end = g.Stage().cells.EndPos;
    ASSERT_FALSE(end.x == 0 && end.y == 0);
    bool placed = false;
    for (auto [di, dj] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
        if (!placed && g.Walkable(static_cast<int>(end.x) + di, static_cast<int>(end.y) + dj)) {
            g.Stage().SetPlayerPos({end.x + static_cast<float>(di), end.y + static_cast<float>(dj)});
            placed = true;
        }
    ASSERT_TRUE(placed);
    PlugIn(g);
    g.Frames(2);
    ASSERT_EQ(Play().Target().kind, PadTarget::Choice::Way);
    EXPECT_TRUE(Play().MarkerShown());
    Press(g, "a");
    for (int k = 0; k < 60 && !PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextLevelOpen(); ++k)
        g.Frames(1);
    EXPECT_TRUE(PanelManager::FindAs<GameUI>(PanelRole::Hud)->NextLevelOpen());
    // The question is the screens' now: no marker, and the stick walks nobody.
    g.Frames(1);
    EXPECT_FALSE(Play().MarkerShown());
    const Vec3 board = g.Stage().boardHolder->Position();
    Pad(g, "axis leftx 32767");
    g.Frames(10);
    EXPECT_EQ(g.Stage().boardHolder->Position(), board);
}

TEST(PadPlay, AFightStartedWhileTheStickLeansHoldsUntilTheStickIsLetGo) {
    GameRun g("Warrior", 1);
    EnemyManager* e = g.LoneEnemyAt(3);
    ASSERT_NE(e, nullptr);
    e->traits.DistDetect = 0;
    PlugIn(g);
    Pad(g, "axis lefty 32767");
    g.Frames(2);
    Press(g, "a");
    g.Frames(6);
    EXPECT_EQ(g.Hero().Cible.get(), e);  // the lean held through A does not call him off
    Pad(g, "axis lefty 0");
    g.Frames(2);
    Pad(g, "axis lefty 32767");
    g.Frames(2);
    EXPECT_EQ(g.Hero().Cible.get(), nullptr);  // a new lean walks him away
}

TEST(PadPlay, TheRightStickPressedOpensTheTownPortal) {
    GameRun g("Warrior", 27);
    g.ClearEnemies();
    PlugIn(g);
    ASSERT_TRUE(PanelManager::FindAs<GameUI>(PanelRole::Hud)->TownPortalAllowed());
    Press(g, "rightstick");
    g.Frames(40);
    EXPECT_EQ(GlobalVars::CurrentStage, 25);  // the camp of its cycle
}
