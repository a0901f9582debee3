#include "StateParts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
constexpr long kAll = -1;  // a state without a frame list shows every frame of its sheet

// "Art/Hero/Warrior/Chest1#3" -> sheet and frame (frame 0 without a '#').
bool SplitSprite(const std::string& path, std::string& sheet, long& frame) {
    const size_t hash = path.rfind('#');
    sheet = path.substr(0, hash);
    frame = 0;
    if (hash == std::string::npos) return true;
    try {
        frame = std::stol(path.substr(hash + 1));
    } catch (const std::exception&) {
        return false;
    }
    return frame >= 0;
}
}  // namespace

void StateParts::Read(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().generic_string().ends_with(".anim.json"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string controller = fs::relative(file, folder).generic_string();
        try {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            const Json j = Json::parse(text.str());
            for (const auto& [name, state] : j.at("states").items()) {
                const std::string who = controller + "#" + name;
                if (state.contains("sheet")) {
                    auto& frames = shown_[state["sheet"].get<std::string>()];
                    if (state.contains("frames"))
                        for (const Json& k : state["frames"]) frames[k.get<long>()].push_back(who);
                    else
                        frames[kAll].push_back(who);
                }
                if (state.contains("sprites"))
                    for (const Json& p : state["sprites"]) {
                        std::string sheet;
                        long frame = 0;
                        if (SplitSprite(p.get<std::string>(), sheet, frame))
                            shown_[sheet][frame].push_back(who);
                    }
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "artpack: %s: %s (its frames are packed as if no state showed them)\n",
                         file.string().c_str(), e.what());
        }
    }
    for (auto& [sheet, frames] : shown_)
        for (auto& [frame, states] : frames) {
            std::sort(states.begin(), states.end());
            states.erase(std::unique(states.begin(), states.end()), states.end());
        }
}

std::vector<int> StateParts::PartsOf(const std::string& sheet, size_t frames) const {
    std::vector<int> parts(frames, 0);
    const auto it = shown_.find(sheet);
    if (it == shown_.end()) return parts;
    const auto all = it->second.find(kAll);
    std::map<std::vector<std::string>, int> numbers;
    for (size_t k = 0; k < frames; ++k) {
        std::vector<std::string> key;
        if (const auto f = it->second.find(static_cast<long>(k)); f != it->second.end()) key = f->second;
        if (all != it->second.end()) {
            key.insert(key.end(), all->second.begin(), all->second.end());
            std::sort(key.begin(), key.end());
            key.erase(std::unique(key.begin(), key.end()), key.end());
        }
        parts[k] = numbers.emplace(std::move(key), static_cast<int>(numbers.size())).first->second;
    }
    return parts;
}
