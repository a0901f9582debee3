#include "actors/ActorParts.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace ActorParts {

GameObject* Attach(std::string_view path, GameObject* owner, Vec3 localPosition, bool keepWorld) {
    GameObject* obj = Resources::Instantiate(path, nullptr, localPosition);
    if (obj && owner) obj->SetParent(owner, keepWorld);
    return obj;
}

GameObject* CreateShadow(GameObject* owner, bool keepWorld) {
    return Attach("Game/Shadow", owner, {}, keepWorld);
}

void RemoveNow(GameObject* obj) {
    if (obj && obj->IsAlive()) World::Current().DestroyImmediate(obj);
}

void SetColor(GameObject* obj, Color c) {
    if (!obj) return;
    if (auto* r = obj->GetComponent<SpriteRenderer>()) r->color = c;
}

void SetSorting(GameObject* obj, const char* layer, int order) {
    if (!obj) return;
    if (auto* r = obj->GetComponent<SpriteRenderer>()) {
        r->sortingLayer = layer;
        r->sortingOrder = order;
    }
}

bool IsVisible(const GameObject* obj) {
    if (!obj) return false;
    const Camera& cam = Camera::Main();
    const float h = cam.HalfHeight(), w = h * cam.Aspect();
    const Vec3 c = cam.Center();
    Bounds b{obj->Position(), {}};
    if (auto* r = obj->GetComponent<SpriteRenderer>(); r && r->sprite) b = r->WorldBounds();
    const Vec3 lo = b.Min(), hi = b.Max();
    return hi.x >= c.x - w && lo.x <= c.x + w && hi.y >= c.y - h && lo.y <= c.y + h;
}

bool StepToward(GameObject* obj, Vec3 dest, float speed, const Board* board) {
    Vec3 v = dest - obj->Position();
    v.z = 0;
    const float len = v.Length();
    if (len == 0) return false;
    const Vec3 step = StageGrid::ClampStep(StageGrid::RawStep(v, len, speed), v);
    const Vec3 next = obj->localPosition + step;
    if (board) {
        const StageGrid::Cell c = StageGrid::CellOf(next);
        if (board->GetMapValue(c.i, c.j) == 0) return false;
    }
    obj->localPosition = next;
    return true;
}

}  // namespace ActorParts
