// Where the HUD's tutorial bubbles stand and when they come: the first one leaves the camp's healer,
// soldier and blacksmith free to be tapped at every width, and the experience bubble waits for the
// kills it speaks of.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/Camera.h"
#include "ui/Bubble.h"
#include "ui/GameUI.h"
#include "ui/PanelManager.h"
#include "world/Board.h"

namespace {
bool Inside(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
}  // namespace

TEST(TutorialPlaces, TheMoveBubbleCoversNoneOfTheCampsPeople) {
    for (int width : {960, 1280, 1560}) {
        GameRun g("Warrior", 0, 1, 1, width);
        g.Frames(2);
        GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
        ASSERT_TRUE(hud.TutoShown(0)) << width;
        const Rect bubble = hud.TutorialFrame(0);
        for (const GameObject* who : {g.Stage().townsfolk.Healer.get(), g.Stage().townsfolk.Soldat.get(),
                                      g.Stage().townsfolk.Blacksmith.get()}) {
            ASSERT_TRUE(who);
            // The figure stands a little over a unit tall above its feet.
            for (float up : {0.f, 0.5f, 1.f}) {
                const Vec3 p = who->Position();
                const Vec2 s = Camera::Main().WorldToScreen({p.x, p.y + up, p.z});
                EXPECT_FALSE(Inside(bubble, s)) << who->name << " at width " << width;
            }
        }
    }
}

TEST(TutorialPlaces, ClosingTheBagBeforeAnyKillBringsNoExperienceBubble) {
    GameRun g("Archer", 1);
    g.ClearEnemies();
    g.Frames(1);
    GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
    ASSERT_EQ(GlobalVars::Killed, 0);
    Inventory& inv = *RunningStage::Bag();
    inv.OpenInventory();
    g.Frames(2);
    inv.Close();
    g.Frames(2);
    EXPECT_FALSE(hud.TutoShown(1));
    // After the third kill it is the bubble's time, and closing the bag shows it again.
    GlobalVars::Killed = 3;
    inv.OpenInventory();
    g.Frames(2);
    inv.Close();
    g.Frames(2);
    EXPECT_TRUE(hud.TutoShown(1));
}
