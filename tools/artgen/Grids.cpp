// Layout pictures are level design written as text (docs/formats.md, "Layout grids"): one character
// per 20 x 20 pixel cell. This painter turns every resources/**/NAME.grid into NAME.png in the exact
// colours the stage builder compares against, pivot at the lower-left corner, 100 pixels per unit.
// A grid that does not say exactly what it means stops the build: a wrong pixel here is a wall
// where the level designer drew a corridor.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Output.h"

namespace fs = std::filesystem;

namespace {
constexpr int kCellPixels = 20;
// Far beyond any stage; keeps a typo in the size line from asking for gigabytes.
constexpr int kMaxCells = 512;

bool CellColour(char c, Rgba& colour) {
    switch (c) {
        case 'G':
            colour = {0, 1, 0};
            return true;  // floor
        case 'Y':
            colour = {1, 1, 0};
            return true;  // floor with an enemy
        case 'B':
            colour = {0, 0, 1};
            return true;  // floor with a column
        case 'R':
            colour = {1, 0, 0};
            return true;  // blocked floor
        case 'W':
            colour = {1, 1, 1};
            return true;  // road
        case 'C':
            colour = {0, 1, 1};
            return true;  // building
        case '.':
            colour = {0, 0, 0};
            return true;  // void
        default:
            return false;
    }
}

struct GridText {
    int width = 0, height = 0;
    std::vector<std::string> rows;  // top row of the picture first
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::string Printable(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02x", u);
    return buf;
}

bool ParseCount(std::string_view s, int& v) {
    if (s.empty() || s.size() > 4) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && v > 0 && v <= kMaxCells;
}

// "size W H": the width (cells to the right, i) and the height (cells upward, j).
bool ParseSize(std::string_view line, int& w, int& h) {
    constexpr std::string_view kPrefix = "size ";
    if (line.substr(0, kPrefix.size()) != kPrefix) return false;
    line.remove_prefix(kPrefix.size());
    size_t sp = line.find(' ');
    if (sp == std::string_view::npos) return false;
    return ParseCount(line.substr(0, sp), w) && ParseCount(line.substr(sp + 1), h);
}

GridText ParseGrid(const std::string& file, std::istream& in) {
    GridText g;
    bool sized = false;
    int lineNo = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!sized) {
            if (!ParseSize(line, g.width, g.height))
                Fail(file, lineNo,
                     "expected \"size W H\" (cells, each 1 to " + std::to_string(kMaxCells) +
                         ") before the rows");
            sized = true;
            continue;
        }
        if (static_cast<int>(g.rows.size()) == g.height)
            Fail(file, lineNo, "more rows than the " + std::to_string(g.height) + " of the size line");
        if (static_cast<int>(line.size()) != g.width)
            Fail(file, lineNo,
                 "row has " + std::to_string(line.size()) + " cells, the size line says " +
                     std::to_string(g.width));
        Rgba unused;
        for (size_t x = 0; x < line.size(); ++x)
            if (!CellColour(line[x], unused))
                Fail(file, lineNo,
                     "unknown cell " + Printable(line[x]) + " in column " + std::to_string(x + 1) +
                         " (expected one of G Y B R W C .)");
        g.rows.push_back(line);
    }
    if (!sized) Fail(file, lineNo, "no \"size W H\" line");
    if (static_cast<int>(g.rows.size()) != g.height)
        Fail(file, lineNo,
             "grid has " + std::to_string(g.rows.size()) + " rows, the size line says " +
                 std::to_string(g.height));
    return g;
}

Canvas Draw(const GridText& g) {
    Canvas c(g.width * kCellPixels, g.height * kCellPixels);
    // Canvas rows run downward like the text, so the first text line is the picture's top row.
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col) {
            Rgba colour;
            CellColour(g.rows[static_cast<size_t>(row)][static_cast<size_t>(col)], colour);
            for (int y = 0; y < kCellPixels; ++y)
                for (int x = 0; x < kCellPixels; ++x)
                    c.Set(col * kCellPixels + x, row * kCellPixels + y, colour);
        }
    return c;
}
}  // namespace

ART_PAINTER("grids") {
    const fs::path root = out.ResourceDir();
    if (root.empty() || !fs::is_directory(root)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".grid") files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    SpriteMeta meta;
    meta.pivotX = 0;
    meta.pivotY = 0;
    meta.ppu = 100;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        GridText grid = ParseGrid(file.string(), in);
        fs::path rel = fs::relative(file, root);
        rel.replace_extension();
        out.Png(rel.generic_string(), Draw(grid), meta);
    }
}
