#pragma once
// Test folders as the game's resources: the test lists them (the game never lists a folder) and
// writes the index the build would, earlier folders winning at the same path.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/Resources.h"

// With overTheGame, the build's resources stay behind the folders.
inline void UseFolders(const std::vector<std::filesystem::path>& folders, bool overTheGame = false) {
    namespace fs = std::filesystem;
    Resources::Location where;
    std::map<std::string, std::string> files;  // path, root
    for (size_t k = 0; k < folders.size(); ++k) {
        const std::string root = "r" + std::to_string(k);
        where.roots.emplace_back(root, folders[k].string());
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folders[k], ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file())
                files.emplace(fs::relative(it->path(), folders[k]).generic_string(), root);
    }
    if (overTheGame) {
        const Resources::Location game = Resources::BuiltIn();
        where.roots.insert(where.roots.end(), game.roots.begin(), game.roots.end());
        std::ifstream in(game.index, std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (size_t tab = line.find('\t'); tab != std::string::npos && line[0] != '#')
                files.emplace(line.substr(tab + 1), line.substr(0, tab));
    }
    where.index =
        (fs::temp_directory_path() / ("stonecrawl-index-" + std::to_string(::getpid()) + ".txt")).string();
    {
        std::ofstream out(where.index, std::ios::binary);
        for (const auto& [path, root] : files) out << root << '\t' << path << '\n';
    }
    Resources::Use(where);  // reads the index at once
    fs::remove(where.index);
}

// One root of the build's ("generated"), as a folder.
inline std::filesystem::path BuiltInRoot(const std::string& name) {
    for (const auto& [root, folder] : Resources::BuiltIn().roots)
        if (root == name) return folder;
    return {};
}
