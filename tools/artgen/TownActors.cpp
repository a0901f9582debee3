// The camp's standing actors, each a sheet of its idle loop with the controller that plays it:
//   "Art/Decors/Blacksmith" + "Animation/Decors/Blacksmith"  hammering at his anvil
//   "Art/Decors/Healer"     + "Animation/Decors/Healer"      holding up a potion, her staff glowing
//   "Art/Decors/Soldat"     + "Animation/Decors/Soldat"      on guard with spear and shield
// The pivot of every frame is the ground under the actor's feet, where the stage places him. Like the
// heroes they are drawn at 75 pixels per unit, so both stand at the same size on the board.
#include <string>
#include <vector>

#include "ArtKit.h"
#include "TownFolk.h"

namespace {
constexpr float kPpu = 75;

struct Actor {
    const char* name;
    int frames;
    float fps;
    int w, h;      // frame size
    float ox, oy;  // the feet, in frame pixels from the top left
    void (*draw)(const ArtKit::Pen&, int);
};

void Paint(Output& out, const Actor& a) {
    ArtKit::Sheet sheet(a.w, a.h, a.ox / static_cast<float>(a.w), (static_cast<float>(a.h) - a.oy) / a.h,
                        kPpu);
    std::vector<int> ids;
    for (int f = 0; f < a.frames; ++f) {
        Canvas c(a.w, a.h);
        ArtKit::Pen pen{c, a.ox, a.oy};
        a.draw(pen, f);
        ids.push_back(sheet.Add(std::move(c)));
    }
    const std::string art = std::string("Art/Decors/") + a.name;
    sheet.Write(out, art);
    out.Text(std::string("Animation/Decors/") + a.name + ".anim.json",
             ArtKit::Controller(art, "Idle", {{"Idle", ids, a.fps, true, {}}}));
}
}  // namespace

ART_PAINTER("Town/Actors") {
    const Actor actors[] = {
        {"Blacksmith", TownFolk::kBlacksmithFrames, 8, 96, 96, 34, 80, TownFolk::DrawBlacksmith},
        {"Healer", TownFolk::kHealerFrames, 5, 80, 112, 40, 96, TownFolk::DrawHealer},
        {"Soldat", TownFolk::kSoldierFrames, 5, 80, 112, 38, 96, TownFolk::DrawSoldier},
    };
    for (const Actor& a : actors) Paint(out, a);
}
