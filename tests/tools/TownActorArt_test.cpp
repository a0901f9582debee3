// The camp's blacksmith, healer and soldier as the game loads them: artgen's town painter runs once
// into a scratch folder, then each template must find its picture and its idle animation, name the
// actor kind the shop and quest code look for, and stand on its pivot at the heroes' scale; the
// soldier's quest marker must float clear above him.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "support/IndexedFolders.h"

namespace fs = std::filesystem;

namespace {

const fs::path& OutDir() {
    static const fs::path dir =
        fs::temp_directory_path() / ("stonecrawl_town_actors_" + std::to_string(static_cast<long>(getpid())));
    return dir;
}

class TownActorArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::remove_all(OutDir());
        // The quest marker is painted with the portals.
        for (const char* p : {"Town/Actors", "Effect/Portals"}) {
            std::string cmd = std::string("\"") + STONECRAWL_BIN_DIR + "/artgen\" --only " + p + " --out \"" +
                              OutDir().string() + "\" --resources \"" + STONECRAWL_SOURCE_DIR +
                              "/resources\" > /dev/null 2>&1";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << p;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(OutDir()); }
    void SetUp() override {
        UseFolders({fs::path(STONECRAWL_SOURCE_DIR) / "resources", OutDir()});
        Resources::ClearCache();
    }
    void TearDown() override { Resources::ClearCache(); }
};

nlohmann::json Template(const std::string& path) {
    auto text = Resources::ReadText(path + ".prefab.json");
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

nlohmann::json Component(const nlohmann::json& obj, const std::string& type) {
    for (const auto& c : obj.value("components", nlohmann::json::array()))
        if (c.value("type", "") == type) return c;
    return {};
}

// Opaque rows of a sprite, in world units from its pivot: the lowest and the highest.
struct Extent {
    float bottom = 1e9f, top = -1e9f;
};
Extent Opaque(const SpriteAsset& s) {
    Extent e;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.PixelAt(x, y).a > 0.5f) {
                const float h = (static_cast<float>(y) - s.pivotY) / s.pixelsPerUnit;
                e.bottom = std::min(e.bottom, h);
                e.top = std::max(e.top, h);
            }
    return e;
}

TEST_F(TownActorArt, EachActorFindsItsPictureAndIdleLoopAndStandsOnItsPivot) {
    struct Case {
        const char* name;
        const char* manager;
    };
    for (const Case& c : {Case{"Blacksmith", "SellerManager"}, Case{"Healer", "SellerManager"},
                          Case{"Soldat", "SoldatManager"}}) {
        SCOPED_TRACE(c.name);
        const nlohmann::json t = Template(std::string("Decors/") + c.name);
        ASSERT_TRUE(t.is_object());
        EXPECT_EQ(Component(t, c.manager).value("Type", ""), c.name) << "the kind the hero's control acts on";

        auto sprite = Resources::LoadSprite(Component(t, "SpriteRenderer").value("sprite", ""));
        ASSERT_TRUE(sprite);
        auto controller = Resources::LoadController(Component(t, "Animator").value("controller", ""));
        ASSERT_TRUE(controller);
        const AnimState* idle = controller->Find(controller->defaultState);
        ASSERT_NE(idle, nullptr);
        EXPECT_TRUE(idle->loop);
        EXPECT_GE(idle->frames.size(), 2u);
        for (const auto& frame : idle->frames) {
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->width, sprite->width);
            EXPECT_EQ(frame->height, sprite->height);
            EXPECT_EQ(frame->pivotY, sprite->pivotY) << "the actor must not jump between frames";
        }
        // Feet (and the soft shadow under them) on the pivot; the tallest point (head, staff or spear
        // tip) at the heroes' scale.
        const Extent e = Opaque(*sprite);
        EXPECT_LT(e.bottom, 0.02f);
        EXPECT_GT(e.bottom, -0.08f);
        EXPECT_GT(e.top, 0.8f);
        EXPECT_LT(e.top, 1.35f);
    }
}

TEST_F(TownActorArt, TheQuestMarkerFloatsAboveTheSoldier) {
    const nlohmann::json t = Template("Decors/Soldat");
    nlohmann::json ball;
    for (const auto& child : t.value("children", nlohmann::json::array()))
        if (child.value("name", "") == "QuestBall") ball = child;
    ASSERT_TRUE(ball.is_object()) << "the stage finds the marker by this name";
    auto marker = Resources::LoadSprite(Component(ball, "SpriteRenderer").value("sprite", ""));
    ASSERT_TRUE(marker);
    auto soldier = Resources::LoadSprite(Component(t, "SpriteRenderer").value("sprite", ""));
    ASSERT_TRUE(soldier);
    // The orb itself (its glow may overlap): above the highest point of him and his spear.
    const float orbBottom = ball.at("position").at(1).get<float>() + Opaque(*marker).bottom;
    EXPECT_GT(orbBottom, Opaque(*soldier).top) << "the orb sits on his spear or his head";
}

}  // namespace
