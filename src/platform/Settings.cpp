#include "platform/Settings.h"

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/Files.h"
#include "platform/Log.h"

using Json = nlohmann::json;

namespace {
constexpr const char* kFile = "settings.json";
// A store holds a few dozen short values, some kilobytes. A file far larger is no store of this game
// (and parsing it whole would cost seconds and hundreds of megabytes): it counts as damaged.
constexpr uint64_t kMaxFileBytes = 1 << 20;
using Value = std::variant<int, std::string>;

struct Store {
    // The transparent comparator lets find and count take a string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    std::string loadedFrom;
};
Store& S() {
    static Store s;
    return s;
}

// An integer of the JSON that fits the store's int; a wider one is not cut down to its low bits.
std::optional<int> AsInt(const Json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// A value of the other kind than the one asked for (a text where a number belongs): the fallback is
// used, and said once.
void WrongKind(std::string_view key, const char* found, const char* wanted) {
    Log::Once("Settings: \"" + std::string(key) + "\" holds " + found + " where " + wanted +
              " belongs; using the default");
}

void Load() {
    Store& s = S();
    s.values.clear();
    s.loaded = true;
    s.loadedFrom = Files::DataDir();
    Files::ReadResult file = Files::ReadFile(kFile, kMaxFileBytes);
    if (file.status == Files::ReadResult::Status::Missing) return;  // first start: defaults
    try {
        if (file.status == Files::ReadResult::Status::Unreadable) throw std::runtime_error(file.error);
        Json j = Json::parse(file.bytes.begin(), file.bytes.end());
        if (!j.is_object()) throw std::runtime_error("not an object");
        for (auto& [k, v] : j.items()) {
            if (std::optional<int> i = AsInt(v))
                s.values[k] = *i;
            else if (v.is_string())
                s.values[k] = v.get<std::string>();
            else
                Log::Write("Settings: \"" + k + "\" holds " + v.dump().substr(0, 80) +
                           ", neither a whole number of the store's range nor a text; ignored");
        }
    } catch (const std::exception& e) {
        // Keep the damaged file for inspection and free its name for the next flush; the game goes
        // on with defaults.
        const bool kept = Files::SetAside(kFile);
        Log::Write(std::string("Settings: settings.json is unreadable (") + e.what() + "), using defaults" +
                   (kept ? "; kept as settings.json.corrupt" : ""));
        s.values.clear();
    }
}

// A changed directory replaces the whole map, including changes not yet flushed.
Store& Ready() {
    Store& s = S();
    if (!s.loaded || s.loadedFrom != Files::DataDir()) Load();
    return s;
}
}  // namespace

namespace Settings {
int GetInt(std::string_view key, int fallback) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    WrongKind(key, "a text", "a number");
    return fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it == v.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    WrongKind(key, "a number", "a text");
    return std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Ready().values[std::string(key)] = value;
}
void SetString(std::string_view key, std::string_view value) {
    Ready().values[std::string(key)] = std::string(value);
}
bool HasKey(std::string_view key) {
    return Ready().values.count(key) != 0;
}
void DeleteKey(std::string_view key) {
    auto& v = Ready().values;
    if (auto it = v.find(key); it != v.end()) v.erase(it);
}
void DeleteAll() {
    Ready().values.clear();
}

bool Flush() {
    // Starts as an object because a default Json is null: an empty store must be written as {} for
    // Load to accept it.
    Json j = Json::object();
    for (auto& [k, v] : Ready().values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = *i;
        else
            j[k] = std::get<std::string>(v);
    }
    std::string text = j.dump(2);
    return Files::WriteAtomic(kFile, Files::Bytes(text.begin(), text.end()));
}

void Reload() {
    Load();
}
}  // namespace Settings
