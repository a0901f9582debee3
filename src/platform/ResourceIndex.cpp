#include "platform/ResourceIndex.h"

#include <algorithm>

#include "platform/Resources.h"

std::optional<ResourceIndex> ResourceIndex::Parse(std::string_view text, std::string* why) {
    ResourceIndex index;
    int lineNo = 0;
    auto fail = [&](const std::string& what) -> std::optional<ResourceIndex> {
        if (why) *why = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    // One entry a line: reserved at once, the list holds no spare room for the rest of the run
    // (thousands of entries, most of them atlas pages).
    index.entries_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        ++lineNo;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return fail("no tab between the root and the path");
        std::string_view root = line.substr(0, tab), path = line.substr(tab + 1);
        if (root.empty()) return fail("empty root");
        std::string bad;
        if (!Resources::IsValidPath(path, &bad)) return fail(bad);
        index.entries_.push_back({std::string(root), std::string(path)});
    }
    // The build writes it sorted; sorting again costs little and keeps lookups right whatever wrote it.
    std::stable_sort(index.entries_.begin(), index.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.path < b.path; });
    auto same = std::adjacent_find(index.entries_.begin(), index.entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.path == b.path; });
    if (same != index.entries_.end()) {
        lineNo = 0;
        return fail("\"" + same->path + "\" is listed twice");
    }
    return index;
}

const std::string* ResourceIndex::RootOf(std::string_view path) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                               [](const Entry& e, std::string_view p) { return e.path < p; });
    return it != entries_.end() && it->path == path ? &it->root : nullptr;
}

std::vector<std::string> ResourceIndex::NamesIn(std::string_view folder, std::string_view extension) const {
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> names;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), std::string_view(prefix),
                               [](const Entry& e, std::string_view p) { return e.path < p; });
    for (; it != entries_.end() && it->path.compare(0, prefix.size(), prefix) == 0; ++it) {
        std::string_view rest = std::string_view(it->path).substr(prefix.size());
        if (rest.find('/') != std::string_view::npos || rest.size() <= extension.size() ||
            rest.substr(rest.size() - extension.size()) != extension)
            continue;
        names.emplace_back(rest.substr(0, rest.size() - extension.size()));
    }
    // "a b.png" sorts before "a.png" but "a" before "a b": the names' own order is what callers see.
    std::sort(names.begin(), names.end());
    return names;
}
