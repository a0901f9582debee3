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
    // One entry a line, and the paths take less than the text: reserved once, no spare room is
    // held for the rest of the run.
    index.entries_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    index.paths_.reserve(text.size());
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
        auto known = std::find(index.roots_.begin(), index.roots_.end(), root);
        if (known == index.roots_.end()) {
            if (index.roots_.size() > UINT16_MAX) return fail("too many roots");
            known = index.roots_.emplace(index.roots_.end(), root);
        }
        if (index.paths_.size() + path.size() > UINT32_MAX) return fail("the index is too large");
        index.entries_.push_back({static_cast<uint32_t>(index.paths_.size()),
                                  static_cast<uint16_t>(path.size()),
                                  static_cast<uint16_t>(known - index.roots_.begin())});
        index.paths_.append(path);
    }
    index.paths_.shrink_to_fit();
    // The build writes it sorted; sorting again costs little and keeps lookups right whatever wrote it.
    std::stable_sort(index.entries_.begin(), index.entries_.end(),
                     [&](const Entry& a, const Entry& b) { return index.PathOf(a) < index.PathOf(b); });
    auto same = std::adjacent_find(
        index.entries_.begin(), index.entries_.end(),
        [&](const Entry& a, const Entry& b) { return index.PathOf(a) == index.PathOf(b); });
    if (same != index.entries_.end()) {
        lineNo = 0;
        std::string what = "\"";
        what.append(index.PathOf(*same)).append("\" is listed twice");
        return fail(what);
    }
    return index;
}

const std::string* ResourceIndex::RootOf(std::string_view path) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                               [&](const Entry& e, std::string_view p) { return PathOf(e) < p; });
    return it != entries_.end() && PathOf(*it) == path ? &roots_[it->root] : nullptr;
}

std::vector<std::string> ResourceIndex::NamesIn(std::string_view folder, std::string_view extension) const {
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> names;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), std::string_view(prefix),
                               [&](const Entry& e, std::string_view p) { return PathOf(e) < p; });
    for (; it != entries_.end() && PathOf(*it).starts_with(prefix); ++it) {
        std::string_view rest = PathOf(*it).substr(prefix.size());
        if (rest.find('/') != std::string_view::npos || rest.size() <= extension.size() ||
            rest.substr(rest.size() - extension.size()) != extension)
            continue;
        names.emplace_back(rest.substr(0, rest.size() - extension.size()));
    }
    // "a b.png" sorts before "a.png" but "a" before "a b": the names' own order is what callers see.
    std::sort(names.begin(), names.end());
    return names;
}
