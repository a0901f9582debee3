#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Image.h"
#include "platform/Resources.h"
#include "support/IndexedFolders.h"
#include "support/TestPlatform.h"
#include "support/TinyPng.h"

namespace fs = std::filesystem;

namespace {
class DecodeAhead : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("stonecrawl-ahead-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Art");
        fs::create_directories(root_ / "Scenes");
        for (int i = 0; i < 6 * 4; ++i) px_.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x0A0B0C));
        TinyPng::Write((root_ / "Art/Back.png").string(), 6, 4, px_);
        TinyPng::Write((root_ / "Art/Other.png").string(), 6, 4, px_);
        // The picture is named twice, in a component and in a field of a nested list; a text that
        // names no picture is passed over.
        std::ofstream(root_ / "Scenes/First.scene.json") << R"({"objects": [
            {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "Art/Back"}]},
            {"name": "Deep", "children": [{"name": "Art/Missing", "frames": ["Art/Back"]}]}]})";
        UseFolders({root_});
    }
    void TearDown() override {
        Resources::Use({});
        fs::remove_all(root_);
    }
    TestPlatform p_;
    fs::path root_;
    std::vector<uint32_t> px_;
};

// What a scene names is being decoded before anything asks; the first use takes those pixels.
TEST_F(DecodeAhead, TheScenesPicturesAreDecodedAheadWithTheirOwnPixels) {
    Resources::DecodeSceneAhead("First");
    auto back = Resources::LoadImage("Art/Back");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->DecodingAhead());
    EXPECT_FALSE(Resources::LoadImage("Art/Other")->DecodingAhead());
    EXPECT_EQ(back->Raw(), px_);
    EXPECT_FALSE(back->DecodingAhead());
    // Let go and wanted again, it decodes as any picture does.
    back->DropPixels();
    EXPECT_EQ(back->Raw(), px_);
}

TEST_F(DecodeAhead, AMissingOrBrokenSceneStartsNothing) {
    std::ofstream(root_ / "Scenes/Broken.scene.json") << R"({"objects": [{"sprite": "Art/Back")";
    UseFolders({root_});
    Resources::DecodeSceneAhead("Nowhere");
    Resources::DecodeSceneAhead("Broken");
    EXPECT_FALSE(Resources::LoadImage("Art/Back")->DecodingAhead());
}
}  // namespace
