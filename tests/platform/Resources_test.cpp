#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/IndexedFolders.h"
#include "support/TestPlatform.h"
#include "support/TinyPng.h"

namespace fs = std::filesystem;

namespace {
class Stats : public Behaviour {
public:
    COMPONENT(Stats)
    int EnemyLife = 0;
    float EnemySpeed = 0;
    std::string MagicName;
    bool awakeSawLife = false;
    void Describe(Fields& f) override {
        f.Field("EnemyLife", EnemyLife);
        f.Field("EnemySpeed", EnemySpeed);
        f.Field("MagicName", MagicName);
    }
    void Awake() override { awakeSawLife = EnemyLife != 0; }
};

// A scratch resource root with a picture, a sheet and templates.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("stonecrawl-res-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Enemies");
        Write("Enemies/Base.prefab.json",
              R"({"name": "Base", "components": [{"type": "Stats", "EnemyLife": 10, "EnemySpeed": 2}],
                  "children": [{"name": "Aura"}]})");
        Write("Enemies/Ogre.prefab.json",
              R"({"template": "Enemies/Base", "name": "Ogre", "scale": [1.3, 1.3],
                  "components": [{"type": "Stats", "EnemyLife": 40, "Typo": 1}]})");
        Write("Enemies/Loop.prefab.json", R"({"template": "Enemies/Loop"})");
        Write("Enemies/Sheet.sprite.json", R"({"pivot": [0.5, 0], "frame": [16, 8]})");
        UseFolders({root_});
    }
    void TearDown() override {
        Resources::Use({});
        fs::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
    fs::path root_;
};
}  // namespace

TEST_F(ResourcesTest, PathsThatWouldLeaveTheResourceFolderAreRefused) {
    for (const char* bad :
         {"../secret", "/etc/passwd", "Enemies/../../x", "a//b", "a\\b", "./Enemies/Ogre", ""}) {
        std::string why;
        EXPECT_FALSE(Resources::IsValidPath(bad, &why)) << bad;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(Resources::LoadImage(bad), nullptr);
        EXPECT_FALSE(Resources::ReadText(bad));
    }
    EXPECT_TRUE(Resources::IsValidPath("Decors/Grilles/Ligne HB0003"));
}

TEST_F(ResourcesTest, TemplatesNestSetFieldsAndWakeOnceComplete) {
    TestPlatform p;
    UseFolders({root_});
    Registry::Register<Stats>("Stats");
    GameObject* board = World::Current().Create("Board");
    GameObject* ogre = Resources::Instantiate("Enemies/Ogre", board, {1, 2, 0});
    ASSERT_NE(ogre, nullptr);
    EXPECT_EQ(ogre->name, "Ogre");
    EXPECT_EQ(ogre->Parent(), board);
    EXPECT_EQ(ogre->localPosition, Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(ogre->localScale.x, 1.3f);
    auto* stats = ogre->GetComponent<Stats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(ogre->GetComponents<Stats>().size(), 1u);  // the override configures the inherited one
    EXPECT_EQ(stats->EnemyLife, 40);
    EXPECT_FLOAT_EQ(stats->EnemySpeed, 2);
    EXPECT_TRUE(stats->awakeSawLife);
    EXPECT_NE(ogre->Find("Aura"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Enemies/Loop"), nullptr);  // a template including itself: no hang
    EXPECT_EQ(Resources::Instantiate("Enemies/Nothing"), nullptr);
}

TEST_F(ResourcesTest, PicturesReadBottomUpAndSheetsAreCutIntoFramesWithTheirPivot) {
    TestPlatform p;
    std::vector<uint32_t> px(32 * 16, 0xFF000000u);
    px[0] = 0xFF0000FFu;             // top-left: red
    px[15 * 32 + 31] = 0x8000FF00u;  // bottom-right: green, half transparent
    TinyPng::Write((root_ / "Enemies/Sheet.png").string(), 32, 16, px);
    UseFolders({root_});
    auto img = Resources::LoadImage("Enemies/Sheet");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->GetPixel(0, 15), Color(1, 0, 0, 1));  // y counts from the bottom row
    Color c = img->GetPixel(31, 0);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    EXPECT_EQ(img->GetPixel(32, 0), Color(0, 0, 0, 0));  // outside: transparent black

    auto frames = Resources::LoadSheet("Enemies/Sheet");
    ASSERT_EQ(frames.size(), 4u);  // 16 x 8 frames, left to right, then top to bottom
    EXPECT_EQ(frames[1]->x, 16);
    EXPECT_EQ(frames[2]->y, 8);
    EXPECT_FLOAT_EQ(frames[0]->pivotX, 8);
    EXPECT_FLOAT_EQ(frames[0]->pivotY, 0);
    EXPECT_EQ(Resources::LoadSprite("Enemies/Sheet#3"), frames[3]);
    EXPECT_EQ(Resources::LoadSprite("Enemies/Sheet#4"), nullptr);
    EXPECT_EQ(Resources::LoadAllSprites("Enemies").size(), 4u);
}
