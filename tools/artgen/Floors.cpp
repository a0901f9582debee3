// Floor pictures of the ten decor levels: "Sol00" .. "Sol24" under each level's "Sol" folder. The
// game takes the first 25 in name order; picture 1 is the plain floor (drawn on about half the
// cells), 2 to 24 its worn variants, and 0, never drawn, repeats the plain one.
#include <cstdio>
#include <string>

#include "Ground.h"
#include "Output.h"
#include "Parallel.h"
#include "Style.h"

ART_PAINTER("Decors/Floors") {
    ParallelFor(kLevels * 25, [&](int k) {
        int level = k / 25, index = k % 25;
        const Style& s = StyleOf(level);
        int drawn = index == 0 ? 1 : index;
        Canvas c = Ground::Diamond([&](float u, float v) { return Ground::Floor(s, drawn, u, v); });
        char name[16];
        std::snprintf(name, sizeof name, "Sol%02d", index);
        out.Png(std::string(LevelFolder(level)) + "/Sol/" + name, c);
    });
}
