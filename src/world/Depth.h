#pragma once
// The one depth rule of the board's sprites (the Sprites layer): buildings, columns, chests, the
// camp's actors, enemies, minions and the hero. A sprite stands on a point of the board, its feet for
// one cell; the higher that point is on screen, the farther it is and the earlier it is drawn. The
// point gives a coarse order band (`Order`, which effects and projectiles with orders of their own
// are set against), and between two sprites of one band the farther is drawn first.
//
// A building over several cells stands on the depth of its footprint's front: below every cell
// behind its two back faces and above every cell before its two front faces (its door among them),
// so a hero anywhere behind it is hidden and anywhere before it is drawn over it. Its pivot, the
// exit cell, lies on a front face: the building's point is lifted from there.
#include "platform/Math.h"

class GameObject;
class SpriteRenderer;

namespace Depth {
// Sorting order for world height y, with h the camera's half-height: 1 at the top of the view down to
// 30 at the bottom, in 29 bands; a y exactly on a band border keeps `previous`.
int Order(float y, float h, int previous);
// Sorts a sprite standing at world height y: its band and its depth within the band.
void Place(SpriteRenderer& r, float y, float h);
// Sorts an object standing on its own position raised by `lift` (a building's front above its pivot).
void Place(GameObject* obj, float h, float lift = 0);
// Gives every renderer of `obj` and its children (the hero's body parts and what he carries) the
// depth of the point it stands on, keeping their own orders.
void Mark(GameObject* obj, float y);
// How far above its pivot the front of each exit building lies (camp 0 Desert .. 3 Volcanic lands),
// and that of the quest's ruins, in world units. A town building's pivot is its front already.
float ExitLift(int camp);
float RuinLift();
}  // namespace Depth
