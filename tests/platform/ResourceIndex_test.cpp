#include "platform/ResourceIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Resources.h"
#include "support/ReadAll.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

TEST(ResourceIndex, FindsEachPathsRootAndListsAFolderByNameWhateverTheLineOrder) {
    auto index = ResourceIndex::Parse(
        "# comment\n"
        "generated\tArt/Floor/a.png\n"
        "resources\tArt/Floor/a b.png\r\n"
        "\n"
        "generated\tArt/Floor/a.pack.json\n"
        "generated\tArt/Floor/Deep/c.png\n"
        "generated\tArt/Floorboards/d.png\n"
        "generated\tArt/b.png\n");
    ASSERT_TRUE(index);
    ASSERT_NE(index->RootOf("Art/Floor/a b.png"), nullptr);
    EXPECT_EQ(*index->RootOf("Art/Floor/a b.png"), "resources");
    EXPECT_EQ(*index->RootOf("Art/b.png"), "generated");
    EXPECT_EQ(index->RootOf("Art/Floor"), nullptr);
    EXPECT_EQ(index->RootOf("Art/Floor/a"), nullptr);
    // Only the folder's own pictures, not a sub-folder's nor a folder whose name starts the same;
    // "a" before "a b" although "a b.png" sorts before "a.png".
    EXPECT_EQ(index->NamesIn("Art/Floor", ".png"), (std::vector<std::string>{"a", "a b"}));
    EXPECT_TRUE(index->NamesIn("Art/None", ".png").empty());
}

TEST(ResourceIndex, AMalformedLineRefusesTheWholeIndex) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c :
         {Case{"generated Art/a.png\n", "no tab"}, Case{"\tArt/a.png\n", "empty root"},
          Case{"generated\t../a.png\n", "leave"}, Case{"generated\t/etc/passwd\n", "absolute"},
          Case{"generated\tArt/a.png\nresources\tArt/a.png\n", "twice"}}) {
        std::string why;
        EXPECT_FALSE(ResourceIndex::Parse(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
    }
}

// The index is the only way to a file: one lying in the folder but not named is not found, and
// without a readable index nothing is (and the log says why).
TEST(ResourceIndex, AFileTheIndexDoesNotNameIsNotFound) {
    TestPlatform p;
    const fs::path root = p.DataDir() / "res";
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes/Named.scene.json") << R"({"objects": []})";
    std::ofstream(p.DataDir() / "index.txt") << "here\tScenes/Named.scene.json\n";
    std::ofstream(root / "Scenes/Unnamed.scene.json") << R"({"objects": []})";
    Resources::Use({(p.DataDir() / "index.txt").string(), {{"here", root.string()}}});
    EXPECT_TRUE(Resources::ReadText("Scenes/Named.scene.json"));
    EXPECT_FALSE(Resources::ReadText("Scenes/Unnamed.scene.json"));

    Resources::Use({(p.DataDir() / "no-index.txt").string(), {{"here", root.string()}}});
    EXPECT_FALSE(Resources::ReadText("Scenes/Named.scene.json"));
    Resources::Use({});
    std::ifstream log(p.DataDir() / "debug.log");
    const std::string text = ReadAll(log);
    EXPECT_NE(text.find("cannot read the index"), std::string::npos) << text;
}
