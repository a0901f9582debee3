// The camp's screens at the game's widths: the shop's description panels and the worn item's stay on
// the screen side by side, and the quest screen's and the shop's buttons lie inside it; screenshots of
// both shops, the comparison, the quest screen in three languages, the quest entrances in four biomes
// and the video clip, when asked for:
//   STONECRAWL_SHOTS=/tmp/shots build/default/bin/tests_e2e --gtest_filter='CampScreens.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameRun.h"
#include "actors/Quest.h"
#include "items/Dropped.h"
#include "platform/Screen.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/QuestMenu.h"

namespace {
Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
bool Inside(const Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(Screen::Width()) &&
           r.y + r.height <= 720;
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
void Tap(GameRun& g, Vec2 p) {
    g.TapScreen(p);
    g.Frames(11);
}
Shop& OpenShop(GameRun& g, SpriteKind seller) {
    Shop& shop = *PanelManager::FindAs<Shop>(PanelRole::Shop);
    shop.TutoOK = true;
    shop.Open(seller);
    g.Frames(3);
    return shop;
}
// The stock entry of a kind, -1 when there is none.
int Entry(Shop& shop, ItemKind kind) {
    for (size_t j = 0; j < shop.Stock().size(); ++j)
        if (shop.Stock()[j] && shop.Stock()[j]->GetItemKind() == kind) return static_cast<int>(j);
    return -1;
}
void Shot(GameRun& g, const std::string& name) {
    if (const char* dir = std::getenv("STONECRAWL_SHOTS"))
        g.Platform()->SaveScreenshot(std::string(dir) + "/" + name);
}
}  // namespace

TEST(CampScreens, TheDescriptionAndTheWornItemStayOnScreenSideBySideAtEveryWidth) {
    for (int width : {960, 1280, 1600}) {
        GameRun g("Warrior", 0, 9, 3, width);
        g.ClearEnemies();
        Shop& shop = OpenShop(g, SpriteKind::Blacksmith);
        for (const Button* b : {shop.CloseBtn(), shop.SellAllBtn(), shop.VideoBtn()})
            EXPECT_TRUE(Inside(b->box.OnScreen())) << width;
        // The hero's sword is always on offer to a warrior who has none; he wears his first sword.
        for (int column : {0, 6}) {
            int j = Entry(shop, ItemKind::Sword);
            ASSERT_GE(j, 0);
            // Moved to the corner cells, so the panel opens at either edge.
            std::swap(shop.Stock()[static_cast<size_t>(j)], shop.Stock()[static_cast<size_t>(column)]);
            j = column;
            g.Frames(1);
            Tap(g, Centre(shop.StockCell(static_cast<size_t>(j))->box.OnScreen()));
            ASSERT_TRUE(shop.Article()->Shown());
            ASSERT_TRUE(shop.EquipInfo()->Shown()) << "the worn sword beside the article";
            EXPECT_TRUE(Inside(shop.Article()->Area)) << width << " column " << column;
            EXPECT_TRUE(Inside(shop.EquipInfo()->Area)) << width << " column " << column;
            EXPECT_FALSE(Overlap(shop.Article()->Area, shop.EquipInfo()->Area))
                << width << " column " << column;
            Shot(g, "compare-" + std::to_string(width) + "-" + std::to_string(column) + ".png");
        }
    }
}

TEST(CampScreens, Screenshots) {
    if (!std::getenv("STONECRAWL_SHOTS")) GTEST_SKIP() << "set STONECRAWL_SHOTS to a folder to write them";
    for (int width : {1280, 1600, 960}) {
        const std::string w = std::to_string(width);
        {
            GameRun g("Wizard", 0, 14, 3, width);
            g.ClearEnemies();
            g.Hero().purse.Gold = 4000;
            Shop& shop = OpenShop(g, SpriteKind::Healer);
            shop.TutoOK = false;
            shop.TutoShop()->gameObject->SetActive(true);
            g.Frames(2);
            Shot(g, "healer-tuto-" + w + ".png");
            shop.TutoShop()->gameObject->SetActive(false);
            shop.TutoOK = true;
            Tap(g,
                Centre(
                    shop.StockCell(static_cast<size_t>(Entry(shop, ItemKind::PotionMagic)))->box.OnScreen()));
            Shot(g, "healer-" + w + ".png");
            // The video: loaded, then a second into its clip.
            for (int k = 0; k < 80 && !shop.VideoReady; ++k) g.Frames(1);
            g.Frames(2);
            Tap(g, Centre(shop.VideoBtn()->box.OnScreen()));
            g.Frames(40);
            Shot(g, "video-" + w + ".png");
        }
        {
            GameRun g("Warrior", 0, 9, 3, width);
            g.ClearEnemies();
            g.Hero().purse.Gold = 2500;
            Shop& shop = OpenShop(g, SpriteKind::Blacksmith);
            Tap(g, Centre(shop.StockCell(2)->box.OnScreen()));
            Shot(g, "blacksmith-" + w + ".png");
        }
        for (const char* lang : {"fr", "en", "ru"}) {
            GameRun g("Archer", 0, 4, 3, width);
            g.ClearEnemies();
            GlobalVars::Language = lang;
            PanelManager::RefreshTexts();
            PanelManager::Find(PanelRole::Quest)->Open();
            g.Frames(3);
            Shot(g, std::string("quest-") + w + "-" + lang + ".png");
        }
    }
    // The entrances: ruins in the desert, the nest in the meadow, ruins in the tundra, the nest in the
    // volcanic lands, the hero a few cells from each.
    for (int num : {1, 2, 5, 6}) {
        GameRun g("Necro", 0, 8, 3);
        Quest& q = *g.Director().QuestGiver();
        GlobalVars::MaxStage = 17;
        q.QuestNum = num;
        q.QuestState = -1;
        q.CreateQuest();
        q.AddQuest();
        g.Director().StartStage(q.QuestStage);
        g.ClearEnemies();
        // Down and to the right of it, clear of the HUD's first bubble.
        g.Director().SetPlayerPos({q.QuestPos.x + 1, q.QuestPos.y + 3});
        g.Frames(3);
        ASSERT_TRUE(g.Stage().landmarks.QuestEntry) << "quest " << num;
        const Vec2 at = Camera::Main().WorldToScreen(g.Stage().landmarks.QuestEntry->Position());
        EXPECT_TRUE(Inside({at.x, at.y, 1, 1})) << "quest " << num << " at " << at.x << ", " << at.y;
        Shot(g, "entrance-quest" + std::to_string(num) + ".png");
    }
}
