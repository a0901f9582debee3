/*
 * Measures the soldier's world rectangle and passes his activation to the director.
 */
#include "world/SoldatManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "world/StageDirector.h"

Rect SoldatManager::GetBounds() const {
    Bounds b{gameObject->Position(), {}};
    if (auto* r = gameObject->GetComponent<SpriteRenderer>(); r && r->sprite) b = r->WorldBounds();
    const Vec3 lo = b.Min(), size = b.Size();
    return {lo.x, lo.y, size.x, size.y};
}

void SoldatManager::Action() {
    Log::Write("Quest.Open");
    // The kind is fixed here, not read from Kind(); until SetDirector supplies a director, the
    // action only logs.
    if (director_) director_->TownAction(SpriteKind::Soldat);
}
