#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/GlobalVars.h"
#include "core/TextTable.h"
#include "core/Texts.h"

namespace {

// Every "{...}" of a text, so a mistyped placeholder shows up as well as a missing one.
std::set<std::string> Arguments(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        found.insert(
            std::string(text.substr(open, close == std::string_view::npos ? close : close - open + 1)));
    }
    return found;
}

long LineBreaks(std::string_view text) {
    return std::count(text.begin(), text.end(), '\n');
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80             ? 1
                                   : (c & 0xE0) == 0xC0 ? 2
                                   : (c & 0xF0) == 0xE0 ? 3
                                   : (c & 0xF8) == 0xF0 ? 4
                                                        : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalVars::Reset(); }
    void TearDown() override { GlobalVars::Reset(); }
};

TEST_F(TextsTest, TableDefines282IdsFrom0To422) {
    int defined = 0;
    for (int id = -5; id <= TextTable::MaxId + 5; ++id) {
        if (TextTable::Find(id) != nullptr) {
            ++defined;
            EXPECT_GE(id, 0);
            EXPECT_LE(id, 422);
        }
    }
    EXPECT_EQ(defined, 282);
    EXPECT_NE(TextTable::Find(0), nullptr);
    EXPECT_NE(TextTable::Find(422), nullptr);
    EXPECT_EQ(TextTable::Find(48), nullptr);
}

// The three languages of an id are shown by the same caller with the same arguments and in the same
// box, so they must take the same {n} and, apart from a few rows laid out differently on purpose, break
// into the same number of lines.
TEST_F(TextsTest, EveryIdTakesTheSameArgumentsInEveryLanguage) {
    const std::set<int> ownLayout = {88, 90, 98, 108, 134, 148};
    const std::set<std::string> allowed = {"{1}", "{2}", "{3}"};
    for (int id = 0; id <= TextTable::MaxId; ++id) {
        const TextRow* row = TextTable::Find(id);
        if (row == nullptr) continue;
        SCOPED_TRACE("id " + std::to_string(id));
        for (std::string_view text : {row->Fr, row->En, row->Ru}) {
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(IsUtf8(text));
            for (const std::string& arg : Arguments(text)) EXPECT_TRUE(allowed.count(arg)) << arg;
        }
        EXPECT_EQ(Arguments(row->Fr), Arguments(row->En));
        EXPECT_EQ(Arguments(row->Ru), Arguments(row->En));
        if (!ownLayout.count(id)) {
            EXPECT_EQ(LineBreaks(row->Fr), LineBreaks(row->En)) << row->Fr;
            EXPECT_EQ(LineBreaks(row->Ru), LineBreaks(row->En)) << row->Ru;
        }
    }
}

TEST_F(TextsTest, IdsOfOneGroupShowTheSameText) {
    for (const TextAlias& alias : TextTable::Aliases()) {
        for (const char* language : {"fr", "en", "ru"}) {
            GlobalVars::Language = language;
            EXPECT_EQ(GlobalVars::SetText(alias.Id, "7", "8", "9"),
                      GlobalVars::SetText(alias.SameAs, "7", "8", "9"))
                << alias.Id << " " << language;
        }
    }
    GlobalVars::Language = "en";
    EXPECT_EQ(GlobalVars::SetText(6), "Achievements");
    EXPECT_EQ(GlobalVars::SetText(387), "Quit");
    EXPECT_EQ(GlobalVars::SetText(397), "Main Menu");
}

struct TextCase {
    const char* Language;
    int Id;
    const char* Var1;
    const char* Var2;
    const char* Var3;
    const char* Expected;
};

TEST_F(TextsTest, SetTextFillsTheArgumentsInTheCurrentLanguage) {
    const TextCase cases[] = {
        {"en", 232, "150", "", "", "Gold: 150"},
        {"fr", 232, "150", "", "", "Or: 150"},
        {"ru", 232, "150", "", "", "Золото: 150"},
        {"en", 114, "3", "20", "40", "3 strikes. Damage +20%.\nSword only. Cost: 40"},
        {"fr", 114, "3", "20", "40", "3 coups. dégâts +20%.\nEpée seulement. Coût: 40"},
        {"ru", 114, "3", "20", "40", "3 выстрела. урон +20%.\nтолько меч. Стоимость: 40"},
        {"en", 340, "sword", "", "", "hero's sword"},
        {"fr", 340, "épée", "", "", "épée du héro"},
        {"ru", 341, "меч", "", "", "исключительный меч"},
        {"en", 81, "12", "", "", "Level 12\nNext"},
        {"en", 226, "4", "9", "", "Damage: 4 - 9"},
        // An item's damage is «Урон» as on the character sheet, a quest «Задание» (not a "search").
        {"ru", 226, "4", "9", "", "Урон: 4 - 9"},
        {"ru", 241, "3", "", "", "Задание\nоставшихся врагов: 3"},
        {"ru", 253, "Лагерь 2", "", "", "Задание\nНайдите руины\nЛагерь 2"},
        {"en", 322, "", "", "", "          Select an item of the shop\nand click to buy it"},
        {"fr", 323, "", "", "",
         "          Sélectionnez un article de\nl'inventaire et cliquez pour le vendre."},
        {"en", 0, "", "", "", "< Back"},
        {"en", 409, "", "", "",
         "A strange gathering of powerful\ncreatures is occurring in the volcanic lands.\nBe careful that "
         "these "
         "creatures do not\nllied with the demon lord.\nkill them all!"},
        // Anything but "fr" and "ru" reads English; the codes are exact.
        {"", 232, "150", "", "", "Gold: 150"},
        {"FR", 232, "150", "", "", "Gold: 150"},
        {"de", 82, "3", "", "", "Level 3"},
        // Ids without a text read "" in every language.
        {"en", 48, "1", "2", "3", ""},
        {"fr", 48, "1", "2", "3", ""},
        {"ru", 48, "1", "2", "3", ""},
        {"en", -1, "", "", "", ""},
        {"en", TextTable::MaxId + 1, "", "", "", ""},
        {"en", 100000, "", "", "", ""},
    };
    for (const TextCase& c : cases) {
        GlobalVars::Language = c.Language;
        EXPECT_EQ(GlobalVars::SetText(c.Id, c.Var1, c.Var2, c.Var3), c.Expected)
            << "id " << c.Id << " in \"" << c.Language << "\"";
    }
}

TEST_F(TextsTest, ArgumentsGoInAsTheyAre) {
    EXPECT_EQ(Texts::Fill("{1}+{2}", "{2}", "x", ""), "{2}+x");
    EXPECT_EQ(Texts::Fill("{3}{1}{3}", "a", "b", "c"), "cac");
    EXPECT_EQ(Texts::Fill("{4} {} {1", "a", "b", "c"), "{4} {} {1");
    EXPECT_EQ(Texts::Fill("", "a", "b", "c"), "");
}

TEST_F(TextsTest, SetObjectTypeGivesTheTypeWordOfTheLanguage) {
    struct Case {
        const char* Type;
        const char* En;
        const char* Fr;
        const char* Ru;
    };
    const Case cases[] = {
        {"Armor", "armor", "armure", "броня"},
        {"Boots", "boots", "botte", "ботинки"},
        {"Helmet", "helmet", "casque", "шлем"},
        {"Necklace", "necklace", "pendentif", "ожерелье"},
        {"Sword", "sword", "épée", "меч"},
        {"Bow", "bow", "arc", "лук"},
        {"Staff", "staff", "baton", "жезл"},
        {"Shield", "shield", "bouclier", "щит"},
        {"Axe", "axe", "hache", "топор"},
        {"Gold", "", "", ""},
        {"sword", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        GlobalVars::Language = "en";
        EXPECT_EQ(GlobalVars::SetObjectType(c.Type), c.En) << c.Type;
        GlobalVars::Language = "fr";
        EXPECT_EQ(GlobalVars::SetObjectType(c.Type), c.Fr) << c.Type;
        GlobalVars::Language = "ru";
        EXPECT_EQ(GlobalVars::SetObjectType(c.Type), c.Ru) << c.Type;
        GlobalVars::Language = "es";
        EXPECT_EQ(GlobalVars::SetObjectType(c.Type), c.En) << c.Type;
    }
}

TEST_F(TextsTest, ItemTitlesCombineTheRarityPatternAndTheTypeWord) {
    GlobalVars::Language = "fr";
    EXPECT_EQ(GlobalVars::SetText(344, GlobalVars::SetObjectType("Shield")), "bouclier sombre");
    GlobalVars::Language = "ru";
    EXPECT_EQ(GlobalVars::SetText(343, GlobalVars::SetObjectType("Helmet")), "основной шлем");
    GlobalVars::Language = "en";
    EXPECT_EQ(GlobalVars::SetText(342, GlobalVars::SetObjectType("Axe")), "magical axe");
}

TEST_F(TextsTest, SystemLanguagePicksFrenchRussianOrEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "fr"},  {"fr_FR", "fr"}, {"fr-CA", "fr"},   {"FR_be.UTF-8", "fr"}, {"French", "fr"},
        {"ru", "ru"},  {"ru_RU", "ru"}, {"Russian", "ru"}, {"en", "en"},          {"de_DE", "en"},
        {"fry", "en"}, {"", "en"},      {"f", "en"},
    };
    for (const auto& [system, expected] : cases)
        EXPECT_EQ(Texts::LanguageForSystem(system), expected) << system;
}

}  // namespace
