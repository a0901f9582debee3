#pragma once
// The camp's three standing actors (blacksmith, healer, soldier), drawn in the heroes' manner: outlined
// limbs and blobs on a simple puppet, facing SE (to the right, toward the viewer). Local pixels with
// y up from the ground under the actor's feet, one pixel per hero pixel, so they stand at his scale.
#include "ArtKit.h"

namespace TownFolk {
// Where the joints are in one frame.
struct Figure {
    Pt hip, neck, head;
    Pt shoulderF, elbowF, handF;  // near arm
    Pt shoulderB, elbowB, handB;  // far arm
    Pt hipF, kneeF, footF;
    Pt hipB, kneeB, footB;
};

struct Build {
    float hipY = 27, torso = 23, bulk = 1;
    float upperArm = 11, forearm = 10, thigh = 13, shin = 13;
};

// Standing with feet a little apart; breath lifts the body by a fraction of a pixel, lean moves the
// shoulders forward.
Figure Stand(const Build& b, float breath, float lean);
// Puts a hand at a point (as near as the arm reaches). The elbow turns clockwise from the line
// shoulder-hand (below it, for a hand reaching forward) or counter-clockwise.
void ReachF(Figure& f, const Build& b, Pt hand, bool clockwise = true);
void ReachB(Figure& f, const Build& b, Pt hand, bool clockwise = true);

// The soft dark patch on the ground under a standing thing.
void Shadow(const ArtKit::Pen& pen, Pt centre, float rx, float ry);
// Legs in trousers ending in boots; the far leg darker.
void Legs(const ArtKit::Pen& pen, const Figure& f, const Rgba& trousers, const Rgba& boots);
// Eyes and mouth on a head drawn at f.head.
void Face(const ArtKit::Pen& pen, Pt head, const Rgba& skin);
// A four-pointed glint (sparks, sparkles), size in pixels, alpha in [0, 1].
void Glint(const ArtKit::Pen& pen, Pt at, float size, const Rgba& colour);

Rgba Skin();

// One frame of each actor's idle loop; frame counts below.
constexpr int kBlacksmithFrames = 8, kHealerFrames = 6, kSoldierFrames = 6;
void DrawBlacksmith(const ArtKit::Pen& pen, int frame);
void DrawHealer(const ArtKit::Pen& pen, int frame);
void DrawSoldier(const ArtKit::Pen& pen, int frame);
}  // namespace TownFolk
