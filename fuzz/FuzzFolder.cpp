#include "FuzzFolder.h"

#include <SDL_log.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace fuzz {

void Fault(std::string_view target, const std::string& what) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(target.size()), target.data(), what.c_str());
    std::abort();
}

std::string Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

Nrbf::ByteView View(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

Folder::Folder(std::string_view target) {
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    const fs::path base =
        fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path();
    // The process id padded to one length: the folder's name goes into paths and log lines, whose
    // lengths would otherwise make the coverage, and so a run from a fixed seed, differ between runs.
    char pid[16];
    std::snprintf(pid, sizeof pid, "%010d", static_cast<int>(::getpid()));
    dir_ = base / ("stonecrawl-fuzz-" + std::string(target) + "-" + pid);
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_);
    Files::SetDataDir(dir_.string());
    // The log still goes to debug.log, where the checks read it; a copy of every line on stderr
    // would bury libFuzzer's own output at a thousand inputs a second.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    Log::Reopen();
}

Folder::~Folder() {
    Log::Reopen();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void Folder::Clear() {
    Log::Reopen();
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
}

void Folder::Put(std::string_view name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Folder::Get(std::string_view name) const {
    std::ifstream in(dir_ / name, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool Folder::Has(std::string_view name) const {
    std::error_code ec;
    return fs::exists(dir_ / name, ec);
}

void Folder::Remove(std::string_view name) const {
    std::error_code ec;
    fs::remove(dir_ / name, ec);
}

std::map<std::string, std::string> Folder::Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir_)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name != "debug.log") files[name] = Get(name);
    }
    return files;
}

std::string Folder::TakeLog() {
    Log::Reopen();
    std::string log = Get("debug.log");
    Remove("debug.log");
    return log;
}

namespace {
std::vector<std::string_view> Lines(std::string_view log) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < log.size();) {
        const size_t end = std::min(log.find('\n', at), log.size());
        lines.push_back(log.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The line without what its quotes hold: values from the file the game repeats in its messages.
std::string Unquoted(std::string_view line) {
    std::string out;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (!quoted) out += c;
    }
    return out;
}

// "Load Sprite eror:": the game's own tag (letters and spaces) and " eror:", the whole line.
bool ErrorTag(std::string_view line) {
    constexpr std::string_view kEror = " eror:";
    if (line.size() <= kEror.size() || line.substr(line.size() - kEror.size()) != kEror) return false;
    for (char c : line.substr(0, line.size() - kEror.size()))
        if (!(std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '.')) return false;
    return true;
}
}  // namespace

bool Complains(const std::string& log) {
    static constexpr std::array<std::string_view, 10> kWords = {
        "eror",    "unreadable",     "out of range", "left out",  "no class",
        "corrupt", "not understood", "not written",  "could not", "cannot"};
    // Only the lines of the loaders and the store count, without the file's own texts in them: a
    // picture path or an item name may hold any word.
    static constexpr std::array<std::string_view, 7> kTags = {"Load",  "Save",  "Settings", "Convert",
                                                              "Stage", "Start", "Item"};
    for (std::string_view line : Lines(log)) {
        if (ErrorTag(line)) return true;
        bool tagged = false;
        for (std::string_view t : kTags) tagged = tagged || StartsWith(line, t);
        if (!tagged) continue;
        const std::string text = Unquoted(line);
        for (std::string_view w : kWords)
            if (text.find(w) != std::string::npos) return true;
    }
    return false;
}

bool Refused(const std::string& log, std::string_view name) {
    // RecordFile's line: "<what> eror:" and then "<name>: <reason>; kept as <name>.corrupt".
    const std::vector<std::string_view> lines = Lines(log);
    for (size_t k = 1; k < lines.size(); ++k)
        if (ErrorTag(lines[k - 1]) && StartsWith(lines[k], std::string(name) + ": ")) return true;
    return false;
}

void CheckSetAside(std::string_view target, const Folder& folder, std::string_view name,
                   const std::string& input, bool refused) {
    const std::string aside = std::string(name) + ".corrupt";
    if (!refused) {
        if (folder.Has(aside)) Fault(target, "accepted, yet set aside");
        return;
    }
    if (folder.Has(name)) Fault(target, "refused, but the file is still in place");
    if (!folder.Has(aside)) Fault(target, "refused, but not set aside");
    if (folder.Get(aside) != input) Fault(target, "what was set aside is not the file as it was");
}

}  // namespace fuzz
