#pragma once
// The headless platform the game-scene targets run on: a small silent screen, a fixed seed, the game's
// resources through the build's index, saves in the target's folder.
#include <string>

#include "platform/Platform.h"

namespace fuzz {

inline PlatformOptions SmallHeadless(const std::string& dataDir) {
    PlatformOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 180;
    o.dataDir = dataDir;
    o.seed = 1;
    o.audio = false;
    o.resources = {FUZZ_ART_DIR "/index.txt",
                   {{"resources", FUZZ_RESOURCE_DIR}, {"generated", FUZZ_ART_DIR}}};
    return o;
}

}  // namespace fuzz
