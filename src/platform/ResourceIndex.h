#pragma once
// The list of the game's resource files, written at build time beside the generated art: one line
// per file, "ROOT<TAB>PATH", sorted by path, where ROOT names the folder the file comes from. The
// game never lists a folder (an Android package has none to list); whatever it finds, it finds here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ResourceIndex {
public:
    // Lines starting with '#' and empty lines are skipped. A malformed line makes the whole index
    // unusable (*why says which line and why): a half-read index would hide files without a word.
    static std::optional<ResourceIndex> Parse(std::string_view text, std::string* why = nullptr);

    // The root holding `path`, or nullptr when the index does not name it.
    const std::string* RootOf(std::string_view path) const;
    // Names (without the extension) of the files directly in `folder` ending in `extension`, in
    // byte order of the names.
    std::vector<std::string> NamesIn(std::string_view folder, std::string_view extension) const;
    // Every path, sorted.
    size_t Size() const { return entries_.size(); }
    std::string_view PathAt(size_t i) const { return PathOf(entries_[i]); }

private:
    // Thousands of entries live as long as the run (most of them atlas pages): the paths lie one
    // after the other in one string and an entry is where its path lies and which root holds it,
    // a third of what a pair of strings per file took.
    struct Entry {
        uint32_t at = 0;
        uint16_t size = 0;  // paths are at most 400 bytes (Resources::IsValidPath)
        uint16_t root = 0;
    };
    std::string_view PathOf(const Entry& e) const { return std::string_view(paths_).substr(e.at, e.size); }
    std::string paths_;
    std::vector<std::string> roots_;  // a handful
    std::vector<Entry> entries_;      // sorted by path, each path once
};
