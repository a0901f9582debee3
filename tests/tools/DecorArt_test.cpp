// The decor art as the game loads it: artgen's decor painters run once into a scratch folder, then
// the platform's own loader reads the pictures back. What is checked is what the stage builder
// relies on: every level's tables in index order, floors that tile without seams, roads that join
// the neighbours their number names, templates that find their pictures, a title theme that loops.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Resources.h"
#include "support/ReadAll.h"

namespace fs = std::filesystem;

namespace {

// The build has drawn the art already (the tests depend on it); reading it from there keeps test
// processes, which may run side by side, from regenerating into one shared folder.
class DecorArt : public testing::Test {
protected:
    void SetUp() override {
        Resources::Use({});
        Resources::ClearCache();
    }
    void TearDown() override { Resources::ClearCache(); }
};

std::string Level(int l) {
    return "Decors/Textures/Level" + std::to_string(l);
}

float Diff(const Color& a, const Color& b) {
    return (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3;
}

// Mean difference over the 7 x 7 pixels round (x, y).
float PatchDiff(const Image& a, const Image& b, int x, int y) {
    float sum = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) sum += Diff(a.GetPixel(x + dx, y + dy), b.GetPixel(x + dx, y + dy));
    return sum / 49;
}

TEST_F(DecorArt, EveryLevelListsItsTablesInIndexOrder) {
    struct Table {
        const char* folder;
        int count;
        const char* prefix;  // entry k is prefix + k, written with `digits` digits
        int digits;
    };
    const Table tables[] = {{"Sol", 25, "Sol", 2},    {"Columns", 5, "Column", 1},
                            {"Walls", 21, "Wall", 2}, {"Corners", 11, "Corner", 2},
                            {"Roads", 16, "Road", 2}, {"Buildings", 14, "Building", 2}};
    for (int l = 0; l < 10; ++l)
        for (const Table& t : tables) {
            std::string folder = Level(l) + "/" + t.folder;
            auto sprites = Resources::LoadAllSprites(folder);
            ASSERT_EQ(static_cast<int>(sprites.size()), t.count) << folder;
            for (int k = 0; k < t.count; ++k) {
                std::string number = std::to_string(k);
                number.insert(0, static_cast<size_t>(std::max(0, t.digits - static_cast<int>(number.size()))),
                              '0');
                EXPECT_EQ(sprites[static_cast<size_t>(k)]->name, folder + "/" + t.prefix + number + "#0")
                    << folder << " entry " << k;
            }
        }
}

// Pixels of a floor picture placed beside another at a neighbour's offset: where both are opaque,
// they must show the same ground.
float EdgeMismatch(const Image& a, const Image& b, int dx, int dy) {
    float sum = 0;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            Color pa = a.GetPixel(x, y), pb = b.GetPixel(x - dx, y - dy);
            if (pa.a < 1 || pb.a < 1) continue;
            sum += Diff(pa, pb);
            ++n;
        }
    return n ? sum / n : 1;
}

TEST_F(DecorArt, FloorsMeetTheirNeighboursWithoutSeams) {
    // The four neighbours of a cell, in picture pixels.
    const int offsets[4][2] = {{64, -48}, {64, 48}, {-64, 48}, {-64, -48}};
    for (int l = 0; l < 10; ++l) {
        auto plain = Resources::LoadImage(Level(l) + "/Sol/Sol01");
        ASSERT_TRUE(plain) << l;
        ASSERT_EQ(plain->Width(), 136);
        ASSERT_EQ(plain->Height(), 104);
        for (int k : {1, 2, 9, 17, 24}) {
            char name[16];
            std::snprintf(name, sizeof name, "/Sol/Sol%02d", k);
            auto worn = Resources::LoadImage(Level(l) + name);
            ASSERT_TRUE(worn);
            for (auto& o : offsets)
                EXPECT_LT(EdgeMismatch(*plain, *worn, o[0], o[1]), 0.02f) << "level " << l << " floor " << k;
        }
    }
}

TEST_F(DecorArt, RoadsJoinExactlyTheNeighboursTheirNumberNames) {
    enum { A = 1, B = 2, C = 4, E = 8 };
    const int links[16] = {A | B | C | E, A | C,     B | E,     C | E,         A | E, A | B, B | C, A | C | E,
                           A | B | E,     A | B | C, B | C | E, A | B | C | E, C,     E,     A,     B};
    // Just inside the middle of each edge: A lower left, B upper left, C upper right, E lower right
    // (picture pixels, rows counted from the bottom as Image reads them).
    const int probe[4][2] = {{42, 31}, {42, 71}, {94, 71}, {94, 31}};
    for (int l = 0; l < 10; ++l) {
        auto ground = Resources::LoadImage(Level(l) + "/Sol/Sol01");
        auto crossing = Resources::LoadImage(Level(l) + "/Roads/Road11");
        ASSERT_TRUE(ground && crossing);
        for (int n = 1; n < 16; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "/Roads/Road%02d", n);
            auto road = Resources::LoadImage(Level(l) + name);
            ASSERT_TRUE(road);
            for (int d = 0; d < 4; ++d) {
                int x = probe[d][0], y = probe[d][1];
                std::string what = "level " + std::to_string(l) + " road " + std::to_string(n) + " side " +
                                   std::to_string(d);
                if (links[n] & (1 << d)) {
                    EXPECT_LT(PatchDiff(*road, *crossing, x, y), 0.02f) << what;
                    EXPECT_GT(PatchDiff(*road, *ground, x, y), 0.03f) << what;
                } else {
                    EXPECT_LT(PatchDiff(*road, *ground, x, y), 0.02f) << what;
                }
            }
        }
    }
}

// Two wall pieces of one run on neighbouring cells, each placed by its pivot: where both are
// opaque they must agree, and they must touch.
struct Overlap {
    float mismatch = 1;
    int pixels = 0;
};
Overlap RunJoin(const SpriteAsset& a, const SpriteAsset& b, float dX, float dY) {
    Overlap o;
    float sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            Color pa = a.PixelAt(x, y);
            float X = x - a.pivotX, Y = y - a.pivotY;  // screen pixels, y up, from A's point
            int bx = static_cast<int>(std::lround(X - dX + b.pivotX)),
                by = static_cast<int>(std::lround(Y - dY + b.pivotY));
            Color pb = b.PixelAt(bx, by);
            if (pa.a < 0.99f || pb.a < 0.99f) continue;
            sum += Diff(pa, pb);
            ++o.pixels;
        }
    if (o.pixels) o.mismatch = sum / o.pixels;
    return o;
}

TEST_F(DecorArt, WallPiecesOfARunContinueEachOther) {
    // Runs along i (MurBD 1-4, MurHG 15-20) step to the upper right, runs along j (MurBG 5-8,
    // MurHD 9-14) to the lower right.
    struct Run {
        int first, last;
        float dX, dY;
    };
    const Run runs[] = {{1, 4, 64, 48}, {5, 8, 64, -48}, {9, 14, 64, -48}, {15, 20, 64, 48}};
    for (int l : {0, 1, 2, 3, 8, 9}) {
        auto walls = Resources::LoadAllSprites(Level(l) + "/Walls");
        ASSERT_EQ(walls.size(), 21u);
        for (const Run& r : runs)
            for (int a = r.first; a <= r.last; ++a) {
                int b = a == r.last ? r.first : a + 1;
                Overlap o =
                    RunJoin(*walls[static_cast<size_t>(a)], *walls[static_cast<size_t>(b)], r.dX, r.dY);
                std::string what = "level " + std::to_string(l) + " walls " + std::to_string(a) + " then " +
                                   std::to_string(b);
                EXPECT_GT(o.pixels, 20) << what;
                EXPECT_LT(o.mismatch, 0.04f) << what;
            }
    }
}

TEST_F(DecorArt, EveryDecorTemplateFindsItsPicture) {
    const char* templates[] = {"Decors/Start",   "Decors/End",      "Decors/Camp",   "Decors/Entry",
                               "Decors/Fond",    "Decors/Pyramide", "Decors/Grotte", "Decors/Mausoleum",
                               "Decors/Volcano", "Decors/Ruine",    "Effect/Portal", "Effect/RedPortal"};
    const std::regex sprite("\"sprite\"\\s*:\\s*\"([^\"]+)\"");
    for (const char* t : templates) {
        auto text = Resources::ReadText(std::string(t) + ".prefab.json");
        ASSERT_TRUE(text) << t;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(*text, m, sprite)) << t;
        EXPECT_TRUE(Resources::LoadSprite(m[1].str())) << t << " -> " << m[1].str();
    }
    EXPECT_TRUE(Resources::LoadSprite("Art/Decors/QuestBall"));
    EXPECT_TRUE(Resources::LoadSprite("Art/Menus/Fade"));
    EXPECT_EQ(Resources::LoadSheet("Art/Effect/Portal").size(), 8u);
}

TEST_F(DecorArt, TitleMusicLoopsWithoutAClick) {
    auto file = Resources::FindFile("Sounds/TitleMusic.wav");
    ASSERT_TRUE(file);
    std::ifstream f(*file, std::ios::binary);
    ASSERT_TRUE(f);
    const std::string text = ReadAll(f);
    std::vector<char> bytes(text.begin(), text.end());
    ASSERT_GT(bytes.size(), 44u);
    auto u16 = [&](size_t at) {
        return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16;
    };
    EXPECT_EQ(u16(22), 1);       // mono
    EXPECT_EQ(u32(24), 22050u);  // sample rate
    EXPECT_EQ(u16(34), 16);      // bits
    size_t count = u32(40) / 2;
    ASSERT_EQ(44 + count * 2, bytes.size());
    float seconds = static_cast<float>(count) / 22050;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 30);
    auto sample = [&](size_t k) { return static_cast<int16_t>(u16(44 + 2 * k)); };
    int largestStep = 0;
    for (size_t k = 1; k < count; ++k)
        largestStep = std::max(largestStep, std::abs(sample(k) - sample(k - 1)));
    int wrapStep = std::abs(sample(0) - sample(count - 1));
    EXPECT_LE(wrapStep, largestStep) << "the jump from the last sample back to the first stands out";
}

}  // namespace
