// The demo screen of the widgets, drawn at three screen widths: the pieces pinned to an edge keep
// their place against it. Writes the pictures into the build folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/TestPlatform.h"
#include "ui/Bar.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"

namespace {
Color At(const Image& img, float x, float yDown) {
    return img.GetPixel(static_cast<int>(x), img.Height() - 1 - static_cast<int>(yDown));
}
}  // namespace

TEST(UiDemo, PiecesPinnedToTheEdgesHoldAtEveryWidth) {
    std::vector<Color> pauseBtn, lifeBar;
    const std::filesystem::path out = std::filesystem::path(STONECRAWL_BIN_DIR) / ".." / "ui-demo";
    std::filesystem::create_directories(out);
    for (int width : {960, 1280, 1560}) {
        TestPlatform p(1, width, 720);
        p->StartScene("UiDemo");
        p.RunFrames(2);
        auto img = p->Capture();
        ASSERT_TRUE(img);
        ASSERT_EQ(img->Width(), width);
        EXPECT_TRUE(p->SaveScreenshot((out / ("UiDemo_" + std::to_string(width) + ".png")).string()));
        // The pause button 24 pixels in from the top-right corner, the life bar from the top-left.
        pauseBtn.push_back(At(*img, static_cast<float>(width) - 24 - 20, 24 + 48));
        lifeBar.push_back(At(*img, 24 + 60, 24 + 18));
        Button* b = World::Current().Find("Hud/PauseBtn")->GetComponent<Button>();
        EXPECT_FLOAT_EQ(b->Area().x + b->Area().width, static_cast<float>(width) - 24);
        Bar* life = World::Current().Find("Hud/LifeBar")->GetComponent<Bar>();
        EXPECT_FLOAT_EQ(life->Ratio(), 0.7f);
        ASSERT_NE(PanelManager::Find("pause"), nullptr);
        EXPECT_TRUE(PanelManager::Find("pause")->IsOpen());
    }
    for (size_t i = 1; i < pauseBtn.size(); ++i) {
        EXPECT_EQ(pauseBtn[i], pauseBtn[0]) << i;
        EXPECT_EQ(lifeBar[i], lifeBar[0]) << i;
    }
    // The life bar's fill is red, not the backdrop.
    EXPECT_GT(lifeBar[0].r, 0.4f);
    EXPECT_LT(lifeBar[0].g, 0.3f);
}
