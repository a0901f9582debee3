#pragma once
// The game's numbered texts in French, English and Russian. A template marks with {1}, {2} and {3}
// where the caller's arguments go; "\n" breaks the line where the display needs it.
#include <span>
#include <string_view>

struct TextRow {
    int Id;
    std::string_view Fr;
    std::string_view En;
    std::string_view Ru;
};

// An id that shows exactly the text of another one (the same label on two screens).
struct TextAlias {
    int Id;
    int SameAs;
};

class TextTable {
public:
    static constexpr int MaxId = 422;

    // The row of an id, following aliases; nullptr when the id has no text.
    static const TextRow* Find(int id);
    static std::span<const TextRow> Rows();
    static std::span<const TextAlias> Aliases();
};
