#pragma once
// The enemies' body plans. Each painter draws one frame of one animation of a creature facing
// right (toward the viewer) or, seen from behind, facing left; local pixels with y up from the
// ground under its feet, scaled by the pen.
#include "ArtKit.h"

namespace EnemyArt {
enum class Act { Stop, Walk, Attack, Hit, Dead, Fire };
struct Frame {
    Act act;
    int f, n;  // frame and frame count of the animation
    bool back;
    float T() const { return n <= 1 ? 0 : static_cast<float>(f) / static_cast<float>(n - 1); }
    float Cycle() const { return static_cast<float>(f) / static_cast<float>(n); }  // looping animations
};

enum class Head { Round, Jackal, Skull, Horned, Wrapped, Hood, Brute };
enum class Weapon { None, Sword, Club, Bow, Claws, Orb };
struct Humanoid {
    Rgba skin, cloth, accent, eye;
    Head head = Head::Round;
    Weapon weapon = Weapon::None;
    float bulk = 1;
    bool bones = false, crown = false, wings = false, cape = false, flames = false, ghost = false,
         wraps = false, shield = false, cracks = false;
};
void DrawHumanoid(const ArtKit::Pen& pen, const Frame& fr, const Humanoid& h);

struct Beast {
    Rgba body, belly, eye;
    bool mane = false;
};
void DrawWolf(const ArtKit::Pen& pen, const Frame& fr, const Beast& b);
void DrawSnake(const ArtKit::Pen& pen, const Frame& fr, const Beast& b, bool hood);
void DrawBat(const ArtKit::Pen& pen, const Frame& fr, const Beast& b);
void DrawSpitter(const ArtKit::Pen& pen, const Frame& fr, const Beast& b);
void DrawGhost(const ArtKit::Pen& pen, const Frame& fr, const Beast& b);

enum class Bug { Beetle, Scorpion, Spider, Queen };
void DrawBug(const ArtKit::Pen& pen, const Frame& fr, const Beast& b, Bug kind);

void DrawDragon(const ArtKit::Pen& pen, const Frame& fr, const Beast& b);
}  // namespace EnemyArt
