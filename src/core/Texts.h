#pragma once
// Looking up the game's texts: choosing the language, filling in the arguments, the item type words.
#include <string>
#include <string_view>

enum class TextLanguage { French, English, Russian };

class Texts {
public:
    // "fr" and "ru" pick French and Russian; anything else shows English, the language every text has.
    static TextLanguage LanguageOf(std::string_view language);

    // The template of an id in one language; "" when the id has no text.
    static std::string_view Template(int id, TextLanguage language);

    // Text `id` in `language` with the arguments in place; "" (and one log line) for an id without text.
    static std::string Format(int id, std::string_view language, std::string_view var1, std::string_view var2,
                              std::string_view var3);

    // Replaces {1}, {2} and {3} of a template by the arguments. Arguments go in as they are: a "{2}"
    // inside an argument stays as typed.
    static std::string Fill(std::string_view pattern, std::string_view var1, std::string_view var2,
                            std::string_view var3);

    // The word for an item type inside item titles ("Sword" → "sword", "épée", "меч"); "" for others.
    static std::string_view ObjectType(std::string_view type, std::string_view language);

    // The text language for the system's language or locale: "fr", "fr_FR", "fr-CA", "French" → "fr";
    // the same forms of Russian → "ru"; anything else → "en".
    static std::string LanguageForSystem(std::string_view system);
};
