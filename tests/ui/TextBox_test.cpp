// Wrapping text to a width in the game's three languages, with the font the game draws in.
#include <gtest/gtest.h>

#include <sstream>

#include "core/Texts.h"
#include "platform/GameObject.h"
#include "platform/TextMetrics.h"
#include "platform/World.h"
#include "support/TestPlatform.h"
#include "ui/TextBox.h"
#include "ui/TextWrap.h"

namespace {
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
}  // namespace

TEST(TextWrap, CutsOnlyBetweenCodePoints) {
    // Measured by bytes, as a naive wrapper would: 10 pixels a byte, Cyrillic letters are two.
    auto bytes = [](std::string_view s) { return 10.f * static_cast<float>(s.size()); };
    const auto lines = TextWrap::Wrap("привет", 30, bytes);
    ASSERT_EQ(lines.size(), 6u);  // one letter (20 px) a line: two would be 40
    std::string joined;
    for (auto& l : lines) {
        EXPECT_TRUE(TextWrap::IsWholeUtf8(l)) << l;
        joined += l;
    }
    EXPECT_EQ(joined, "привет");
    // A line narrower than one letter still moves on, a letter at a time.
    EXPECT_EQ(TextWrap::Wrap("éé", 5, bytes), (std::vector<std::string>{"é", "é"}));
    // Forced breaks stay, empty lines included.
    EXPECT_EQ(TextWrap::Wrap("a\n\nb", 100, bytes), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FALSE(TextWrap::IsWholeUtf8(std::string("\xd0", 1)));
}

TEST(TextBox, WrapsTheGamesTextsInEveryLanguageWithinTheBox) {
    TestPlatform p;  // the real font measures
    GameObject* o = World::Current().Create("Body");
    auto* box = o->AddComponent<TextBox>();
    box->box.size = {260, 200};
    box->pixelHeight = 24;
    for (const char* lang : {"fr", "en", "ru"}) {
        // "You can't get any more items because your inventory is full..." and "Do you want to go
        // to the next stage?": accents, apostrophes, Cyrillic.
        for (int id : {321, 360, 315}) {
            box->text = Texts::Format(id, lang, "", "", "");
            ASSERT_FALSE(box->text.empty());
            const auto& lines = box->Lines();
            std::string all;
            for (const std::string& l : lines) {
                EXPECT_TRUE(TextWrap::IsWholeUtf8(l)) << lang << " " << id << ": " << l;
                EXPECT_LE(TextMetrics::Measure(l, 24).x, 260) << lang << " " << id << ": " << l;
                all += l + " ";
            }
            EXPECT_EQ(Words(all), Words(box->text)) << lang << " " << id;
            EXPECT_GE(lines.size(), 2u) << lang << " " << id;
        }
    }
    // A Russian word longer than the box is cut between letters.
    box->box.size = {60, 200};
    box->text = "Достижения";
    std::string joined;
    for (const std::string& l : box->Lines()) {
        EXPECT_TRUE(TextWrap::IsWholeUtf8(l)) << l;
        joined += l;
    }
    EXPECT_EQ(joined, "Достижения");
    EXPECT_GT(box->Lines().size(), 1u);
    EXPECT_GT(box->BlockHeight(), 24.f);
}
