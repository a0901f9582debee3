#pragma once
// Runs the game's loot report and reads its lines back: one item record (or a potion's or gold's
// type and price) per line. The lines are flat JSON objects of numbers, texts and one array of
// numbers, so a small reader keeps 10^5 of them quick to read, under the sanitizers too.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace lootreport {

// Under the sanitizers the report and the reading run several times slower, so the statistics
// there use a fifth of the sample, with tolerances computed for that smaller sample.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif
inline constexpr int Sample(int full) {
    return kSanitized ? full / 5 : full;
}

// The record's number members (and Favorite), in the order the records write them.
inline constexpr std::string_view kKeys[] = {
    "Price",      "Rare",         "Aspect",    "Favorite", "BonusStr", "BonusInt",   "BonusDex",
    "BonusVit",   "BonusExp",     "DegatMax",  "DegatMin", "Cadence",  "BonusMagic", "MagicType",
    "BonusSpeed", "BonusAtt",     "VolMana",   "VolLife",  "Defense",  "BonusDef",   "DefFire",
    "DefIce",     "DefLightning", "DefPoison", "BonusEsq"};
inline constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

inline int KeyIndex(std::string_view key) {
    for (size_t k = 0; k < kKeyCount; ++k)
        if (kKeys[k] == key) return static_cast<int>(k);
    return -1;
}

struct Line {
    std::string Type;
    std::array<int, kKeyCount> values{};
    std::array<int, 8> BonusSkill{};
    int operator[](std::string_view key) const {
        const int k = KeyIndex(key);
        return k < 0 ? 0 : values[static_cast<size_t>(k)];
    }
};

inline Line Parse(const std::string& text) {
    Line out;
    size_t i = 0;
    auto skipString = [&](std::string* into) {
        ++i;  // opening quote
        while (i < text.size() && text[i] != '"') {
            if (text[i] == '\\') ++i;
            if (into) *into += text[i];
            ++i;
        }
        ++i;
    };
    while (i < text.size()) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        std::string key;
        skipString(&key);
        while (i < text.size() && (text[i] == ':' || text[i] == ' ')) ++i;
        if (text[i] == '"') {
            std::string value;
            skipString(&value);
            if (key == "Type") out.Type = value;
        } else if (text[i] == '[') {
            ++i;
            for (size_t k = 0; k < 8 && text[i] != ']'; ++k) {
                char* end = nullptr;
                out.BonusSkill[k] = static_cast<int>(std::strtol(text.c_str() + i, &end, 10));
                i = static_cast<size_t>(end - text.c_str());
                while (text[i] == ',' || text[i] == ' ') ++i;
            }
            ++i;
        } else if (text[i] == 't' || text[i] == 'f') {
            if (const int k = KeyIndex(key); k >= 0) out.values[static_cast<size_t>(k)] = text[i] == 't';
            i += text[i] == 't' ? 4 : 5;
        } else {
            char* end = nullptr;
            const int v = static_cast<int>(std::strtol(text.c_str() + i, &end, 10));
            if (const int k = KeyIndex(key); k >= 0) out.values[static_cast<size_t>(k)] = v;
            i = static_cast<size_t>(end - text.c_str());
        }
    }
    return out;
}

// The report's lines for these arguments; `status` gets its exit code.
inline std::vector<Line> Run(const std::string& args, int* status = nullptr) {
    const std::string cmd = std::string(STONECRAWL_BIN_DIR) + "/stonecrawl " + args;
    std::vector<Line> lines;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return lines;
    std::string line;
    char buf[65536];
    while (fgets(buf, sizeof buf, p)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(Parse(line));
            line.clear();
        }
    }
    const int rc = pclose(p);
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return lines;
}

}  // namespace lootreport
