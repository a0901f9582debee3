#pragma once
// The companions an actor creates for itself at its first frame: its shadow and its aura or effect
// objects, each an instance of a template parented to the actor.
#include <string_view>

#include "platform/Math.h"

class Board;
class GameObject;

namespace ActorParts {
// An instance of `path` made a child of `owner`. With keepWorld it keeps the world position it was
// created at (localPosition taken as a world point); otherwise localPosition is its place on the owner.
GameObject* Attach(std::string_view path, GameObject* owner, Vec3 localPosition, bool keepWorld);
// The actor's shadow ("Game/Shadow").
GameObject* CreateShadow(GameObject* owner, bool keepWorld);
// Removes an object at once when it still exists.
void RemoveNow(GameObject* obj);
// Colour of the sprite renderer of an object, when it has one.
void SetColor(GameObject* obj, Color c);
void SetSorting(GameObject* obj, const char* layer, int order);
// Whether the object's sprite (or its position, without one) lies inside the camera's view.
bool IsVisible(const GameObject* obj);
// One frame's walk of a mover on the board toward world point `dest` at `speed` (hundredths of a
// unit per frame), clamped so it never overshoots; false, and no move, when the step would end on a
// blocked cell of `board` or there is nowhere to go. Without a board nothing blocks.
bool StepToward(GameObject* obj, Vec3 dest, float speed, const Board* board);
}  // namespace ActorParts
