#pragma once
// The list of the game's resource files, written at build time beside the generated art: one line
// per file, "ROOT<TAB>PATH", sorted by path, where ROOT names the folder the file comes from. The
// game never lists a folder (an Android package has none to list); whatever it finds, it finds here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ResourceIndex {
public:
    struct Entry {
        std::string root;
        std::string path;
    };
    // Lines starting with '#' and empty lines are skipped. A malformed line makes the whole index
    // unusable (*why says which line and why): a half-read index would hide files without a word.
    static std::optional<ResourceIndex> Parse(std::string_view text, std::string* why = nullptr);

    // The root holding `path`, or nullptr when the index does not name it.
    const std::string* RootOf(std::string_view path) const;
    // Names (without the extension) of the files directly in `folder` ending in `extension`, in
    // byte order of the names.
    std::vector<std::string> NamesIn(std::string_view folder, std::string_view extension) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;  // sorted by path, each path once
};
