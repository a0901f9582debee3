// artgen: draws, deterministically, every picture and sound the game names into the build's
// generated-art folder. Usage: artgen --out DIR --resources DIR [--only PAINTER]
// ("--only dev/stage" composes review sheets of the decor from art already drawn into DIR;
// "--only android/icon" draws the launcher icon into an Android resource folder.)
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "Output.h"

int main(int argc, char** argv) {
    std::string out, res, only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--resources"))
            res = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: artgen --out DIR --resources DIR [--only PAINTER]\n");
        return 2;
    }
    auto& painters = Painters();
    std::sort(painters.begin(), painters.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Output output(out, res);
    try {
        // Painters named "dev/..." draw review sheets and "android/..." the package's own pictures,
        // not game art: they run only when asked for.
        auto onDemand = [](const std::string& n) {
            return n.rfind("dev/", 0) == 0 || n.rfind("android/", 0) == 0;
        };
        for (auto& [name, paint] : painters)
            if (only.empty() ? !onDemand(name) : only == name) paint(output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    std::printf("artgen: %d files from %zu painters\n", output.Written(), painters.size());
    return 0;
}
