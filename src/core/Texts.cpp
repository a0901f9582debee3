#include "core/Texts.h"

#include <cctype>
#include <string>

#include "core/TextTable.h"
#include "platform/Log.h"

namespace {

struct ObjectWord {
    std::string_view Type;
    std::string_view Fr;
    std::string_view En;
    std::string_view Ru;
};

constexpr ObjectWord kObjectWords[] = {
    {"Armor", "armure", "armor", "броня"},  {"Boots", "botte", "boots", "ботинки"},
    {"Helmet", "casque", "helmet", "шлем"}, {"Necklace", "pendentif", "necklace", "ожерелье"},
    {"Sword", "épée", "sword", "меч"},      {"Bow", "arc", "bow", "лук"},
    {"Staff", "baton", "staff", "жезл"},    {"Shield", "bouclier", "shield", "щит"},
    {"Axe", "hache", "axe", "топор"},
};

template <class Row>
std::string_view Pick(const Row& row, TextLanguage language) {
    switch (language) {
        case TextLanguage::French:
            return row.Fr;
        case TextLanguage::Russian:
            return row.Ru;
        case TextLanguage::English:
            break;
    }
    return row.En;
}

// "fr_FR.UTF-8" → "fr", "French" → "french".
std::string LanguagePart(std::string_view system) {
    std::string part;
    for (const char c : system) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return part;
}

}  // namespace

TextLanguage Texts::LanguageOf(std::string_view language) {
    if (language == "fr") return TextLanguage::French;
    if (language == "ru") return TextLanguage::Russian;
    if (language != "en")
        Log::Once("Texts: unknown language \"" + std::string(language) + "\", showing English");
    return TextLanguage::English;
}

std::string_view Texts::Template(int id, TextLanguage language) {
    const TextRow* row = TextTable::Find(id);
    return row == nullptr ? std::string_view() : Pick(*row, language);
}

std::string Texts::Format(int id, std::string_view language, std::string_view var1, std::string_view var2,
                          std::string_view var3) {
    if (TextTable::Find(id) == nullptr) {
        Log::Once("Texts: no text for id " + std::to_string(id));
        return {};
    }
    return Fill(Template(id, LanguageOf(language)), var1, var2, var3);
}

std::string Texts::Fill(std::string_view pattern, std::string_view var1, std::string_view var2,
                        std::string_view var3) {
    std::string out;
    out.reserve(pattern.size() + var1.size() + var2.size() + var3.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            const char n = pattern[i + 1];
            if (n == '1' || n == '2' || n == '3') {
                out += n == '1' ? var1 : n == '2' ? var2 : var3;
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string_view Texts::ObjectType(std::string_view type, std::string_view language) {
    for (const ObjectWord& word : kObjectWords) {
        if (word.Type == type) return Pick(word, LanguageOf(language));
    }
    return {};
}

std::string Texts::LanguageForSystem(std::string_view system) {
    const std::string part = LanguagePart(system);
    if (part == "fr" || part == "fra" || part == "fre" || part == "french") return "fr";
    if (part == "ru" || part == "rus" || part == "russian") return "ru";
    return "en";
}
