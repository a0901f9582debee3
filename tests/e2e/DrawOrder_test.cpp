// The board's sprites in the running game drawn by one depth rule: a hero standing behind a chest or
// a camp's exit building is drawn under it, one standing before it over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameRun.h"
#include "platform/SpriteRenderer.h"
#include "world/ChestManager.h"

namespace {
// The hero's body: his parts on the board's sprite layer (not his shadow on the floor).
std::vector<SpriteRenderer*> Body(GameRun& g) {
    std::vector<SpriteRenderer*> out;
    for (SpriteRenderer* part : g.Hero().gameObject->GetComponentsInChildren<SpriteRenderer>())
        if (part->sortingLayer == "Sprites") out.push_back(part);
    EXPECT_FALSE(out.empty());
    return out;
}
// Every part of the hero is drawn before (under) `r`, or every part after it.
bool HeroUnder(GameRun& g, const Renderer& r) {
    for (SpriteRenderer* part : Body(g))
        if (!Renderer::DrawsBefore(*part, r)) return false;
    return true;
}
bool HeroOver(GameRun& g, const Renderer& r) {
    for (SpriteRenderer* part : Body(g))
        if (!Renderer::DrawsBefore(r, *part)) return false;
    return true;
}
struct Offset {
    int di, dj;
    bool behind;  // the hero is behind the sprite
};
std::string Name(const Offset& o) {
    return "hero at (" + std::to_string(o.di) + ", " + std::to_string(o.dj) + ")";
}
}  // namespace

TEST(DrawOrder, AHeroOnEachSideOfAChest) {
    GameRun g("Warrior", 1);
    g.ClearEnemies();
    ASSERT_FALSE(g.Stage().ChestList.empty());
    ChestManager* chest = g.Stage().ChestList.front().get();
    ASSERT_TRUE(chest);
    const auto* r = chest->gameObject->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r);
    const StageGrid::Cell h = g.HeroCell();
    // The chest where the hero stands, he from it: a row behind (up the screen) or before it, the
    // nearest ones in the same order band as the hero.
    const Offset sides[] = {{1, 0, true},   {0, -1, true}, {1, -1, true},  {2, -2, true},
                            {-1, 0, false}, {0, 1, false}, {-1, 1, false}, {-2, 2, false}};
    for (const Offset& o : sides) {
        chest->gameObject->localPosition = StageGrid::CellPoint(h.i - o.di, h.j - o.dj);
        g.Frames(1);
        EXPECT_TRUE(o.behind ? HeroUnder(g, *r) : HeroOver(g, *r)) << Name(o);
    }
}

TEST(DrawOrder, AHeroOnEachSideOfTheCampsExitBuilding) {
    for (int camp : {0, 5, 10, 15}) {
        GameRun g("Warrior", camp);
        g.ClearEnemies();
        ASSERT_TRUE(g.Stage().landmarks.EndStage) << camp;
        const auto* r = g.Stage().landmarks.EndStage->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(r);
        const Vec2 e = g.Stage().cells.EndPos;
        // Behind its back faces, before its front faces, and last in its door (the exit cell, whose
        // question then holds the world).
        const Offset sides[] = {{3, 0, true},    {-1, 0, false}, {3, 1, true},  {-1, 1, false},
                                {1, -3, true},   {0, 2, false},  {4, -2, true}, {1, 2, false},
                                {-2, -1, false}, {3, 0, true},   {0, 0, false}};
        for (const Offset& o : sides) {
            if (camp == 15 && o.dj <= -3) continue;  // the volcano's spur
            g.Stage().SetPlayerPos({e.x + static_cast<float>(o.di), e.y + static_cast<float>(o.dj)});
            g.Frames(1);
            EXPECT_TRUE(o.behind ? HeroUnder(g, *r) : HeroOver(g, *r)) << "camp " << camp << ", " << Name(o);
            if (const char* dir = std::getenv("STONECRAWL_SHOTS"))
                g.Platform()->SaveScreenshot(std::string(dir) + "/exit-" + std::to_string(camp) + "-" +
                                             std::to_string(o.di) + "_" + std::to_string(o.dj) + ".png");
        }
    }
}
